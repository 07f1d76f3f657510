#include "StandardSettingsUpdateDialog.h"

#include "DialogsLogging.h"

#include <QtCore/QHash>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kButtonSetOk = 0;
constexpr int kButtonSetNone = 1;
constexpr char kOkIcon[] = ":/pixmaps/qssimages/general/icon_configm_action.png";

// One-cell tables on the notice's background; the placeholders are replaced when built.
const char kIconTemplate[] =
    "<html><body style=\"font-family:'Ubuntu'; font-size:11pt; background-color:#72747b;\">"
    "<table style=\"margin-left:5px; margin-right:5px;\" cellspacing=\"2\" cellpadding=\"2\">"
    "<tr><td><img src=\"@ICON@\" /></td></tr></table></body></html>";
const char kTextTemplate[] =
    "<html><body style=\"font-family:'Ubuntu'; font-size:11pt; background-color:#72747b;\">"
    "<table style=\"margin-left:5px; margin-right:5px;\" cellspacing=\"2\" cellpadding=\"2\">"
    "<tr><td style=\"vertical-align:middle;\"><span style=\"font-family:'Tahoma,Geneva,sans-serif';"
    " font-size:10pt; font-weight:600; color:#ffffff;\">@TEXT@ </span></td></tr></table>"
    "</body></html>";

const QHash<int, QString>& iconPaths()
{
    static const QHash<int, QString> paths{
        {0, QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_no_update_needed.png")}};
    return paths;
}

void setUpDisplay(QTextEdit* edit)
{
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::NoTextInteraction);
    edit->viewport()->setCursor(Qt::ArrowCursor);
}

} // namespace

StandardSettingsUpdateDialog::StandardSettingsUpdateDialog(QWidget* parent, int buttonSet,
                                                           const QString& title, int iconKind,
                                                           const QStringList& lines)
    : QDialog(parent, Qt::WindowFlags())
{
    setUpForm();
    const QString icon = iconPath(iconKind);
    if (buttonSet == kButtonSetOk)
        addOkButton();
    else if (buttonSet != kButtonSetNone)
        qCDebug(lcWidgetsDialogs) << "invalid parameter";
    setWindowTitle(title);
    m_iconEdit->setHtml(QString::fromLatin1(kIconTemplate).replace(QLatin1String("@ICON@"), icon));
    m_textEdit->setHtml(
        QString::fromLatin1(kTextTemplate).replace(QLatin1String("@TEXT@"), joinLines(lines)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString StandardSettingsUpdateDialog::iconPath(int iconKind)
{
    return iconPaths().value(iconKind);
}

QString StandardSettingsUpdateDialog::joinLines(const QStringList& lines)
{
    QString text;
    if (lines.isEmpty())
        return text;
    const QString& last = lines.last();
    for (const QString& line : lines) {
        text += line;
        if (line != last)
            text += QLatin1String("<br>");
    }
    return text;
}

void StandardSettingsUpdateDialog::setUpForm()
{
    setObjectName(QStringLiteral("StandardSettingsUpdateDialog"));
    setFixedSize(630, 328);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(2);
    m_gridLayout->setContentsMargins(2, 2, 2, 2);
    m_gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0,
                          1, 1, 3);

    m_iconEdit = new QTextEdit(this);
    m_iconEdit->setObjectName(QStringLiteral("iconEdit"));
    m_iconEdit->setFixedSize(170, 275);
    setUpDisplay(m_iconEdit);
    m_iconEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_iconEdit->setLineWrapMode(QTextEdit::NoWrap);
    m_gridLayout->addWidget(m_iconEdit, 1, 1);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setMinimumSize(450, 275);
    m_gridLayout->addWidget(m_frame, 1, 2);

    m_textEdit = new QTextEdit(m_frame);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setGeometry(0, 50, 449, 249);
    m_textEdit->setFixedSize(450, 200);
    setUpDisplay(m_textEdit);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textEdit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_textEdit->setLineWrapColumnOrWidth(400);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_gridLayout->addWidget(line, 2, 0, 1, 5);

    m_horizontalLayout = new QHBoxLayout();
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setContentsMargins(5, 5, 5, 5);
    m_horizontalLayout->addItem(
        new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_gridLayout->addLayout(m_horizontalLayout, 4, 0, 1, 5);
}

void StandardSettingsUpdateDialog::addOkButton()
{
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QLatin1String(kOkIcon)));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(tr("OK"));
    button->setShortcut(QKeySequence(Qt::Key_Return));
    connect(button, &QToolButton::clicked, this, &QDialog::accept);
    m_horizontalLayout->addWidget(button);
}

} // namespace Vtl15
