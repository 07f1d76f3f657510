#pragma once

#include "Vtl15CwgDialog.h"

class QTextEdit;
class QToolButton;

namespace Vtl15 {

// Base of the save-changes questions asked before modified work is closed: a read-only question
// page and the three answers Close without saving, Cancel and Save. exec() returns the answer,
// not the dialog code: 0 close without saving, 1 save, 2 cancel (also when the window is closed
// without a button).
class Vtl15CdqQuestion : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    static constexpr int kAnswerDiscard = 0;
    static constexpr int kAnswerSave = 1;
    static constexpr int kAnswerCancel = 2;

    ~Vtl15CdqQuestion() override = default;

    int exec() override;
    int answer() const { return m_answer; }

public slots:
    void slotClose();
    void slotSave();
    void slotCancel();

protected:
    explicit Vtl15CdqQuestion(QWidget* parent);

    // The question's Designer form holds the page and the answer buttons: connects each button
    // to its answer.
    void useForm(QTextEdit* text, QToolButton* close, QToolButton* cancel, QToolButton* save);
    // Return, Escape and F2; setting a button's text replaces its shortcut by the text's
    // mnemonic, so this follows every setting of the texts.
    void setAnswerShortcuts();
    // Replaces each placeholder of the page by its text; false when the page holds none of them
    // any more (filled before).
    bool fillPlaceholders(const QList<QPair<QString, QString>>& texts);

    QTextEdit* m_textEdit = nullptr;

private:
    int m_answer = kAnswerCancel;
    QToolButton* m_close = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_save = nullptr;
};

} // namespace Vtl15
