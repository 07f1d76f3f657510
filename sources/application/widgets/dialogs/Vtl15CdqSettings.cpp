#include "Vtl15CdqSettings.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kIconSize = 24;

const char kQuestionPage[] =
    "<html><body style=\"background-color:#72747b;\"><table><tr>"
    "<td><img src=\"@ICON@\"/></td>"
    "<td><span style=\"font-family:'Tahoma'; font-size:10pt; font-weight:600; "
    "color:#ffffff;\">@TEXT@ </span></td></tr></table></body></html>";

} // namespace

Vtl15CdqSettings::Vtl15CdqSettings(QWidget* parent)
    : Vtl15CdqQuestion(parent)
{
    setObjectName(QStringLiteral("Vtl15CdqSettings"));
    resize(450, 417);
    setStyleSheet(QString());
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(5);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    QTextEdit* text = makeQuestionText(kQuestionPage, QSize(440, 275));
    text->viewport()->setCursor(Qt::ArrowCursor);
    m_gridLayout->addWidget(text, 2, 1);
    m_gridLayout->addWidget(makeSeparator(), 4, 1);
    m_gridLayout->addLayout(
        makeAnswerRow(
            9, [](QToolButton* button) { button->setIconSize(QSize(kIconSize, kIconSize)); }),
        5, 1);

    fillQuestion();
    retranslateForm();
}

void Vtl15CdqSettings::retranslateForm()
{
    setWindowTitle(tr("Settings"));
    setAnswerTexts(tr("Close without saving"), tr("Cancel"), tr("Save"));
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
    retranslateForm();
    fillQuestion();
}

} // namespace Vtl15
