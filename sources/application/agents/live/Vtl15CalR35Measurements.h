#pragma once

#include "Vtl15Status.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmmR35Parameters;
class Vtl15CplMeasurementsData;
class Vtl15CpsGeneral;

// Fills the live measurements table (64 measures by 8 columns) from the latest parameters
// record of the R35 live data, by the mains system of the current point; the energies since the
// reference record are differences against it. GUI thread.
class Vtl15CalR35Measurements
{
public:
    virtual ~Vtl15CalR35Measurements() = default;
    // Status_ArgumentInvalid (table left cleared) for a mains type no method serves.
    virtual Status adapt(const Vtl15CmlR35& data);

private:
    struct Context;
    using Method = void (*)(const Context&);

    static void adaptSinglePhase(const Context& c);
    static void adaptSplitPhase(const Context& c);
    static void adaptWyeN(const Context& c);
    static void adaptThreeWire(const Context& c);
    static void phaseGroups(const Context& c, Wire wire, int column);
    static void neutralChannel(const Context& c);
    static void totals(const Context& c, bool threeWireCoefficients, bool voltageUnbalance,
                       bool currentUnbalance);
    static void quadrants(const Context& c);
};

} // namespace Vtl15
