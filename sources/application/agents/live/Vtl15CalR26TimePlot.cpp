/*
 * Adds one point per call to the plot of each wire that the mains type of the current point has,
 * taking both values from the cluster's shared values.
 */
#include "Vtl15CalR26TimePlot.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

// Kinds of the shared values.
constexpr int kVoltageKind = 1;
constexpr int kCurrentKind = 5;

} // namespace

Status Vtl15CalR26TimePlot::adapt(const Vtl15CclR26DataCluster& cluster)
{
    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    const bool withCurrents = Vtl15CalR35::isCurrentMeasured(general);
    Vtl15CplTimePlot& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
    for (Wire wire : Vtl15CalR35::wires(general.mainsType())) {
        // Without current measurement the pair still gets a current, as no value, so voltage and
        // current histories stay equally long.
        const float current =
            withCurrents ? cluster.shared().value(wire, kCurrentKind) : invalidFloat();
        model.data(wire).append(cluster.shared().value(wire, kVoltageKind), current);
    }
    return Status_Ok;
}

} // namespace Vtl15
