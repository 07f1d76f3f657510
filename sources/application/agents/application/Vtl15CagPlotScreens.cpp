/*
 * Forwards the analysis views' plot requests to the one user-interface controller, through an
 * object that installForApplication registers and that lives until the process ends.
 */
#include "Vtl15CagPlotScreens.h"

#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsPlot.h"

namespace Vtl15 {

Vtl15CwiPlot* Vtl15CagPlotScreens::plotWindow(bool newScreen)
{
    Vtl15CwsPlot* screen = Vtl15CagUserInterface::instance()->plotWindow(newScreen, false);
    return screen ? screen->plotWindow() : nullptr;
}

void Vtl15CagPlotScreens::showPlot(Vtl15CwiPlot* window)
{
    if (!window)
        return;
    // A window whose direct parent is no plot screen is ignored.
    auto* screen = qobject_cast<Vtl15CwsPlot*>(window->parentWidget());
    if (!screen)
        return;
    screen->show();
    Vtl15CagUserInterface::instance()->activatePlotWindow(screen);
}

void Vtl15CagPlotScreens::installForApplication()
{
    static Vtl15CagPlotScreens screens;
    setInstalled(&screens);
}

} // namespace Vtl15
