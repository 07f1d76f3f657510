#pragma once

#include "MdiSubWindowFilter.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15IwsScreens.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace Vtl15 {

class Vtl15CwsLiveMode;
class Vtl15CwsConfig;
class Vtl15CwsAnalysis;
class Vtl15CwsAnalyzerBase;
class Vtl15CwsAnalyzerSettings;
class Vtl15CwsMain;
class Vtl15CwsPlot;
class Vtl15CwsRecordingSettings;
class Vtl15CwsReport;
class Vtl15IwiReport;
class Vtl15CwsStatus;
class Vtl15Iws;

// The controller of the user interface: owns the pointer to the main window (created on first
// use), shows screens as sub-windows of its MDI area, keeps the plot and report windows in
// most-recently-used order and gives every dialog its parent. GUI thread only; the widgets
// belong to the main window, the controller never deletes them itself.
class Vtl15CagUserInterface : public QObject, public Vtl15IagSingleton<Vtl15CagUserInterface>
{
    Q_OBJECT

public:
    using ScreenType = Vtl15::ScreenType;

    Vtl15CagUserInterface();
    ~Vtl15CagUserInterface() override;

    Vtl15CwsMain* mainWindow();
    // The live-mode screen, created on first use.
    Vtl15CwsLiveMode* liveModeScreen();
    // The program settings screen, created on first use.
    Vtl15CwsConfig* configScreen();
    // The analyzer database screen, created on first use; its window connects through the
    // program's connection wizard.
    Vtl15CwsAnalyzerBase* analyzerBaseScreen();
    // The parent of every dialog: the main window.
    QWidget* dialogParent();
    // The end of the start-up: pending events, the main window enabled, the splash hidden.
    void finishStartup();

    Vtl15CwsRecordingSettings* recordingSettingsScreen();

    QMdiArea* mdiArea() const;
    QMdiSubWindow* subWindowOf(QWidget* widget) const;
    QString subWindowTitle(QMdiSubWindow* subWindow) const;
    // The sub-window opens inside the visible part of the MDI area (as far as its size allows).
    QMdiSubWindow* addSubWindow(QWidget* widget);
    // Moves the sub-window into the visible part of the MDI area: wholly when it fits, else its
    // top left corner. Maximised and minimised windows stay as they are.
    void keepInsideArea(QMdiSubWindow* window) const;
    // A screen whose least size grew after it opened (its page changed, its texts were
    // translated) gets at least that size, within the area, so that nothing of it is cut.
    void growToLeastSize(QMdiSubWindow* window) const;
    // The least size of the sub-window: its own, and what its screen's layout needs.
    static QSize leastSizeOf(const QMdiSubWindow* window);

    // Shows the screen of the type; the plot and report types always open a new window. Types
    // whose screens this build does not have, 0 and values above 9 show nothing.
    void showScreen(int type, bool pinned = false);
    bool isScreenOpen(int type) const;
    // The open screen of a single-instance type, without creating it; null otherwise.
    QWidget* existingScreen(int type) const;
    // The live-mode, analyzer-settings or status screen exists: a screen that talks to the
    // connected analyzer.
    bool isAnalyzerScreenOpen() const;
    int activeScreenType() const;

    // The analysis screen (ScreenType_Analysis), created on first use; its page changes update
    // the main window's window menu.
    Vtl15CwsAnalysis* analysisScreen();
    // The control screen, created on first use.
    Vtl15CwsStatus* statusScreen();

    Vtl15CwsPlot* newPlotWindow(bool pinned);
    Vtl15CwsReport* newReportWindow();
    int plotWindowCount() const { return plotScreens().size(); }
    // The plot screens that still exist, the most recent first.
    QList<Vtl15CwsPlot*> plotScreens() const;
    Vtl15CwsPlot* frontPlotWindow() const;
    Vtl15CwsReport* frontReportWindow() const;
    void activatePlotWindow(Vtl15CwsPlot* plot);
    void activateReportWindow(Vtl15CwsReport* report);
    Vtl15CwsPlot* plotWindow(bool newWindow, bool pinned);
    // The first and the second window of a pair of event plots.
    QPair<Vtl15CwsPlot*, Vtl15CwsPlot*> plotWindowPair(bool newWindows);
    Vtl15CwsReport* reportWindow(bool newWindow, bool centre, const QSize& size);
    // Opens a new report screen that hosts the report window (the screen takes it over and
    // closes when it asks); null, with the window left alone, when no screen could be made.
    Vtl15CwsReport* showReportWindow(Vtl15IwiReport* window, bool centre, const QSize& size);
    void closeAllPlotWindows();
    void closeAllReportWindows();

    // The analyzer-settings screen, created on first use with the main window as parent.
    Vtl15CwsAnalyzerSettings* analyzerSettingsScreen();

    // Closing of the single-instance screens: each schedules the screen's deletion when it
    // exists and does nothing otherwise. The controller forgets the screen at once: a request
    // before the deletion has run builds a new one.
    void closeAnalyzerBaseScreen() { closeScreen(ScreenType_AnalyzerBase); }
    void closeConfigScreen() { closeScreen(ScreenType_Config); }
    void closeLiveModeScreen() { closeScreen(ScreenType_LiveMode); }
    void closeRecordingSettingsScreen() { closeScreen(ScreenType_RecordingSettings); }
    void closeAnalysisScreen() { closeScreen(ScreenType_Analysis); }
    void closeStatusScreen() { closeScreen(ScreenType_Status); }
    // Closes the screen's sub-window first.
    void closeAnalyzerSettingsScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slotScreenClosed(Vtl15::Vtl15Iws* pScreen);
    void slotScreenActivated(Vtl15::Vtl15Iws* pScreen);
    void slotPlotDestroyed(QObject* pObject);
    void slotReportDestroyed(QObject* pObject);

private:
    static constexpr int ScreenTypeCount = ScreenType_Status + 1;
    static bool isSingleScreenType(int type);

    // The screen of a single-instance type, created on first use with the main window as parent;
    // null for the other types.
    QWidget* singleScreen(int type);
    // Returns the screen of the type, creating it with create under the mutex when none exists.
    template <typename Screen>
    Screen* singleScreen(int type);
    void closeScreen(int type);
    void slotSubWindowChosen(QMdiSubWindow* subWindow);
    Vtl15CwsPlot* newShownPlot();

    QPointer<Vtl15CwsMain> m_mainWindow;
    // The single-instance screens by screen type (the plot and report slots stay empty).
    QPointer<QWidget> m_screens[ScreenTypeCount];
    // The plot and report screens, most recent first. Held as widgets: a screen being destroyed
    // stays in the list until its destroyed() arrives, and only the entries that still are whole
    // screens (qobject_cast) are handed out.
    QList<QPointer<QWidget>> m_plots;
    QList<QPointer<QWidget>> m_reports;
    QRecursiveMutex m_mutex;
    Vtl::MdiSubWindowFilter m_subWindowFilter;
};

} // namespace Vtl15
