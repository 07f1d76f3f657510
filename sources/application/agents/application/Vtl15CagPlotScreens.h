#pragma once

#include "Vtl15IwiPlotScreens.h"

namespace Vtl15 {

// The plot screens of the user-interface controller as the analysis views reach them. GUI
// thread.
class Vtl15CagPlotScreens final : public Vtl15IwiPlotScreens
{
public:
    Vtl15CwiPlot* plotWindow(bool newScreen) override;
    void showPlot(Vtl15CwiPlot* window) override;

    // Registers the program's one object.
    static void installForApplication();
};

} // namespace Vtl15
