#include "StandardSettingsUpdateDialog.h"

#include "DialogsLogging.h"

#include <QtCore/QHash>
#include <QtGui/QIcon>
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

} // namespace

StandardSettingsUpdateDialog::StandardSettingsUpdateDialog(QWidget* parent, int buttonSet,
                                                           const QString& title, int iconKind,
                                                           const QStringList& lines)
    : QDialog(parent, Qt::WindowFlags())
{
    m_ui.setupUi(this);
    // The notice's texts show an arrow, not a text cursor.
    m_ui.iconEdit->viewport()->setCursor(Qt::ArrowCursor);
    m_ui.textEdit->viewport()->setCursor(Qt::ArrowCursor);
    const QString icon = iconPath(iconKind);
    if (buttonSet == kButtonSetOk)
        addOkButton();
    else if (buttonSet != kButtonSetNone)
        qCDebug(lcWidgetsDialogs) << "invalid parameter";
    setWindowTitle(title);
    m_ui.iconEdit->setHtml(
        QString::fromLatin1(kIconTemplate).replace(QLatin1String("@ICON@"), icon));
    m_ui.textEdit->setHtml(
        QString::fromLatin1(kTextTemplate).replace(QLatin1String("@TEXT@"), joinLines(lines)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString StandardSettingsUpdateDialog::iconPath(int iconKind)
{
    return iconPaths().value(iconKind);
}

QString StandardSettingsUpdateDialog::joinLines(const QStringList& lines)
{
    // A break after every line but the last one by place: a line that only reads as the last
    // one (two norms of one title) keeps its own. The lines are text (norm titles among them)
    // and are never read as markup.
    QString text;
    for (int index = 0; index < lines.size(); ++index) {
        text += lines.at(index).toHtmlEscaped();
        if (index + 1 < lines.size())
            text += QLatin1String("<br>");
    }
    return text;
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
    m_ui.horizontalLayout->addWidget(button);
}

} // namespace Vtl15
