/*
 * Answers two steps of the R35 harmonics adapter with fixed refusals, leaving the harmonics data
 * passed in unwritten.
 */
#include "Vtl15CalR18Harmonics.h"

namespace Vtl15 {

bool Vtl15CalR18Harmonics::isNeutralVoltageSupported() const
{
    return false;
}

Status Vtl15CalR18Harmonics::adaptPower(Vtl15CplHarmonicsData&, const Vtl15CmmR35Harmonics&,
                                        const Vtl15CmmR35PhaseValues&)
{
    return Status_NotSupported;
}

} // namespace Vtl15
