/*
 * Builds the main window and its screens on demand and places them in the MDI area. A request runs
 * from showScreen through the creator for its type to addSubWindow, which hooks up the event
 * filter and fits the geometry. Single-instance screens sit in m_screens by type, plots and
 * reports in the two lists; all are guarded pointers, so a deleted widget reads as null and the
 * next request can build a new one. Single-instance screens take m_mainWindow as it stands for
 * their parent, which is why showScreen calls mainWindow() first. Screens are closed with
 * deleteLater, so they outlive the call that closes them.
 */
#include "Vtl15CagUserInterface.h"

#include "AnalysisScreenWindows.h"
#include "MainWindowScreens.h"
#include "PlotScreenWindows.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerBase.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsPlot.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwsReport.h"
#include "Vtl15CwsStartup.h"
#include "Vtl15CwsStatus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace Vtl15 {

namespace {

// Compares as objects: an entry on its way out is no longer the screen type it was.
void removeAll(QList<QPointer<QWidget>>& list, const QObject* object)
{
    // Runs from the end so that removeAt does not shift entries still to be visited. Entries that
    // have already become null are dropped along the way.
    for (int i = list.size() - 1; i >= 0; --i) {
        const QObject* entry = list.at(i).data();
        if (!entry || entry == object)
            list.removeAt(i);
    }
}

// The entries that are still whole screens of the type, in list order.
template <typename Screen>
QList<Screen*> liveScreens(const QList<QPointer<QWidget>>& list)
{
    QList<Screen*> screens;
    for (const QPointer<QWidget>& entry : list) {
        if (auto* screen = qobject_cast<Screen*>(entry.data()))
            screens.append(screen);
    }
    return screens;
}

// The first entry that still is a whole screen, which may not be entry 0: a null or half-destroyed
// front entry is passed over, not treated as an empty list.
template <typename Screen>
Screen* frontScreen(const QList<QPointer<QWidget>>& list)
{
    for (const QPointer<QWidget>& entry : list) {
        if (auto* screen = qobject_cast<Screen*>(entry.data()))
            return screen;
    }
    return nullptr;
}

// The order in which the controller closes its single-instance screens at process end, and the
// order in which activeScreenType tests the active sub-window (the plot windows come last there).
constexpr int ClosingOrder[] = {ScreenType_AnalyzerBase, ScreenType_Config,
                                ScreenType_LiveMode,     ScreenType_RecordingSettings,
                                ScreenType_Analysis,     ScreenType_AnalyzerSettings,
                                ScreenType_Status};
constexpr int ActiveTypeOrder[] = {ScreenType_AnalyzerBase, ScreenType_Config, ScreenType_LiveMode,
                                   ScreenType_RecordingSettings, ScreenType_Analysis};
constexpr int AnalyzerScreenTypes[] = {ScreenType_LiveMode, ScreenType_AnalyzerSettings,
                                       ScreenType_Status};

} // namespace

Vtl15CagUserInterface::Vtl15CagUserInterface() = default;

// Both ranges follow the numeric order of the ScreenType values, so a new or moved value must be
// checked against them. The plot and report types fall outside, and so does any value below
// LiveMode or above Status; callers use this to keep such values from indexing m_screens.
bool Vtl15CagUserInterface::isSingleScreenType(int type)
{
    return (type >= ScreenType_LiveMode && type <= ScreenType_Config)
        || (type >= ScreenType_Analysis && type <= ScreenType_Status);
}

// The slot is tested once without the mutex, for the usual case that the screen exists, and again
// under it before one is built. The static_cast holds only because each type is always requested
// with the same Screen class; asking for one type with two classes would give a wrong pointer.
template <typename Screen>
Screen* Vtl15CagUserInterface::singleScreen(int type)
{
    if (m_screens[type].isNull()) {
        QMutexLocker locker(&m_mutex);
        if (m_screens[type].isNull())
            m_screens[type] = new Screen(m_mainWindow.data());
    }
    return static_cast<Screen*>(m_screens[type].data());
}

