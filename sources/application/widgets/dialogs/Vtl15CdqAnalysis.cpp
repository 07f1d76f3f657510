#include "Vtl15CdqAnalysis.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kFormMargin = 2;
constexpr int kButtonSpacing = 9;
constexpr int kButtonRowMargin = 5;
constexpr int kButtonMinimumWidth = 120;
constexpr int kGridColumns = 5;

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
    setObjectName(QStringLiteral("Vtl15CdqAnalysis"));
    resize(477, 338);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label_25"));
    picture->setPixmap(QPixmap(
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_close_window_analysis.png")));
    picture->setScaledContents(false);
    grid->addWidget(picture, 1, 1);
    grid->addWidget(makeQuestionText(kQuestionPage, QSize(300, 256)), 1, 2, 1, 2);
    grid->addWidget(makeSeparator(), 3, 0, 1, kGridColumns);
    QHBoxLayout* buttons = makeAnswerRow(
        kButtonSpacing, [](QToolButton* button) { button->setMinimumWidth(kButtonMinimumWidth); });
    const QMargins defaults = buttons->contentsMargins();
    buttons->setContentsMargins(kButtonRowMargin, defaults.top(), kButtonRowMargin,
                                kButtonRowMargin);
    grid->addLayout(buttons, 4, 0, 1, kGridColumns);

    retranslateForm();
    fillQuestion();
}

void Vtl15CdqAnalysis::retranslateForm()
{
    setWindowTitle(tr("Analysis"));
    setAnswerTexts(tr("Close without saving"), tr("Cancel"), tr("Save"));
}

void Vtl15CdqAnalysis::fillQuestion()
{
    fillPlaceholders(
        {{QLatin1String(kQuestionPlaceholder), tr("Analysis has been modified. Save changes?")}});
}

void Vtl15CdqAnalysis::retranslate()
{
    retranslateForm();
    fillQuestion();
}

} // namespace Vtl15
