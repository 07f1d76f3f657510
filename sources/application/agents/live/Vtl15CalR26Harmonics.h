#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;
class Vtl15CmmR26LiveModeHarmonics;
class Vtl15CplHarmonicsData;

// Turns the per-wire harmonics records of the R26 data cluster into the live harmonics data of
// the mains wires whose tab is active: DC and orders 1 to 50 of voltage and current (absolute and
// in percent of the RMS value and of the fundamental), THD and K factor, or the harmonics powers,
// and the angles between voltage and current with their cosines, by the tab's table mode. L1 to
// L3 are cleared first. A vector the record lacks, and a percentage over a zero or missing
// reference, stay no value. GUI thread.
class Vtl15CalR26Harmonics
{
public:
    virtual ~Vtl15CalR26Harmonics() = default;
    // Status_ArgumentInvalid at the first tab with an unknown table mode; the wires handled
    // before it keep their new values.
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);

private:
    static void adaptVoltage(const Vtl15CmmR26LiveModeHarmonics& record,
                             Vtl15CplHarmonicsData& data);
    static void adaptCurrent(const Vtl15CmmR26LiveModeHarmonics& record,
                             Vtl15CplHarmonicsData& data);
    static void adaptPower(const Vtl15CmmR26LiveModeHarmonics& record, Vtl15CplHarmonicsData& data);
    static void adaptAngles(const Vtl15CmmR26LiveModeHarmonics& record,
                            Vtl15CplHarmonicsData& data);
};

} // namespace Vtl15