Vtl15CwsLiveMode* Vtl15CagUserInterface::liveModeScreen()
{
    return singleScreen<Vtl15CwsLiveMode>(ScreenType_LiveMode);
}

Vtl15CwsRecordingSettings* Vtl15CagUserInterface::recordingSettingsScreen()
{
    return singleScreen<Vtl15CwsRecordingSettings>(ScreenType_RecordingSettings);
}

QWidget* Vtl15CagUserInterface::singleScreen(int type)
{
    // One row per screen this build has; the other single-instance types show nothing yet.
    switch (type) {
    case ScreenType_LiveMode: return liveModeScreen();
    case ScreenType_Config: return configScreen();
    case ScreenType_RecordingSettings: return recordingSettingsScreen();
    case ScreenType_Analysis: return analysisScreen();
    case ScreenType_AnalyzerBase: return analyzerBaseScreen();
    case ScreenType_Status: return statusScreen();
    case ScreenType_AnalyzerSettings: return analyzerSettingsScreen();
    default: return nullptr;
    }
}

Vtl15CwsConfig* Vtl15CagUserInterface::configScreen()
{
    return singleScreen<Vtl15CwsConfig>(ScreenType_Config);
}

Vtl15CwsAnalysis* Vtl15CagUserInterface::analysisScreen()
{
    // Read before singleScreen fills the slot, as afterwards a new screen cannot be told from an
    // old one. Without it each call would add another page-changed connection to the same screen.
    // A screen rebuilt after closing is a new object and gets its own connection.
    const bool created = m_screens[ScreenType_Analysis].isNull();
    Vtl15CwsAnalysis* screen = singleScreen<Vtl15CwsAnalysis>(ScreenType_Analysis);
    if (created && screen) {
        AnalysisScreenWindows::install();
        PlotScreenWindows::install();
        connect(screen, &Vtl15CwsAnalysis::signalPageChanged, mainWindow(),
                &Vtl15CwsMain::slotUpdateWindowMenu);
    }
    return screen;
}

Vtl15CwsAnalyzerBase* Vtl15CagUserInterface::analyzerBaseScreen()
{
    auto* screen = singleScreen<Vtl15CwsAnalyzerBase>(ScreenType_AnalyzerBase);
    Vtl15CwiAnalyzerBase* window = screen ? screen->analyzerBaseWindow() : nullptr;
    // Tested at every call, not just on creation: the wizard is handed over while the window has
    // none, and a wizard already set is left in place.
    if (window && !window->connectionWizard())
        window->setConnectionWizard(Vtl15CagOtherDialogFactory::instance()->connectionDialog());
    return screen;
}

Vtl15CwsStatus* Vtl15CagUserInterface::statusScreen()
{
    return singleScreen<Vtl15CwsStatus>(ScreenType_Status);
}

Vtl15CwsAnalyzerSettings* Vtl15CagUserInterface::analyzerSettingsScreen()
{
    // Taken before the screen is made, so the close request is connected once for each screen
    // object.
    const bool created = m_screens[ScreenType_AnalyzerSettings].isNull();
    auto* screen = singleScreen<Vtl15CwsAnalyzerSettings>(ScreenType_AnalyzerSettings);
    // The screen's Close asks the controller, which closes the sub-window first.
    if (created)
        connect(screen, &Vtl15CwsAnalyzerSettings::signalCloseRequested, this,
                &Vtl15CagUserInterface::closeAnalyzerSettingsScreen);
    return screen;
}

void Vtl15CagUserInterface::closeScreen(int type)
{
    if (m_screens[type].isNull())
        return;
    // The slot is tested again under the mutex, since it may have emptied between the first test
    // and the lock.
    QMutexLocker locker(&m_mutex);
    // Forgotten at once: a shortcut pressed before the deferred deletion runs must open a fresh
    // screen, not bring forward the one that is about to go.
    if (!m_screens[type].isNull())
        m_screens[type]->deleteLater();
    m_screens[type].clear();
}

