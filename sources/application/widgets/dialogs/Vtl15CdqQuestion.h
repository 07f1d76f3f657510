#pragma once

#include "Vtl15CwgDialog.h"

#include <functional>

class QFrame;
class QHBoxLayout;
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

    // The read-only question page, shown from the HTML with its placeholders.
    QTextEdit* makeQuestionText(const char* page, const QSize& minimumSize);
    // The sunken line above the answers.
    QFrame* makeSeparator();
    // The row of the three answer buttons, each connected to its answer; shape gives each
    // button its look.
    QHBoxLayout* makeAnswerRow(int spacing, const std::function<void(QToolButton*)>& shape);
    // For a question whose Designer form holds the page and the answer buttons: connects each
    // button to its answer.
    void useForm(QTextEdit* text, QToolButton* close, QToolButton* cancel, QToolButton* save);
    // The buttons' texts (translated by the question itself) and their shortcuts.
    void setAnswerTexts(const QString& close, const QString& cancel, const QString& save);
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
