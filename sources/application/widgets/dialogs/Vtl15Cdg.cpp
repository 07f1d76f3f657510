/*
 * Builds a message frame from a button set, an icon path and lines of rich text. setContent()
 * turns the set into tool buttons through addButton(), which wires each one to the slot that ends
 * the dialog, then fills the HTML template and shows it in the text view. The slot behind the
 * pressed button therefore determines what exec() returns. Buttons and text are built once from
 * the language active at that moment.
 */
#include "Vtl15Cdg.h"

#include "DialogPictures.h"
#include "DialogsLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QMap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kButtonIconPx = 24;

// The two placeholders are filled by setContent(); their spelling must match the replace() calls
// there.
const QString kTemplate = QStringLiteral(
    "<html><body style=\"font-family:'Ubuntu'; font-size:11pt; font-weight:400; "
    "background-color:#72747b;\"><table border=\"0\" style=\"margin-left:5px; "
    "margin-right:5px;\" cellspacing=\"2\" cellpadding=\"2\"><tr><td><p><img "
    "src=\"@ICON@\" />&nbsp;&nbsp;&nbsp;</p></td><td style=\"vertical-align:middle;\"><p><span "
    "style=\"font-family:'Tahoma,Geneva,sans-serif'; font-size:10pt; font-weight:600; "
    "color:#ffffff;\">@TEXT@ </span></p></td></tr></table></body></html>");

const char* const kOkIcon = ":/pixmaps/qssimages/general/icon_configm_action.png";
const char* const kCancelIcon = ":/pixmaps/qssimages/general/icon_cancel_action.png";
const char* const kCloseIcon = ":/pixmaps/qssimages/general/icon_close_action.png";
const char* const kRecordingsIcon = ":/pixmaps/qssimages/general/hd_icon_analyze.png";
const char* const kScreenshotsIcon = ":/pixmaps/qssimages/general/icon_snapshot.png";

} // namespace

Vtl15Cdg::Vtl15Cdg(QWidget* parent)
    : QDialog(parent)
{
    registerDialogPictures();
    m_ui.setupUi(this);
    // A text view shows the text-editing cursor over its viewport; the arrow makes the message
    // look like a plain label.
    m_ui.textEdit->viewport()->setCursor(Qt::ArrowCursor);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Vtl15Cdg::Vtl15Cdg(QWidget* parent, int buttonSet, const QString& title, int iconKind,
                   const QStringList& lines)
    : Vtl15Cdg(parent)
{
    // The delegated constructor has already run setupUi(), so the button row and text view exist
    // by now.
    setContent(buttonSet, title, iconPath(iconKind), lines);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString Vtl15Cdg::iconPath(int kind)
{
    static const QMap<int, QString> kPaths{
        {IconKind_Success, QStringLiteral(":/pixmaps/dialogs/generals/success.png")},
        {IconKind_Attention, QStringLiteral(":/pixmaps/dialogs/generals/attention.png")},
        {IconKind_Logo, QStringLiteral("://pixmaps/application/about/bg_logo_en.png")},
        {IconKind_UpdateDownloadConfirm,
         QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_download_confirm.png")},
        {IconKind_UpdateCancelled,
         QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_cancelled.png")},
        {IconKind_UpdateFailed,
         QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_failed.png")},
        {IconKind_NoUpdateNeeded,
         QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_no_update_needed.png")},
        {IconKind_WarningLarge,
         QStringLiteral("://pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png")},
    };
    // An unlisted kind yields a null string, which leaves the template's image source empty.
    return kPaths.value(kind);
}

// The text is not escaped, so markup in it takes effect. No line break is added, as setContent()
// appends one to each line.
QString Vtl15Cdg::headline(const QString& text)
{
    return QStringLiteral("<span style=\"font-size:x-large;\">") + text + QStringLiteral("</span>");
}

// The slot type also takes QDialog's accept and reject, since a pointer to a base member converts
// to one of the derived class. The button is a child of the frame and is deleted with it.
void Vtl15Cdg::addButton(const QString& text, const char* icon, Qt::Key shortcut,
                         void (Vtl15Cdg::*slot)())
{
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(text);
    // Key_unknown stands for "no shortcut", so the button can only be clicked or reached by focus.
    if (shortcut != Qt::Key_unknown)
        button->setShortcut(QKeySequence(shortcut));
    connect(button, &QToolButton::clicked, this, slot);
    m_ui.horizontalLayout->addWidget(button);
    m_buttons.append(button);
}

void Vtl15Cdg::setContent(int buttonSet, const QString& title, const QString& iconPath,
                          const QStringList& lines)
{
    // Buttons are appended to those already in the row and nothing is cleared, so a second call
    // would add a second set beside the first.
    switch (buttonSet) {
    case ButtonSet_Ok: addButton(tr("OK"), kOkIcon, Qt::Key_Return, &QDialog::accept); break;
    case ButtonSet_OkCancel:
        addButton(tr("OK"), kOkIcon, Qt::Key_Return, &QDialog::accept);
        addButton(tr("Cancel"), kCancelIcon, Qt::Key_Escape, &QDialog::reject);
        break;
    case ButtonSet_Close:
        addButton(tr("Close"), kCloseIcon, Qt::Key_Return, &QDialog::accept);
        break;
    case ButtonSet_RecordingsScreenshots:
        addButton(tr("Recordings"), kRecordingsIcon, Qt::Key_Return, &QDialog::accept);
        // Escape on both buttons would be ambiguous and press neither: it cancels.
        addButton(tr("Screenshots"), kScreenshotsIcon, Qt::Key_unknown, &QDialog::reject);
        // Ends with its own result, because reject() would give 0 and the caller could not tell
        // Cancel from Screenshots.
        addButton(tr("Cancel"), kCancelIcon, Qt::Key_Escape, &Vtl15Cdg::cancelWindow);
        break;
    case ButtonSet_YesNo:
        addButton(tr("Yes"), kOkIcon, Qt::Key_Return, &QDialog::accept);
        addButton(tr("No"), kCancelIcon, Qt::Key_Escape, &QDialog::reject);
        break;
    case ButtonSet_None: break;
    default: qCDebug(lcWidgetsDialogs) << "invalid parameter"; break;
    }
    setWindowTitle(title);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("<br>");
    // Works on a copy, as replace() changes the string in place. The text goes in last, so an
    // "@ICON@" inside a line stays literal. The lines "A" and "B" arrive as "A<br>B<br>".
    m_html = QString(kTemplate)
                 .replace(QStringLiteral("@ICON@"), iconPath)
                 .replace(QStringLiteral("@TEXT@"), text);
    m_ui.textEdit->setHtml(m_html);
}

QCheckBox* Vtl15Cdg::addCheckBox(const QString& text)
{
    auto* box = new QCheckBox(text, this);
    // Index 0 puts the box before the buttons even though they were added earlier; a second box
    // would land to the left of the first.
    m_ui.horizontalLayout->insertWidget(0, box);
    return box;
}

QStringList Vtl15Cdg::buttonTexts() const
{
    QStringList texts;
    for (const QToolButton* button : m_buttons)
        texts << button->text();
    return texts;
}

void Vtl15Cdg::cancelWindow()
{
    // done() closes the frame with 2, which is neither Accepted nor Rejected, so finished() is
    // emitted but accepted() and rejected() are not.
    done(kCancelledResult);
}

} // namespace Vtl15
