/*
 * Runs a question whose result is the button pressed, not the dialog's own accept code. A derived
 * class must call useForm first, since the shortcut and placeholder methods use the stored
 * pointers unchecked. The answer slots record their value in m_answer before they end the dialog,
 * and exec reads it afterwards.
 */
#include "Vtl15CdqQuestion.h"

#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

// The answer of each button, in the order close, cancel, save.
void (Vtl15CdqQuestion::*const kAnswerSlots[])() = {
    &Vtl15CdqQuestion::slotClose,
    &Vtl15CdqQuestion::slotCancel,
    &Vtl15CdqQuestion::slotSave,
};

} // namespace

Vtl15CdqQuestion::Vtl15CdqQuestion(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
}

void Vtl15CdqQuestion::useForm(QTextEdit* text, QToolButton* close, QToolButton* cancel,
                               QToolButton* save)
{
    m_textEdit = text;
    m_close = close;
    m_cancel = cancel;
    m_save = save;
    QToolButton* const buttons[] = {close, cancel, save};
    // The index pairs both arrays, so reordering one alone would give a button another button's
    // answer.
    for (int i = 0; i < 3; ++i)
        connect(buttons[i], &QToolButton::clicked, this, kAnswerSlots[i]);
}

void Vtl15CdqQuestion::setAnswerShortcuts()
{
    m_close->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_save->setShortcut(QKeySequence(Qt::Key_F2));
}

bool Vtl15CdqQuestion::fillPlaceholders(const QList<QPair<QString, QString>>& texts)
{
    QString html = m_textEdit->toHtml();
    bool found = false;
    for (const auto& text : texts) {
        // Just the first occurrence is replaced, in the HTML that earlier pairs have already
        // changed.
        const int at = html.indexOf(text.first);
        if (at < 0)
            continue;
        html.replace(at, text.first.size(), text.second);
        found = true;
    }
    if (found)
        m_textEdit->setHtml(html);
    return found;
}

int Vtl15CdqQuestion::exec()
{
    Vtl15CwgDialog::exec();
    return m_answer;
}

void Vtl15CdqQuestion::slotClose()
{
    m_answer = kAnswerDiscard;
    accept();
}

void Vtl15CdqQuestion::slotSave()
{
    m_answer = kAnswerSave;
    accept();
}

void Vtl15CdqQuestion::slotCancel()
{
    // Cancel ends through accept as well, so m_answer alone tells the answers apart.
    m_answer = kAnswerCancel;
    accept();
}

} // namespace Vtl15
