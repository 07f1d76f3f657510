#pragma once

#include "OwnTasks.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15Status.h"
#include "ui_Vtl15CwsMain.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <list>

class QAction;
class QUrl;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;

namespace Vtl15 {

class Vtl15CdaAbout;
class Vtl15CdcConnection;
class Vtl15CwgProgress;
class Vtl15CwgStatusBar;
class QMenuIconSizeProxyStyle;

// The main window: the MDI area in which the screens open as sub-windows, the tool bar and the
// menus (File, Analyzer, Options, language, Window). Its commands open the screens through the
// installed Vtl15IwsScreens (the user-interface controller), prepare the connected analyzer
// through tasks of the task admiral and follow the connection state of its transfer commander.
// Built with no parent; the user-interface controller keeps it and never deletes it. GUI thread.
class Vtl15CwsMain : public QMainWindow
{
    Q_OBJECT

public:
    Vtl15CwsMain();
    ~Vtl15CwsMain() override;

    bool isStartupFinished() const { return m_startupFinished; }
    void setStartupFinished(bool finished) { m_startupFinished = finished; }

    // Builds the form (the MDI area, the menus and the tool bar; button style from the
    // configuration), selects the program language (the configuration's country, else the
    // default locale's) and sets the title "Vantrel 4.7.1".
    void setUp();
    // Applies the stored placement ("FullScreen", "ScreenTop", "ScreenLeft", "ScreenWidth",
    // "ScreenHeight") and tool-bar state; saveWindowPlacement stores them.
    void restoreWindowPlacement(QSettings& settings);
    void saveWindowPlacement(QSettings& settings) const;

    // Checks the language action of the configuration's country (else the system locale's) and
    // loads its language; a country without an action starts in British English.
    void selectInitialLanguage();

    // While closing is disabled (the start-up flow, from its first step until it returns) every
    // close request is refused without a question.
    void disableClosing();
    void enableClosing();
    bool isClosingEnabled() const { return m_closingEnabled; }

    // The icon set of the display class: the standard one (tool-bar icons of 20 pixels, small
    // flags) or the high-definition one ("hd_" pictures, 44 pixels, big flags, menu icons of 32
    // pixels through QMenuIconSizeProxyStyle on the menu bar).
    virtual void applyIconSet();
    void applyIconSet(bool highDefinition);
    // Every picture the window shows in the set: actions, flags, window and message icons.
    static QStringList iconPaths(bool highDefinition);
    // The pictures of the splash and of this window's set-up (background, action icons, flags),
    // decoded on a worker from now on while the program starts.
    static void prepareStartupPictures();

    // The result of checkProgramUpdate.
    enum ProgramUpdateResult {
        ProgramUpdate_InstallerStarted = 0,
        ProgramUpdate_NotNeeded = 1,
        ProgramUpdate_Skipped = 2,
        ProgramUpdate_Failed = 3,
        ProgramUpdate_NotConnected = 4,
    };
    // Asks the update server for the newest program version; a version above ignoredVersion and
    // above the program's is offered (Yes downloads the installer, checks its digest and starts
    // it; No stores the version to skip when "don't ask again" is ticked, else "0.0.0").
    // Blocks the GUI thread for the downloads, each bounded by its time-out.
    int checkProgramUpdate(const Vtl15CmgVersion& ignoredVersion);
    // The firmware check of the update service when the "Firmware" option is on; false when off
    // or when the firmware store could not be saved (the user is then told so).
    bool checkFirmwareUpdates();
    // A message over this window titled "ONLINE_UPDATES" with the picture and the text; modal.
    void showOnlineUpdateMessage(const QString& iconPath, const QString& text);
    static bool programUpdatesEnabled();
    static bool firmwareUpdatesEnabled();
    static Vtl15CmgVersion ignoredUpdateVersion();

    QMdiArea* mdiArea() const { return m_ui.mdiArea; }
    QMenu* windowMenu() const { return m_ui.menuWindow; }
    // The progress of long operations in the status bar; null before setUp.
    Vtl15CwgProgress* progress() const { return m_progress; }
    // The status line in the status bar; null before setUp.
    Vtl15CwgStatusBar* statusLine() const { return m_statusLine; }
    // The actions of the "Analyzer" menu, separators included.
    QList<QAction*> analyzerActions() const;
    // The action of the object name (for example "actionLiveMode", "actionGerman"); null when
    // there is none.
    QAction* action(const QString& objectName) const;
    // Every command and language action.
    QList<QAction*> commandActions() const;

