#pragma once

#include "Vtl15IwvPlotScreens.h"

namespace Vtl15 {

class Vtl15CwsPlot;

// The user-interface controller's side of the plot screens the analysis views ask
// for: each request goes to the controller's instance, which opens, reuses and lists the MDI
// sub-windows. Registered when the controller creates the analysis screen. GUI thread.
class PlotScreenWindows final : public Vtl15IwvPlotScreens
{
public:
    PlotScreen plotScreen(bool newWindow) override;
    QPair<PlotScreen, PlotScreen> plotScreenPair(bool newWindows) override;
    int plotScreenCount() const override;
    QList<Vtl15CwiPlot*> plotWindows() const override;
    void setLocationText(Vtl15CwiPlot* window, const QString& text) override;
    void showPlotScreen(Vtl15CwiPlot* window) override;

    // The one instance, registered as the installed implementation.
    static void install();

private:
    static PlotScreen entry(Vtl15CwsPlot* screen, const QList<Vtl15CwsPlot*>& before);
    static Vtl15CwsPlot* screenOf(Vtl15CwiPlot* window);
};

} // namespace Vtl15
