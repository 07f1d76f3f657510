#include "Vtl15CdqAnalysis.h"

#include <QtWidgets/QFrame>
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
    "font-weight:600; color:#eff2f8;\">@TEXT1@</span></td></tr>"
    "<tr><td style=\"background-color:#9a9da6;\">&nbsp;</td></tr>"
    "</table></body></html>";

QToolButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setMinimumWidth(kButtonMinimumWidth);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

Vtl15CdqAnalysis::Vtl15CdqAnalysis(QWidget* parent)
    : Vtl15CwgDialog(parent)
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
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setMinimumSize(300, 256);
    m_textEdit->setReadOnly(true);
    m_textEdit->setFocusPolicy(Qt::NoFocus);
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHtml(QString::fromLatin1(kQuestionPage));
    grid->addWidget(m_textEdit, 1, 2, 1, 2);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, kGridColumns);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(kButtonSpacing);
    const QMargins defaults = buttons->contentsMargins();
    buttons->setContentsMargins(kButtonRowMargin, defaults.top(), kButtonRowMargin,
                                kButtonRowMargin);
    m_close =
        makeButton(this, "toolButton_close", ":/pixmaps/qssimages/general/icon_close_action.png");
    m_cancel =
        makeButton(this, "toolButton_cancel", ":/pixmaps/qssimages/general/icon_cancel_action.png");
    m_save =
        makeButton(this, "toolButton_save", ":/pixmaps/qssimages/general/icon_button_save.png");
    buttons->addWidget(m_close);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    grid->addLayout(buttons, 4, 0, 1, kGridColumns);

    connect(m_close, &QToolButton::clicked, this, &Vtl15CdqAnalysis::slotClose);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdqAnalysis::slotCancel);
    connect(m_save, &QToolButton::clicked, this, &Vtl15CdqAnalysis::slotSave);
    m_close->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_save->setShortcut(QKeySequence(Qt::Key_F2));
    retranslateForm();
    fillQuestion();
}

void Vtl15CdqAnalysis::retranslateForm()
{
    setWindowTitle(tr("Analysis"));
    m_close->setText(tr("Close without saving"));
    m_cancel->setText(tr("Cancel"));
    m_save->setText(tr("Save"));
}

void Vtl15CdqAnalysis::fillQuestion()
{
    QString html = m_textEdit->toHtml();
    const int at = html.indexOf(QLatin1String(kQuestionPlaceholder));
    if (at < 0)
        return;
    html.replace(at, int(qstrlen(kQuestionPlaceholder)),
                 tr("Analysis has been modified. Save changes?"));
    m_textEdit->setHtml(html);
}

void Vtl15CdqAnalysis::retranslate()
{
    retranslateForm();
    fillQuestion();
}

int Vtl15CdqAnalysis::exec()
{
    Vtl15CwgDialog::exec();
    return m_answer;
}

void Vtl15CdqAnalysis::slotClose()
{
    m_answer = kAnswerDiscard;
    accept();
}

void Vtl15CdqAnalysis::slotSave()
{
    m_answer = kAnswerSave;
    accept();
}

void Vtl15CdqAnalysis::slotCancel()
{
    m_answer = kAnswerCancel;
    accept();
}

} // namespace Vtl15