    // The document action mode of the active sub-window: 0 none, 1 live mode, 2 recording
    // settings, 3 analysis, 4 any other screen.
    int documentActionMode() const;
    // Enables and shows the document actions (New, Erase, Open, Save, Save as, Screenshot,
    // Close) as the mode asks; in mode 3 Save and Save as follow whether the analysis screen
    // shows an analysis page. Another mode value is warned about and changes nothing.
    void updateDocumentActions(int mode);

    // The start-up steps after the update checks. The built-in default norms whose revision is
    // above that of the user's copy replace the copy (in the user's norm folder and in the norm
    // tracker); when any did, the message "Standard settings update" lists their titles, each
    // line beginning "• ". Answers how many were replaced.
    int announceNormUpdates();
    // The notice "Standard settings update" over this window with the lines "Updated default
    // standard settings:", an empty line and the names; runs modally.
    void showStandardSettingsUpdate(const QStringList& names);
    // Shows the start-up window when the display option showStartupWindow is set (the start-up
    // flow calls it unless a file named on the command line exists); true when the window was
    // shown and an action chosen.
    bool showStartupDialogIfEnabled();
    // Shows the start-up window (the "Startup window" command calls it too) over the
    // recording-settings, live-mode and analysis commands; true when an action was chosen.
    bool showStartupDialog();

    // The manual: "help/" beside the program, the file name as the translation gives it.
    static QUrl manualUrl();
    // Opens a URL with the desktop's handler (QDesktopServices::openUrl unless replaced); the
    // help command goes through it. True when it was opened. A manual that is missing or that
    // the handler does not open is told in a notice (object name "helpMessage") with its path.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(const UrlOpener& opener);
    // Runs the about box; exec unless replaced (tests look at the box instead).
    using AboutRunner = std::function<void(Vtl15CdaAbout&)>;
    void setAboutRunner(const AboutRunner& runner);
    // Offers the connection wizard when no analyzer is connected, then reads the analyzer's
    // settings (and its status where the medium allows on-line work) through the admiral,
    // waiting at most kRemoteSettingsTimeoutMs. True when the settings are loaded and the
    // analyzer is still connected.
    bool prepareAnalyzer();
    void updateDisconnectAction();
    // The present unit's medium can read recorded data.
    static bool presentUnitSupportsImport();
    // The pictures applyIconSet decodes: actions and flags.
    static QStringList setUpPicturePaths(bool highDefinition);

    static constexpr unsigned long kRemoteSettingsTimeoutMs = 30000;
    // "Connect"; null before setUp.
    QAction* connectAction() const { return m_connectAction; }

