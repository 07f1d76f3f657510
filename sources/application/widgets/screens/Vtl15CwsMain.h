#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QToolBar;

namespace Vtl15 {

class Vtl15CdcConnection;
class Vtl15CwgProgress;

// The main window: the MDI area in which the screens open as sub-windows, the tool bar and the
// menus (language, Window). Built with no parent; the user-interface controller keeps it and
// never deletes it. GUI thread.
class Vtl15CwsMain : public QMainWindow
{
    Q_OBJECT

public:
    Vtl15CwsMain();
    ~Vtl15CwsMain() override = default;

    bool isStartupFinished() const { return m_startupFinished; }
    void setStartupFinished(bool finished) { m_startupFinished = finished; }

    // Builds the MDI area, the tool bar (button style from the configuration) and the menus,
    // selects the program language (the configuration's country, else the default locale's) and
    // sets the title "Vantrel 4.7.1".
    void setUp();
    // Applies the stored placement ("FullScreen", "ScreenTop", "ScreenLeft", "ScreenWidth",
    // "ScreenHeight") and tool-bar state; saveWindowPlacement stores them.
    void restoreWindowPlacement(QSettings& settings);
    void saveWindowPlacement(QSettings& settings) const;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QMenu* windowMenu() const { return m_windowMenu; }
    // The progress of long operations in the status bar; null before setUp.
    Vtl15CwgProgress* progress() const { return m_progress; }
    QList<QAction*> analyzerActions() const { return m_analyzerActions; }
    // "Connect"; null before setUp.
    QAction* connectAction() const { return m_connectAction; }

    // The long-lived connection wizard that the connect command runs (the other-dialogs factory
    // creates it under this window and hands it over; not owned here).
    void setConnectionDialog(Vtl15CdcConnection* wizard);
    // Runs the wizard modally; whether an analyzer got connected is the present unit's to tell.
    // Without a wizard a warning and 0.
    int runConnectionWizard();

public slots:
    // Rebuilds the Window menu from the open sub-windows (their titles, creation order).
    void slotUpdateWindowMenu();
    void slotEnableAnalyzerActions(bool enable);
    void slotActionConnect();
    // "Recording settings": the advanced screen at once, or the choice of the three ways when
    // the display option asks for it.
    void slotActionSettings();

public:
    // Shows the recording-settings screen through the registered recording-settings actions (a
    // new document for the configured model when the screen was not open).
    static void openRecordingSettings();
    QAction* settingsAction() const { return m_settingsAction; }

signals:
    // A sub-window was chosen in the Window menu (the controller activates it).
    void signalSubWindowChosen(QMdiSubWindow* subWindow);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    Vtl15CwgProgress* m_progress = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QAction* m_quitAction = nullptr;
    QList<QAction*> m_analyzerActions;
    QAction* m_connectAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QPointer<Vtl15CdcConnection> m_connectionDialog;
    QList<QAction*> m_languageActions;
    bool m_startupFinished = false;
};

} // namespace Vtl15
