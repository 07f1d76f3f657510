/*
 * Passes requests for plot screens to the user-interface controller and translates between its
 * screens and the plot windows the callers know. Opening compares the controller's list from
 * before the request with the screen it returns, to tell a new screen from a reused one. Calls on
 * a given window first search the current list for its screen, so no mapping is stored here that
 * could become outdated.
 */
#include "PlotScreenWindows.h"

#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsPlot.h"

namespace Vtl15 {

// With a list of A before the request, a returned B is marked as opened and a returned A is not. A
// null screen gives the default entry, without a look at the list.
Vtl15IwvPlotScreens::PlotScreen PlotScreenWindows::entry(Vtl15CwsPlot* screen,
                                                         const QList<Vtl15CwsPlot*>& before)
{
    PlotScreen result;
    if (!screen)
        return result;
    result.window = screen->plotWindow();
    result.opened = !before.contains(screen);
    return result;
}

Vtl15CwsPlot* PlotScreenWindows::screenOf(Vtl15CwiPlot* window)
{
    if (!window)
        return nullptr;
    for (Vtl15CwsPlot* screen : Vtl15CagUserInterface::instance()->plotScreens()) {
        if (screen->plotWindow() == window)
            return screen;
    }
    // A window whose screen has gone ends here too; it was only compared by address, not accessed.
    return nullptr;
}

Vtl15IwvPlotScreens::PlotScreen PlotScreenWindows::plotScreen(bool newWindow)
{
    Vtl15CagUserInterface* controller = Vtl15CagUserInterface::instance();
    // The list has to be copied before the request: afterwards it could already hold the new
    // screen, which would then pass for a reused one.
    const QList<Vtl15CwsPlot*> before = controller->plotScreens();
    return entry(controller->plotWindow(newWindow, false), before);
}

QPair<Vtl15IwvPlotScreens::PlotScreen, Vtl15IwvPlotScreens::PlotScreen>
PlotScreenWindows::plotScreenPair(bool newWindows)
{
    Vtl15CagUserInterface* controller = Vtl15CagUserInterface::instance();
    // One copy serves both halves, so if A was open and the pair is A and B, only B counts as
    // opened.
    const QList<Vtl15CwsPlot*> before = controller->plotScreens();
    const QPair<Vtl15CwsPlot*, Vtl15CwsPlot*> pair = controller->plotWindowPair(newWindows);
    return qMakePair(entry(pair.first, before), entry(pair.second, before));
}

int PlotScreenWindows::plotScreenCount() const
{
    // Counts screens without a plot window too, so it can exceed the length of the window list
    // below.
    return Vtl15CagUserInterface::instance()->plotScreens().size();
}

QList<Vtl15CwiPlot*> PlotScreenWindows::plotWindows() const
{
    QList<Vtl15CwiPlot*> windows;
    for (Vtl15CwsPlot* screen : Vtl15CagUserInterface::instance()->plotScreens()) {
        if (screen->plotWindow())
            windows.append(screen->plotWindow());
    }
    return windows;
}

void PlotScreenWindows::setLocationText(Vtl15CwiPlot* window, const QString& text)
{
    if (Vtl15CwsPlot* screen = screenOf(window))
        screen->setPlotText(text);
}

void PlotScreenWindows::showPlotScreen(Vtl15CwiPlot* window)
{
    if (Vtl15CwsPlot* screen = screenOf(window))
        screen->show();
}

void PlotScreenWindows::install()
{
    // The static object lives until the process ends, so the registered pointer stays valid, and a
    // repeated call registers the same object.
    static PlotScreenWindows screens;
    Vtl15IwvPlotScreens::setInstalled(&screens);
}

} // namespace Vtl15
