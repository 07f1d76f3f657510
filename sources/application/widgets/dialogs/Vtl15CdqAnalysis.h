#pragma once

#include "Vtl15CwgDialog.h"

class QGridLayout;
class QTextEdit;
class QToolButton;

namespace Vtl15 {

// The question "Analysis has been modified. Save changes?" asked before a modified analysis is
// closed. exec() returns the answer, not the dialog code: 0 close without saving, 1 save,
// 2 cancel (also when the window is closed without a button).
class Vtl15CdqAnalysis : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    static constexpr int kAnswerDiscard = 0;
    static constexpr int kAnswerSave = 1;
    static constexpr int kAnswerCancel = 2;

    explicit Vtl15CdqAnalysis(QWidget* parent = nullptr);
    ~Vtl15CdqAnalysis() override = default;

    int exec() override;
    void retranslate() override;
    int answer() const { return m_answer; }

public slots:
    void slotClose();
    void slotSave();
    void slotCancel();

private:
    void retranslateForm();
    // Puts the question into the text's placeholder (gone after the first run).
    void fillQuestion();

    int m_answer = kAnswerCancel;
    QTextEdit* m_textEdit = nullptr;
    QToolButton* m_close = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_save = nullptr;
};

} // namespace Vtl15
