/*
 * Adds one point per wire to the live time-plot history on each call of adapt(), taking voltages
 * through the overridable voltage() and currents straight from the record.
 */
#include "Vtl15CalR35TimePlot.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

constexpr int kVoltage = 0;
constexpr int kCurrent = 1;

} // namespace

float Vtl15CalR35TimePlot::voltage(const Vtl15CmmR35TimePlot& record, Wire wire) const
{
    return record.value(wire, kVoltage);
}

Status Vtl15CalR35TimePlot::adapt(const Vtl15CmlR35& data)
{
    static const QList<Wire> kWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    const bool withCurrents =
        Vtl15CalR35::isCurrentMeasured(Vtl15CalR35::currentPointSettings().general());
    Vtl15CplTimePlot& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
    for (Wire wire : kWires) {
        // An invalid current stands in when currents aren't measured, so each voltage is still
        // appended as a full pair.
        const float current = withCurrents ? data.timePlot().value(wire, kCurrent) : invalidFloat();
        model.data(wire).append(voltage(data.timePlot(), wire), current);
    }
    return Status_Ok;
}

} // namespace Vtl15
