/*
 * Sets up a save question with a picture beside its text. The page goes into the form's editor
 * with two placeholders, which are filled once useForm has given the base class that editor.
 */
#include "Vtl15CdqSettings.h"

namespace Vtl15 {

namespace {

// Both markers are looked up by fillQuestion and must be spelt the same there.
const char kQuestionPage[] =
    "<html><body style=\"background-color:#72747b;\"><table><tr>"
    "<td><img src=\"@ICON@\"/></td>"
    "<td><span style=\"font-family:'Tahoma'; font-size:10pt; font-weight:600; "
    "color:#ffffff;\">@TEXT@ </span></td></tr></table></body></html>";

} // namespace

Vtl15CdqSettings::Vtl15CdqSettings(QWidget* parent)
    : Vtl15CdqQuestion(parent)
{
    // The question drops the style sheet the dialog base gave it.
    setStyleSheet(QString());
    m_ui.setupUi(this);
    m_ui.textEdit->setHtml(QString::fromLatin1(kQuestionPage));
    // The mouse is over the viewport, which has its own text cursor, so setting the arrow on the
    // editor itself would not show.
    m_ui.textEdit->viewport()->setCursor(Qt::ArrowCursor);
    useForm(m_ui.textEdit, m_ui.toolButton_close, m_ui.toolButton_cancel, m_ui.toolButton_save);
    setAnswerShortcuts();
    fillQuestion();
}

void Vtl15CdqSettings::fillQuestion()
{
    fillPlaceholders({{QStringLiteral("@ICON@"),
                       QStringLiteral(":/pixmaps/dialogs/generals/graphs/"
                                      "dialog_close_window_config_registration.png")},
                      {QStringLiteral("@TEXT@"),
                       tr("Settings have been modified. Save changes?") + QLatin1String("<br>")}});
}

void Vtl15CdqSettings::retranslate()
{
    m_ui.retranslateUi(this);
    setAnswerShortcuts();
    fillQuestion();
}

} // namespace Vtl15
