#pragma once

#include "Vtl15FileDialogType.h"

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtWidgets/QMainWindow>

#include <functional>

class QAction;
class QMainWindow;
class QPrinter;
class QToolBar;

namespace Vtl15 {

// Base of the report windows that the report screens host: the screen takes title(), forwards
// language changes to retranslate() and closes on signalClose(); the report status widget
// follows signalBusy(). GUI thread.
class Vtl15IwiReport : public QMainWindow
{
    Q_OBJECT

public:
    // Asks the user for a file of a file-dialog type to save to; an empty answer means
    // cancelled. The application installs its file-dialog factory; without one nothing is saved.
    using SaveFileChooser = std::function<QString(int fileDialogType)>;

    // Shows the print dialog for the printer over the parent; true when the user accepted it.
    // The default is QPrintDialog; tests answer it as the user would.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    explicit Vtl15IwiReport(QWidget* parent = nullptr);
    ~Vtl15IwiReport() override = default;

    virtual QString title() const = 0;
    virtual void retranslate() = 0;

    static void setSaveFileChooser(const SaveFileChooser& chooser);
    // The installed chooser's answer for a file-dialog type; empty without a chooser.
    static QString chooseFile(int fileDialogType);
    // An empty dialog puts the default back.
    static void setPrintDialog(const PrintDialog& dialog);
    static bool execPrintDialog(QPrinter& printer, QWidget* parent);

    // Sends signalBusy(true) at once and signalBusy(false) when it ends, however the work ends.
    class BusyGuard
    {
    public:
        explicit BusyGuard(Vtl15IwiReport* window)
            : m_window(window)
        {
            emit m_window->signalBusy(true);
        }
        ~BusyGuard() { emit m_window->signalBusy(false); }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        Vtl15IwiReport* m_window;
    };

signals:
    void signalClose();
    void signalBusy(bool isBusy);

protected:
    // The installed chooser's answer for the report file type; empty without a chooser.
    static QString chooseSaveFile();
    // The path of a report icon of the general icon folder.
    static QString reportIconPath(const char* file);
    static QIcon reportIcon(const char* file);
    // An action with the object name and the report icon.
    static QAction* newReportAction(QObject* parent, const char* objectName, const char* iconFile);
    // Text under the icons when the display settings ask for it, icons only otherwise.
    static void applyToolButtonStyle(QToolBar* toolBar);

    // The tool bar of a report window with a header form, in its order: Description and Preview
    // (whose icon shows its on state), Save, Print and Copy to clipboard, then Close. The actions
    // and the tool bar are the window's; the actions are named "action<Name>".
    struct ReportToolBar
    {
        QAction* description = nullptr;
        QAction* preview = nullptr;
        QAction* save = nullptr;
        QAction* print = nullptr;
        QAction* copy = nullptr;
        QAction* close = nullptr;
        QToolBar* toolBar = nullptr;
    };
    // The actions with their icons; no tool bar yet.
    static ReportToolBar newReportActions(QMainWindow* window);
    // The window's tool bar ("toolBar") with the actions and its status bar, once its pages are
    // built.
    static void addReportToolBar(QMainWindow* window, ReportToolBar& bar);
    // The texts and shortcuts of the actions and the tool bar's title.
    static void retranslateReportToolBar(const ReportToolBar& bar);
    // The tool bar's icon size and the actions' icons.
    static void updateReportToolBarIcons(const ReportToolBar& bar);
    // Description and Preview are offered unless their page (ReportPages::Page) is shown.
    static void updatePageActions(const ReportToolBar& bar, int page);
    // The form a report file's suffix names, in any letter case: "Report.PDF" is as much a PDF
    // file as "report.pdf", and ".htm" names HTML as ".html" does.
    enum class SaveForm {
        Pdf,
        Html,
        Other
    };
    static SaveForm saveFormOf(const QString& path);
    // Tells the user, without waiting, that the report was not saved at the path.
    void showReportNotSaved(const QString& path);
    // Replaces the file with the text in UTF-8 once the whole text is written; false when the
    // file cannot be written (the previous file then stays as it was).
    static bool writeTextFile(const QString& path, const QString& text);
    // Replaces the file with the bytes once all are written; false when it cannot be written.
    static bool writeBinaryFile(const QString& path, const QByteArray& bytes);
};

} // namespace Vtl15
