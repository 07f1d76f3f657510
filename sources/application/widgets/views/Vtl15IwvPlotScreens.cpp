/*
 * Holds the one registered plot-screen implementation; the pointer is only borrowed, and a later
 * registration replaces it.
 */
#include "Vtl15IwvPlotScreens.h"

namespace Vtl15 {

namespace {

Vtl15IwvPlotScreens*& registered()
{
    static Vtl15IwvPlotScreens* screens = nullptr;
    return screens;
}

} // namespace

Vtl15IwvPlotScreens* Vtl15IwvPlotScreens::installed()
{
    return registered();
}

void Vtl15IwvPlotScreens::setInstalled(Vtl15IwvPlotScreens* screens)
{
    registered() = screens;
}

} // namespace Vtl15