void Vtl15CagUserInterface::closeAnalyzerSettingsScreen()
{
    if (m_screens[ScreenType_AnalyzerSettings].isNull())
        return;
    // The sub-window is found through the screen pointer, so it has to be closed before
    // closeScreen clears the slot. If closing it already emptied the slot, closeScreen simply
    // returns.
    if (QMdiSubWindow* window = subWindowOf(m_screens[ScreenType_AnalyzerSettings]))
        window->close();
    closeScreen(ScreenType_AnalyzerSettings);
}

// The type is checked before the array is read, so an out-of-range number gives null instead of a
// read past m_screens.
QWidget* Vtl15CagUserInterface::existingScreen(int type) const
{
    return isSingleScreenType(type) ? m_screens[type].data() : nullptr;
}

bool Vtl15CagUserInterface::isAnalyzerScreenOpen() const
{
    for (int type : AnalyzerScreenTypes) {
        if (!m_screens[type].isNull())
            return true;
    }
    return false;
}

Vtl15CagUserInterface::~Vtl15CagUserInterface()
{
    // Empty slots are skipped by closeScreen, so only the screens that exist are scheduled for
    // deletion. Plots and reports follow from their own lists.
    for (int type : ClosingOrder)
        closeScreen(type);
    closeAllPlotWindows();
    closeAllReportWindows();
}

Vtl15CwsMain* Vtl15CagUserInterface::mainWindow()
{
    if (m_mainWindow.isNull()) {
        QMutexLocker locker(&m_mutex);
        if (m_mainWindow.isNull()) {
            // Stored before the connections below, so a call back into mainWindow() from there
            // finds this window and does not build a second one.
            m_mainWindow = new Vtl15CwsMain();
            connect(m_mainWindow.data(), &Vtl15CwsMain::signalSubWindowChosen, this,
                    &Vtl15CagUserInterface::slotSubWindowChosen);
            // The window's commands open and close the screens through this controller.
            Vtl15IwsScreens::setInstalled(mainWindowScreens());
            Vtl15IwvLiveScreens::setInstalled(mainWindowScreens());
        }
    }
    return m_mainWindow.data();
}

QWidget* Vtl15CagUserInterface::dialogParent()
{
    return mainWindow();
}

void Vtl15CagUserInterface::finishStartup()
{
    // Pending events are handled while the splash is still up; it is hidden last, when the main
    // window already takes input.
    QCoreApplication::processEvents();
    mainWindow()->setEnabled(true);
    Vtl15CwsStartup::instance()->hide();
}

// Looked up at each call and never creates the main window; the result is null until mainWindow()
// has run, and callers have to test for it.
QMdiArea* Vtl15CagUserInterface::mdiArea() const
{
    return m_mainWindow ? m_mainWindow->findChild<QMdiArea*>(QString()) : nullptr;
}

// Finds only the widget a sub-window hosts directly, not one nested deeper inside a screen. The
// null test matters: a sub-window without a widget would otherwise match a null argument.
QMdiSubWindow* Vtl15CagUserInterface::subWindowOf(QWidget* widget) const
{
    QMdiArea* area = mdiArea();
    if (!area || !widget)
        return nullptr;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->widget() == widget)
            return window;
    }
    return nullptr;
}

QString Vtl15CagUserInterface::subWindowTitle(QMdiSubWindow* subWindow) const
{
    if (!subWindow || !subWindow->widget())
        return QString();
    // A plot screen is named after the plot window inside it, so its own window title is not used
    // here.
    if (auto* plot = qobject_cast<Vtl15CwsPlot*>(subWindow->widget()))
        return plot->plotWindow() ? plot->plotWindow()->windowTitle() : QString();
    return subWindow->widget()->windowTitle();
}

