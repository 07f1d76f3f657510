#include "Vtl15CdqSettings.h"

#include <QtWidgets/QFrame>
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
    "color:#eff2f8;\">@TEXT@ </span></td></tr></table></body></html>";

QToolButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

Vtl15CdqSettings::Vtl15CdqSettings(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(QStringLiteral("Vtl15CdqSettings"));
    resize(450, 417);
    setStyleSheet(QString());
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(5);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setMinimumSize(440, 275);
    m_textEdit->setReadOnly(true);
    m_textEdit->setFocusPolicy(Qt::NoFocus);
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->viewport()->setCursor(Qt::ArrowCursor);
    m_textEdit->setHtml(QString::fromLatin1(kQuestionPage));
    m_gridLayout->addWidget(m_textEdit, 2, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_gridLayout->addWidget(line, 4, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(9);
    m_close =
        makeButton(this, "toolButton_close", ":/pixmaps/qssimages/general/icon_close_action.png");
    m_cancel =
        makeButton(this, "toolButton_cancel", ":/pixmaps/qssimages/general/icon_cancel_action.png");
    m_save =
        makeButton(this, "toolButton_save", ":/pixmaps/qssimages/general/icon_button_save.png");
    buttons->addWidget(m_close);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    m_gridLayout->addLayout(buttons, 5, 1);

    connect(m_close, &QToolButton::clicked, this, &Vtl15CdqSettings::slotClose);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdqSettings::slotCancel);
    connect(m_save, &QToolButton::clicked, this, &Vtl15CdqSettings::slotSave);
    fillQuestion();
    retranslateForm();
}

void Vtl15CdqSettings::retranslateForm()
{
    setWindowTitle(tr("Settings"));
    m_close->setText(tr("Close without saving"));
    m_cancel->setText(tr("Cancel"));
    m_save->setText(tr("Save"));
    m_close->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_save->setShortcut(QKeySequence(Qt::Key_F2));
}

void Vtl15CdqSettings::fillQuestion()
{
    QString html = m_textEdit->toHtml();
    if (!html.contains(QLatin1String("@ICON@")) && !html.contains(QLatin1String("@TEXT@")))
        return;
    html.replace(QLatin1String("@ICON@"),
                 QLatin1String(":/pixmaps/dialogs/generals/graphs/"
                               "dialog_close_window_config_registration.png"));
    html.replace(QLatin1String("@TEXT@"),
                 tr("Settings have been modified. Save changes?") + QLatin1String("<br>"));
    m_textEdit->setHtml(html);
}

void Vtl15CdqSettings::retranslate()
{
    retranslateForm();
    fillQuestion();
}

int Vtl15CdqSettings::exec()
{
    Vtl15CwgDialog::exec();
    return m_answer;
}

void Vtl15CdqSettings::slotClose()
{
    m_answer = kAnswerDiscard;
    accept();
}

void Vtl15CdqSettings::slotSave()
{
    m_answer = kAnswerSave;
    accept();
}

void Vtl15CdqSettings::slotCancel()
{
    m_answer = kAnswerCancel;
    accept();
}

} // namespace Vtl15
