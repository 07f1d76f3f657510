/*
 * Holds what the report windows share: file and print choosers, tool bar actions, icons and file
 * writing. The choosers sit in process-wide slots, so one installed callback serves all windows. A
 * tool bar is built in two steps: newReportActions() makes the actions, then addReportToolBar()
 * fills in bar.toolBar. The retranslate and icon updates use that pointer and must come after
 * both. The write functions report success only once the whole content is written and committed.
 */
#include "Vtl15IwiReport.h"

#include "ReportPages.h"
#include "SaveFailureMessage.h"
#include "SaveFileCommit.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtGui/QKeySequence>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

// The trailing slash matters, as file names are appended directly: "icon_close_window.png" becomes
// ":/pixmaps/qssimages/general/icon_close_window.png".
const char kIconFolder[] = ":/pixmaps/qssimages/general/";

// The function-local static is built empty on the first call, so a chooser can be installed at any
// time, even during static initialisation.
Vtl15IwiReport::SaveFileChooser& installedChooser()
{
    static Vtl15IwiReport::SaveFileChooser chooser;
    return chooser;
}

Vtl15IwiReport::PrintDialog& installedPrintDialog()
{
    static Vtl15IwiReport::PrintDialog dialog;
    return dialog;
}

} // namespace

Vtl15IwiReport::Vtl15IwiReport(QWidget* parent)
    : QMainWindow(parent)
{
}

void Vtl15IwiReport::setSaveFileChooser(const SaveFileChooser& chooser)
{
    installedChooser() = chooser;
}

QString Vtl15IwiReport::chooseSaveFile()
{
    return chooseFile(FileDialogType_SaveReport);
}

QString Vtl15IwiReport::chooseFile(int fileDialogType)
{
    const SaveFileChooser& chooser = installedChooser();
    // Calling an empty std::function throws, so a missing chooser is answered with an empty
    // string, the same answer as a cancelled dialog.
    return chooser ? chooser(fileDialogType) : QString();
}

void Vtl15IwiReport::setPrintDialog(const PrintDialog& dialog)
{
    installedPrintDialog() = dialog;
}

