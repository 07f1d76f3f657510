#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CplMeasurementsData.h"
#include "Vtl15Mains.h"
#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmmR35Parameters;
class Vtl15CpsGeneral;

// Fills the live measurements table (64 measures by 8 columns) from the latest parameters
// record of the R35 live data, by the mains system of the current point; the energies since the
// reference record are differences against it. Stateless; GUI thread. A QObject only so that its
// texts are translated in its own context.
class Vtl15CalR35Measurements : public QObject
{
    Q_OBJECT

public:
    Vtl15CalR35Measurements() = default;
    ~Vtl15CalR35Measurements() override = default;

    // Status_ArgumentInvalid (table left cleared) for a mains type no method serves.
    virtual Status adapt(const Vtl15CmlR35& data);

private:
    struct Context;
    using Method = Status (Vtl15CalR35Measurements::*)(Vtl15CplMeasurementsData&,
                                                       const Vtl15CmlR35&);
    using Columns = Vtl15CmgMap<Wire, Vtl15CplMeasurementsData::Phase>;

    // The methods of the mains types; each always gives Status_Ok.
    Status adaptSinglePhase(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data);
    Status adaptSplitPhase(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data);
    Status adaptThreePhaseFourWire(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data);
    Status adaptThreePhaseThreeWire(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data);
    Status adaptDelta(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data);

    // quiet: without the warning of a mains type without phase wires (given once already).
    static Context contextOf(Vtl15CplMeasurementsData& table, const Vtl15CmlR35& data,
                             bool quiet = false);
    static void phaseGroups(const Context& c, Wire wire, int column);
    static void neutralChannel(const Context& c);
    static void totals(const Context& c, bool threeWireCoefficients, bool voltageUnbalance,
                       bool currentUnbalance);
    static void quadrants(const Context& c);

    // The method of each mains type the family measures.
    static const Vtl15CmgMap<Mains, Method> s_operationToMethod;
    // The phase column of a wire, and its column between phases (L1-L2, L2-L3, L3-L1).
    static const Columns s_wireToPhase;
    static const Columns s_wireToPhaseToPhase;
};

} // namespace Vtl15
