#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CwiPlot;

// What the analysis views ask of the user-interface controller above them for their plots: plot
// screens to fill (reused or opened, each holding one plot window), the plot windows of every
// open plot screen, and the location text and the showing of a plot screen. The controller registers its implementation at start-up.
// GUI thread.
class Vtl15IwvPlotScreens
{
public:
    // A plot screen's window and whether the screen was opened for this request (a reused one
    // is already connected to whoever opened it).
    struct PlotScreen
    {
        Vtl15CwiPlot* window = nullptr;
        bool opened = false;
    };

    virtual ~Vtl15IwvPlotScreens() = default;

    // A new plot screen, or the current one reused when one exists and no new one is asked for.
    virtual PlotScreen plotScreen(bool newWindow) = 0;
    // Two new plot screens, or the two most recent reusable ones, opened as needed.
    virtual QPair<PlotScreen, PlotScreen> plotScreenPair(bool newWindows) = 0;
    virtual int plotScreenCount() const = 0;
    // The windows of the plot screens that still exist, the most recent first.
    virtual QList<Vtl15CwiPlot*> plotWindows() const = 0;
    // Gives the plot screen of the window its location text.
    virtual void setLocationText(Vtl15CwiPlot* window, const QString& text) = 0;
    // Shows and activates the plot screen of the window.
    virtual void showPlotScreen(Vtl15CwiPlot* window) = 0;

    // The registered implementation; null until one is registered.
    static Vtl15IwvPlotScreens* installed();
    static void setInstalled(Vtl15IwvPlotScreens* screens);
};

} // namespace Vtl15