QMdiSubWindow* Vtl15CagUserInterface::addSubWindow(QWidget* widget)
{
    QMdiArea* area = mdiArea();
    if (!area)
        return nullptr;
    QMdiSubWindow* window = area->addSubWindow(widget, Qt::WindowFlags());
    // Lets eventFilter follow this screen's title changes and layout requests.
    widget->installEventFilter(this);
    // A screen can be deleted without its sub-window, as closeScreen does; this closes the frame
    // that would stay behind empty.
    connect(widget, &QObject::destroyed, window, &QWidget::close);
    window->setObjectName(widget->objectName());
    window->setAutoFillBackground(true);
    window->installEventFilter(&m_subWindowFilter);
    window->show();
    // A screen whose own size is larger than the area starts at the area's size.
    const QSize room = area->viewport()->size();
    // The least size is applied last and so wins over the area. With a window of 900x700, room for
    // 800x600 and a least size of 400x650, bounding gives 800x600 and expanding gives 800x650.
    if (!room.isEmpty() && !window->isMaximized())
        window->resize(window->size().boundedTo(room).expandedTo(leastSizeOf(window)));
    keepInsideArea(window);
    return window;
}

// The difference between the sub-window's and the screen's size is the frame and title. With a
// sub-window of 410x340 around a screen of 400x300 that is 10x40, so a layout needing 600x500 asks
// for at least 610x540.
QSize Vtl15CagUserInterface::leastSizeOf(const QMdiSubWindow* window)
{
    QSize least = window->minimumSizeHint();
    // A screen's form may give it a least size below what its layout needs in the language
    // shown: the layout's need counts, with the sub-window's frame and title around it.
    if (const QWidget* screen = window->widget())
        least = least.expandedTo(screen->minimumSizeHint() + (window->size() - screen->size()));
    return least;
}

void Vtl15CagUserInterface::keepInsideArea(QMdiSubWindow* window) const
{
    QMdiArea* area = mdiArea();
    if (!area || !window || window->isMaximized() || window->isMinimized())
        return;
    const QRect visible = area->viewport()->rect();
    if (visible.isEmpty())
        return;
    QRect geometry = window->geometry();
    // A window larger than the area keeps its title bar and left edge in view.
    geometry.moveRight(qMin(geometry.right(), visible.right()));
    geometry.moveBottom(qMin(geometry.bottom(), visible.bottom()));
    // Left and top are corrected after right and bottom, so they win when the window does not fit.
    // In a viewport 800 wide, a window 1000 wide at x 50 is first pulled to x -200 to bring its
    // right edge in, then put back to x 0.
    geometry.moveLeft(qMax(geometry.left(), visible.left()));
    geometry.moveTop(qMax(geometry.top(), visible.top()));
    if (geometry.topLeft() != window->pos())
        window->move(geometry.topLeft());
}

