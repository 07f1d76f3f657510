/*
 * Holds the registered plot screens as a single unowned pointer, null at first and replaced by
 * each setInstalled() call.
 */
#include "Vtl15IwiPlotScreens.h"

namespace Vtl15 {

namespace {

Vtl15IwiPlotScreens*& registered()
{
    static Vtl15IwiPlotScreens* object = nullptr;
    return object;
}

} // namespace

Vtl15IwiPlotScreens* Vtl15IwiPlotScreens::installed()
{
    return registered();
}

void Vtl15IwiPlotScreens::setInstalled(Vtl15IwiPlotScreens* screens)
{
    registered() = screens;
}

} // namespace Vtl15
