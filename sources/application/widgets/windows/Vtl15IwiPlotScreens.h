#pragma once

namespace Vtl15 {

class Vtl15CwiPlot;

// What the analysis views ask of the plot screens, which sit above them: the plot window of a
// plot screen to fill, and bringing that screen to the front once the plot is in it. The
// user-interface controller's side registers its implementation at start-up. GUI thread.
class Vtl15IwiPlotScreens
{
public:
    virtual ~Vtl15IwiPlotScreens() = default;

    // The window of a new plot screen, or with newScreen false of the front one when there is
    // one; null when no screen could be made.
    virtual Vtl15CwiPlot* plotWindow(bool newScreen) = 0;
    // Shows and activates the screen of the window.
    virtual void showPlot(Vtl15CwiPlot* window) = 0;

    // The program's plot screens; null until registered (no plot is then opened).
    static Vtl15IwiPlotScreens* installed();
    static void setInstalled(Vtl15IwiPlotScreens* screens);
};

} // namespace Vtl15