    // The long-lived connection wizard that the connect command runs (the other-dialogs factory
    // creates it under this window and hands it over; not owned here).
    void setConnectionDialog(Vtl15CdcConnection* wizard);
    // Where the wizard comes from while none was handed over (the factory builds it on request).
    void setConnectionDialogSource(std::function<Vtl15CdcConnection*()> source)
    {
        m_connectionDialogSource = std::move(source);
    }
    // Runs the wizard modally; whether an analyzer got connected is the present unit's to tell.
    // Without a wizard a warning and 0.
    int runConnectionWizard();

public slots:
    // Rebuilds the Window menu from the open sub-windows (their titles, creation order).
    void slotUpdateWindowMenu();
    void slotEnableAnalyzerActions(bool enable);
    void slotActionConnect();
    void slotConnectionLost(Vtl15::Status eStatus);
    // New firmware may want a formatted card: the card format is offered (asked first, as the
    // data removal dialog asks it) once the wizard that installed it has closed.
    void slotDiskFormatAdvised(Vtl15::Vtl15CmgAnalyzerUnit unit);
    void slotClearLiveMode();
    void slotActionAnalyze();
    void slotConnectionChanged(bool isConnected);
    void slotDisconnect();
    void slotActionAnalyzersDataBase();
    void slotActionConfiguration();
    void slotActionLiveMode();
    void slotActionSettings();
    void slotActionStartStop();
    void slotDocumentNew();
    void slotDocumentLoad();
    void slotDocumentSave();
    void slotDocumentSaveAs();
    void slotScreenshot();
    void slotActionHelp();
    void slotActionAbout();
    void slotActionStartupWindow();
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotTaskDiskSizeCompleted(Vtl15::Vtl15CmgTask task);
    void slotActionAnalyzerSettings();
    void slotActionEraseData();
    void slotUpdateToolBar();
    // The "On-line update" command: the program check ignoring nothing, its message, then the
    // firmware check unless an installer started (the program then quits) or the check failed.
    void slotActionOnlineUpdate();
    void slotExit();
    void slotCloseActiveSubWindow();
    void slotCloseAllSubWindows();
    void slotTileSubWindows();
    void slotCascadeSubWindows();
    // In creation order, wrapping around; without an active sub-window next is the first and
    // previous the last.
    void slotActivateNextSubWindow();
    void slotActivatePreviousSubWindow();
    // The language actions: checked loads the action's language, unchecked does nothing.
    void slotActionEnglishTriggered(bool bChecked);
    void slotActionEnglishUSTriggered(bool bChecked);
    void slotActionPolishTriggered(bool bChecked);
    void slotActionFrenchTriggered(bool bChecked);
    void slotActionGermanTriggered(bool bChecked);
    void slotActionRussianTriggered(bool bChecked);
    void slotActionUkrainianTriggered(bool checked);
    void slotActionSpanishTriggered(bool bChecked);
    void slotActionPortugueseTriggered(bool bChecked);
    void slotActionPortugueseBrazilTriggered(bool bChecked);
    void slotActionSpanishMexicoTriggered(bool bChecked);
    void slotActionChineseChinaTriggered(bool bChecked);
    void slotActionChineseChina2Triggered(bool bChecked);
    void slotActionTurkishTriggered(bool bChecked);
    void slotActionDutchTriggered(bool bChecked);

public:
    // Shows the recording-settings screen through the registered recording-settings actions (a
    // new document for the configured model when the screen was not open).
    static void openRecordingSettings();
    QAction* settingsAction() const { return action(QStringLiteral("actionSettings")); }

signals:
    // Whether the active sub-window is the analysis screen, with the time shift (nanoseconds)
    // and time-zone mode (0 UTC, 1 local, 2 unknown) of the analysis it shows.
    void activAnalysis(bool bIsActiveAnalysisWindow, qint64 timeShift, int timeZone);
    // A sub-window was chosen in the Window menu (the controller activates it).
    void signalSubWindowChosen(QMdiSubWindow* subWindow);

protected:
    // Asks message 67 before the window closes; refused while closing is disabled.
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Connects the form's actions to their slots and gives the language actions their numbers.
    void connectActions();
    QAction* languageAction(const QString& objectName) const;
    void selectLanguage(bool checked, int language);
    void activateSubWindowAt(int step);
    // The active screen's save: the recording-settings or the analysis screen's, else a warning.
    void saveDocument(bool saveAs);
    void emitAnalysisActivity();
    void showHelpMessage(const QString& text, const QString& path);
    static UrlOpener& urlOpener();
    void connectCommander();
    void slotConnectionWizardFinished();
    void offerDiskFormat(const QString& serial);
    // The data removal dialog for the present analyzer when its medium works on line; with
    // formatAtOnce it opens on its format question.
    void runEraseData(bool formatAtOnce);
    // Makes the list the pending tasks and queues them in order; false when the admiral refused
    // one (the pending list is then empty).
    bool queueTasks(const std::list<Vtl15CmgTask>& tasks);
    void watchTasks();
    void unwatchTasks();
    // A live window open when an analyzer is connected (again, after a lost link) resumes: the
    // analyzer's settings, where none are loaded, and its status are read as Live mode reads
    // them, without waiting for them here; the window polls once they have come.
    void resumeLiveModeScreen();

    Ui_Vtl15CwsMain m_ui{};
    Vtl15CwgProgress* m_progress = nullptr;
    Vtl15CwgStatusBar* m_statusLine = nullptr;
    // The Window menu's commands in order, a separator null.
    QList<QAction*> m_windowCommands;
    AboutRunner m_aboutRunner;
    QList<QAction*> m_commandActions;
    QAction* m_connectAction = nullptr;
    QPointer<Vtl15CdcConnection> m_connectionDialog;
    std::function<Vtl15CdcConnection*()> m_connectionDialogSource;
    // The analyzer whose card format waits for the wizard to close; empty when none does.
    QString m_formatAdvisedSerial;
    QList<QAction*> m_languageActions;
    bool m_startupFinished = false;
    bool m_closingEnabled = true;
    QMenuIconSizeProxyStyle* m_menuStyle = nullptr;
    OwnTasks m_pendingTasks{OwnTasks::Match::SameTask, OwnTasks::Order::InOrder};
    bool m_watchingTasks = false;
};

// Refreshing the live-mode screen from other parts of the program; each does nothing while no
// live-mode screen is open.
void setLiveModeScreenActive(bool analyzerPresent);
// setLiveModeScreenActive with whether an analyzer is connected.
void refreshLiveModeScreen();
void updateLiveModeTabsVisibility();

} // namespace Vtl15
