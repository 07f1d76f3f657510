#pragma once

#include "Vtl15CwgDialog.h"

class QGridLayout;
class QTextEdit;
class QToolButton;

namespace Vtl15 {

// The question "Settings have been modified. Save changes?" asked before modified recording
// settings are closed or replaced. exec() returns the answer, not the dialog code: 0 close
// without saving, 1 save, 2 cancel (also when the window is closed without a button).
class Vtl15CdqSettings : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    static constexpr int kAnswerDiscard = 0;
    static constexpr int kAnswerSave = 1;
    static constexpr int kAnswerCancel = 2;

    explicit Vtl15CdqSettings(QWidget* parent = nullptr);
    ~Vtl15CdqSettings() override = default;

    int exec() override;
    void retranslate() override;
    int answer() const { return m_answer; }

public slots:
    void slotClose();
    void slotSave();
    void slotCancel();

private:
    void retranslateForm();
    // Puts the picture and the question into the text's placeholders (gone after the first run).
    void fillQuestion();

    int m_answer = kAnswerCancel;
    QGridLayout* m_gridLayout = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QToolButton* m_close = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_save = nullptr;
};

} // namespace Vtl15
