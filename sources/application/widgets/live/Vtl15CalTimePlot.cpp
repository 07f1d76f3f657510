/*
 * Each accessor asks the live model again with the current wire, so nothing is cached when the
 * wire changes.
 */
#include "Vtl15CalTimePlot.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

Vtl15CplTimePlotUser& Vtl15CalTimePlot::user() const
{
    return liveModel().timePlot().user(wire());
}

const Vtl15CplTimePlotData& Vtl15CalTimePlot::series() const
{
    return liveModel().timePlot().data(wire());
}

Vtl15CplCurvesUser& Vtl15CalTimePlot::curvesUser() const
{
    return user();
}

} // namespace Vtl15