void Vtl15CagUserInterface::growToLeastSize(QMdiSubWindow* window) const
{
    QMdiArea* area = mdiArea();
    if (!area || !window || window->isMaximized() || window->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    const QSize size = window->size();
    // Only grows, never shrinks, and here the area wins over the least size, unlike in
    // addSubWindow. A window of 500x400 with a least size of 700x900 and room for 800x600 becomes
    // 700x600.
    const QSize wanted = size.expandedTo(leastSizeOf(window).boundedTo(room));
    if (wanted == size)
        return;
    window->resize(wanted);
    // Growing extends the right and bottom edges, which may now lie outside the visible part.
    keepInsideArea(window);
}

void Vtl15CagUserInterface::showScreen(int type, bool pinned)
{
    // Comes first because it creates the main window, which the screens need as parent and the
    // connection below as receiver.
    if (!mainWindow())
        return;
    QWidget* widget = nullptr;
    if (isSingleScreenType(type))
        widget = singleScreen(type);
    else if (type == ScreenType_Plot)
        widget = newPlotWindow(pinned);
    else if (type == ScreenType_Report)
        widget = newReportWindow();
    if (!widget)
        return;
    // The recording-settings screen switches the main window's analyzer actions while it talks
    // to the analyzer; one connection however often the screen is shown.
    if (type == ScreenType_RecordingSettings)
        connect(static_cast<Vtl15CwsRecordingSettings*>(widget),
                &Vtl15CwsRecordingSettings::enableAnalyzerActions, m_mainWindow.data(),
                &Vtl15CwsMain::slotEnableAnalyzerActions, Qt::UniqueConnection);
    // Only a single-instance screen can already have a sub-window; plots and reports are new at
    // this point. Installing the filter again does not double it, as Qt keeps one entry for each
    // filter object.
    if (QMdiSubWindow* existing = subWindowOf(widget)) {
        mdiArea()->setActiveSubWindow(existing);
        widget->installEventFilter(this);
        return;
    }
    // Without an MDI area the screen has no place to appear, so it is scheduled for deletion
    // instead of lingering unseen.
    if (!addSubWindow(widget))
        widget->deleteLater();
}

bool Vtl15CagUserInterface::isScreenOpen(int type) const
{
    if (isSingleScreenType(type))
        return !m_screens[type].isNull();
    if (type == ScreenType_Plot)
        return frontPlotWindow() != nullptr;
    return false;
}

// Names only the types in ActiveTypeOrder and plots. Any other active screen, such as the status
// screen or a report, gives ScreenType_None, as does having no active sub-window. The active
// widget is not null here, so an empty slot cannot match it.
int Vtl15CagUserInterface::activeScreenType() const
{
    QMdiArea* area = mdiArea();
    if (!area || !area->activeSubWindow() || !area->activeSubWindow()->widget())
        return ScreenType_None;
    const QWidget* widget = area->activeSubWindow()->widget();
    for (int type : ActiveTypeOrder) {
        if (widget == m_screens[type].data())
            return type;
    }
    return qobject_cast<const Vtl15CwsPlot*>(widget) ? ScreenType_Plot : ScreenType_None;
}

Vtl15CwsPlot* Vtl15CagUserInterface::newPlotWindow(bool pinned)
{
    // The mutex has to be recursive: mainWindow() takes it again if the window has yet to be made.
    QMutexLocker locker(&m_mutex);
    auto* plot = new Vtl15CwsPlot(mainWindow());
    if (pinned)
        plot->setPinned();
    // Put in front even when pinned; plotWindow and newShownPlot rely on this to find the plot
    // they have just asked for.
    m_plots.prepend(plot);
    // Takes the plot out of the list however it comes to be deleted.
    connect(plot, &QObject::destroyed, this, &Vtl15CagUserInterface::slotPlotDestroyed);
    if (plot->plotWindow())
        connect(plot->plotWindow(), &Vtl15CwiPlot::signalTitleChanged, mainWindow(),
                &Vtl15CwsMain::slotUpdateWindowMenu);
    return plot;
}

Vtl15CwsReport* Vtl15CagUserInterface::newReportWindow()
{
    QMutexLocker locker(&m_mutex);
    auto* report = new Vtl15CwsReport(mainWindow());
    m_reports.prepend(report);
    connect(report, &QObject::destroyed, this, &Vtl15CagUserInterface::slotReportDestroyed);
    connect(report, &Vtl15CwsReport::signalTitleChanged, mainWindow(),
            &Vtl15CwsMain::slotUpdateWindowMenu);
    return report;
}

Vtl15CwsPlot* Vtl15CagUserInterface::frontPlotWindow() const
{
    return frontScreen<Vtl15CwsPlot>(m_plots);
}

QList<Vtl15CwsPlot*> Vtl15CagUserInterface::plotScreens() const
{
    return liveScreens<Vtl15CwsPlot>(m_plots);
}

Vtl15CwsReport* Vtl15CagUserInterface::frontReportWindow() const
{
    return frontScreen<Vtl15CwsReport>(m_reports);
}

void Vtl15CagUserInterface::activatePlotWindow(Vtl15CwsPlot* plot)
{
    if (!plot)
        return;
    // A pinned plot keeps its place in the list and is only brought forward on screen. Any other
    // moves to the front, and so becomes the one plotWindow reuses next.
    if (!plot->isPinned()) {
        removeAll(m_plots, plot);
        m_plots.prepend(plot);
    }
    if (QMdiSubWindow* window = subWindowOf(plot))
        mdiArea()->setActiveSubWindow(window);
}

void Vtl15CagUserInterface::activateReportWindow(Vtl15CwsReport* report)
{
    if (!report)
        return;
    removeAll(m_reports, report);
    m_reports.prepend(report);
    if (QMdiSubWindow* window = subWindowOf(report))
        mdiArea()->setActiveSubWindow(window);
}

// Without newWindow the front plot is reused, pinned or not. The pinned flag can only set the pin;
// false does not release a plot pinned earlier.
Vtl15CwsPlot* Vtl15CagUserInterface::plotWindow(bool newWindow, bool pinned)
{
    if (!newWindow && frontPlotWindow()) {
        Vtl15CwsPlot* plot = frontPlotWindow();
        activatePlotWindow(plot);
        if (pinned)
            plot->setPinned();
        return plot;
    }
    showScreen(ScreenType_Plot, pinned);
    return frontPlotWindow();
}

Vtl15CwsPlot* Vtl15CagUserInterface::newShownPlot()
{
    showScreen(ScreenType_Plot, false);
    return frontPlotWindow();
}

// Reuses only the two front places, and only unpinned plots there. With the list P (pinned), Q,
// the second is Q and a new plot N becomes the first. With a single unpinned plot, that one is the
// first and the second is new.
QPair<Vtl15CwsPlot*, Vtl15CwsPlot*> Vtl15CagUserInterface::plotWindowPair(bool newWindows)
{
    Vtl15CwsPlot* first = nullptr;
    Vtl15CwsPlot* second = nullptr;
    if (newWindows) {
        first = newShownPlot();
        second = newShownPlot();
    } else {
        const QList<Vtl15CwsPlot*> plots = plotScreens();
        if (!plots.isEmpty() && !plots.at(0)->isPinned())
            first = plots.at(0);
        if (plots.size() >= 2 && !plots.at(1)->isPinned())
            second = plots.at(1);
        if (first && !second) {
            second = newShownPlot();
        } else if (!first) {
            first = newShownPlot();
            if (!second)
                second = newShownPlot();
        }
    }
    // The second is activated before the first so that the first ends up in front and active. Two
    // new plots A and B stand in the list as B, A; activating B and then A gives A, B, so the next
    // call without newWindows finds the same pair in the same roles.
    activatePlotWindow(second);
    activatePlotWindow(first);
    return qMakePair(first, second);
}

Vtl15CwsReport* Vtl15CagUserInterface::reportWindow(bool newWindow, bool centre, const QSize& size)
{
    // A reused report keeps its geometry: centre and size count only for a new one.
    if (!newWindow && frontReportWindow()) {
        Vtl15CwsReport* report = frontReportWindow();
        activateReportWindow(report);
        return report;
    }
    showScreen(ScreenType_Report, false);
    Vtl15CwsReport* report = frontReportWindow();
    if (!report)
        return nullptr;
    // A negative width or height, as in a default QSize, means no size was asked for.
    if (!centre && (size.width() < 0 || size.height() < 0))
        return report;
    QMdiArea* area = mdiArea();
    QMdiSubWindow* window = subWindowOf(report);
    if (!area || !window || window->isMaximized())
        return report;
    QRect geometry = window->geometry();
    // Set before centring, which depends on the size. A report of 600x400 centred in a viewport of
    // 800x600 gets its top left corner at 100, 100.
    if (size.width() >= 0 && size.height() >= 0)
        geometry.setSize(size);
    // The sub-window lives in the viewport's coordinates, not in the main window's.
    if (centre)
        geometry.moveCenter(area->viewport()->rect().center());
    window->setGeometry(geometry);
    // A size larger than the viewport would leave the title bar out of view after centring.
    keepInsideArea(window);
    return report;
}

Vtl15CwsReport* Vtl15CagUserInterface::showReportWindow(Vtl15IwiReport* window, bool centre,
                                                        const QSize& size)
{
    if (!window)
        return nullptr;
    // Asks for a new screen, so a report already shown is not replaced. The geometry is settled
    // before the report window is put in.
    Vtl15CwsReport* report = reportWindow(true, centre, size);
    if (report)
        report->setReport(window);
    return report;
}

void Vtl15CagUserInterface::closeAllPlotWindows()
{
    QMutexLocker locker(&m_mutex);
    // The deletion is deferred, so slotPlotDestroyed cannot change the list during this loop. When
    // it runs later the list has been cleared and it finds nothing to remove.
    for (const QPointer<QWidget>& plot : m_plots) {
        if (plot)
            plot->deleteLater();
    }
    m_plots.clear();
}

void Vtl15CagUserInterface::closeAllReportWindows()
{
    QMutexLocker locker(&m_mutex);
    for (const QPointer<QWidget>& report : m_reports) {
        if (report)
            report->deleteLater();
    }
    m_reports.clear();
}

// Watches the screens placed by addSubWindow. It never consumes the two events it reacts to, so
// the screen still handles them itself.
bool Vtl15CagUserInterface::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
        // After the screen's layout has taken the request: its least size is then known.
        if (QMdiSubWindow* window = subWindowOf(static_cast<QWidget*>(watched))) {
            // The sub-window may be gone when the timer fires; the guarded pointer is then null,
            // which growToLeastSize accepts.
            QPointer<QMdiSubWindow> grown(window);
            QTimer::singleShot(0, this, [this, grown] { growToLeastSize(grown); });
        }
        return false;
    }
    if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (QMdiSubWindow* window = subWindowOf(widget)) {
            window->setWindowTitle(widget->windowTitle());
            if (m_mainWindow)
                m_mainWindow->slotUpdateWindowMenu();
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Only forgets a plot, so that it is no longer offered for reuse; the screen itself is not deleted
// here. Other screen types are left as they are.
void Vtl15CagUserInterface::slotScreenClosed(Vtl15Iws* pScreen)
{
    if (qobject_cast<Vtl15CwsPlot*>(pScreen))
        removeAll(m_plots, pScreen);
}

void Vtl15CagUserInterface::slotScreenActivated(Vtl15Iws* pScreen)
{
    if (auto* plot = qobject_cast<Vtl15CwsPlot*>(pScreen))
        activatePlotWindow(plot);
}

// The object is already being destroyed, so it is compared by address only and must not be cast
// back to a plot.
void Vtl15CagUserInterface::slotPlotDestroyed(QObject* pObject)
{
    removeAll(m_plots, pObject);
}

void Vtl15CagUserInterface::slotReportDestroyed(QObject* pObject)
{
    removeAll(m_reports, pObject);
}

void Vtl15CagUserInterface::slotSubWindowChosen(QMdiSubWindow* subWindow)
{
    QMdiArea* area = mdiArea();
    // The pointer is looked up among the current sub-windows before it is used, so null or a
    // sub-window no longer in the area is ignored.
    if (!area || !area->subWindowList().contains(subWindow))
        return;
    // Plots and reports go through their own activation so that the most-recent order follows the
    // choice; other screens have no order to update.
    if (auto* plot = qobject_cast<Vtl15CwsPlot*>(subWindow->widget()))
        activatePlotWindow(plot);
    else if (auto* report = qobject_cast<Vtl15CwsReport*>(subWindow->widget()))
        activateReportWindow(report);
    else
        area->setActiveSubWindow(subWindow);
}

} // namespace Vtl15
