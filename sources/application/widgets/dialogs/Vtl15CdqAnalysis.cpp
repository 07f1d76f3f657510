/*
 * Puts a save question on screen from a fixed HTML page and a Designer form. The constructor loads
 * the page and hands the editor and buttons to the base through useForm; shortcuts and question
 * come after that, because the base sets both through the pointers it was given.
 */
#include "Vtl15CdqAnalysis.h"

namespace Vtl15 {

namespace {

// Has to match the marker inside kQuestionPage exactly, or fillPlaceholders finds nothing to
// replace.
const char kQuestionPlaceholder[] = "@TEXT1@";

const char kQuestionPage[] =
    "<html><body style=\"background-color:#72747b;\"><table width=\"100%\">"
    "<tr><td style=\"background-color:#9a9da6;\">&nbsp;</td></tr>"
    "<tr><td style=\"background-color:#5c5d63;\"><span style=\"font-family:'Tahoma'; "
    "font-weight:600; color:#ffffff;\">@TEXT1@</span></td></tr>"
    "<tr><td style=\"background-color:#9a9da6;\">&nbsp;</td></tr>"
    "</table></body></html>";

} // namespace

Vtl15CdqAnalysis::Vtl15CdqAnalysis(QWidget* parent)
    : Vtl15CdqQuestion(parent)
{
    // The question drops the style sheet the dialog base gave it.
    setStyleSheet(QString());
    m_ui.setupUi(this);
    m_ui.textEdit->setHtml(QString::fromLatin1(kQuestionPage));
    useForm(m_ui.textEdit, m_ui.toolButton_close, m_ui.toolButton_cancel, m_ui.toolButton_save);
    setAnswerShortcuts();
    fillQuestion();
}

void Vtl15CdqAnalysis::fillQuestion()
{
    fillPlaceholders(
        {{QLatin1String(kQuestionPlaceholder), tr("Analysis has been modified. Save changes?")}});
}

void Vtl15CdqAnalysis::retranslate()
{
    m_ui.retranslateUi(this);
    setAnswerShortcuts();
    fillQuestion();
}

} // namespace Vtl15