bool Vtl15IwiReport::execPrintDialog(QPrinter& printer, QWidget* parent)
{
    const PrintDialog& installed = installedPrintDialog();
    // An installed dialog takes over completely; QPrintDialog is built only when the slot is
    // empty.
    if (installed)
        return installed(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString Vtl15IwiReport::reportIconPath(const char* file)
{
    return QLatin1String(kIconFolder) + QLatin1String(file);
}

QIcon Vtl15IwiReport::reportIcon(const char* file)
{
    return QIcon(reportIconPath(file));
}

QAction* Vtl15IwiReport::newReportAction(QObject* parent, const char* objectName,
                                         const char* iconFile)
{
    // The parent owns the action and deletes it, so callers keep plain pointers.
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(objectName));
    action->setIcon(reportIcon(iconFile));
    return action;
}

Vtl15IwiReport::ReportToolBar Vtl15IwiReport::newReportActions(QMainWindow* window)
{
    ReportToolBar bar;
    bar.description =
        newReportAction(window, "actionDescription", "icon_norm_report_description.png");
    bar.preview = newReportAction(window, "actionPreview", "icon_preview_norm_report.png");
    // Replaces the one-state icon set just above: the second file is registered for QIcon::On,
    // which Qt draws while the action is checked.
    QIcon preview = reportIcon("icon_preview_norm_report.png");
    preview.addFile(reportIconPath("icon_preview_report.png"), QSize(), QIcon::Normal, QIcon::On);
    bar.preview->setIcon(preview);
    bar.save = newReportAction(window, "actionSave", "icon_save_norm_report.png");
    bar.print = newReportAction(window, "actionPrint", "icon_print_norm.png");
    bar.copy = newReportAction(window, "actionCopy", "icon_copy_norm_report_to_clipboard.png");
    bar.close = newReportAction(window, "actionClose", "icon_close_window.png");
    return bar;
}

void Vtl15IwiReport::addReportToolBar(QMainWindow* window, ReportToolBar& bar)
{
    // Fills bar.toolBar, which is null until now; the functions that set titles, icon sizes and
    // texts dereference it.
    bar.toolBar = ReportPages::addToolBarAndStatus(
        window,
        {bar.description, bar.preview, nullptr, bar.save, bar.print, bar.copy, nullptr, bar.close});
}

void Vtl15IwiReport::retranslateReportToolBar(const ReportToolBar& bar)
{
    // Shortcuts go through tr() like the texts, so a translation may change a key, and both must
    // be set again after a language change.
    bar.description->setText(tr("Description"));
    bar.description->setShortcut(QKeySequence(tr("Ctrl+I")));
    bar.preview->setText(tr("Preview"));
    bar.preview->setShortcut(QKeySequence(tr("Ctrl+L")));
    bar.save->setText(tr("Save"));
    bar.save->setShortcut(QKeySequence(tr("Ctrl+S")));
    bar.print->setText(tr("Print"));
    bar.print->setShortcut(QKeySequence(tr("Ctrl+P")));
    bar.copy->setText(tr("Copy to clipboard"));
    bar.copy->setShortcut(QKeySequence(tr("Ctrl+C")));
    bar.close->setText(tr("Close"));
    bar.close->setShortcut(QKeySequence(tr("Ctrl+W")));
    bar.toolBar->setWindowTitle(tr("ToolBar"));
}

void Vtl15IwiReport::updateReportToolBarIcons(const ReportToolBar& bar)
{
    constexpr int kIconSize = 24;
    bar.toolBar->setIconSize(QSize(kIconSize, kIconSize));
    bar.description->setIcon(reportIcon("icon_norm_report_description.png"));
    bar.preview->setIcon(reportIcon("icon_preview_norm_report.png"));
    bar.print->setIcon(reportIcon("icon_print_norm.png"));
    bar.save->setIcon(reportIcon("icon_save_report.png"));
    bar.copy->setIcon(reportIcon("icon_copy_norm_report_to_clipboard.png"));
}

void Vtl15IwiReport::updatePageActions(const ReportToolBar& bar, int page)
{
    bar.description->setEnabled(page != ReportPages::Page_Description);
    bar.preview->setEnabled(page != ReportPages::Page_Preview);
}

void Vtl15IwiReport::applyToolButtonStyle(QToolBar* toolBar)
{
    toolBar->setToolButtonStyle(
        Vtl15CagPresenterConfiguration::instance()->configuration()->display().toolButtonStyle());
}

// QSaveFile writes to a temporary file beside the target and replaces the target on commit. On an
// early return its destructor drops the temporary file. QIODevice::Text turns "\n" into the
// platform's line ending.
bool Vtl15IwiReport::writeTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // Must come before the first write, because QTextStream would otherwise encode with the
    // locale's codec.
    stream.setCodec("UTF-8");
    stream << text;
    // Pushes the stream's buffer into the file, so that the status covers all the text and the
    // commit does not miss its tail. A bad status skips the commit.
    stream.flush();
    return stream.status() == QTextStream::Ok && commitWhole(file);
}

bool Vtl15IwiReport::writeBinaryFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write() returns the number of bytes taken, or -1 on error. If 600 of 1000 bytes are taken
    // the comparison fails and nothing is committed. The file is opened without the Text flag, so
    // no byte is altered.
    return file.write(bytes) == bytes.size() && commitWhole(file);
}

Vtl15IwiReport::SaveForm Vtl15IwiReport::saveFormOf(const QString& path)
{
    // suffix() takes what follows the last dot: "week.1.HTM" gives "htm" and so Html, while
    // "report" has no suffix and gives Other.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return SaveForm::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return SaveForm::Html;
    return SaveForm::Other;
}

void Vtl15IwiReport::showReportNotSaved(const QString& path)
{
    showSaveFailureMessage(
        this, QStringLiteral("reportNotSavedMessage"), tr("Save"),
        tr("The report could not be saved as %1.").arg(QDir::toNativeSeparators(path)), QString());
}

} // namespace Vtl15
