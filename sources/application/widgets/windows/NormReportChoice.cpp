/*
 * Decides whether two norm report choices are the same by comparing all their members, so that a
 * difference in one input is enough to make them different choices.
 */
#include "NormReportChoice.h"

#include <cmath>

namespace Vtl15 {

namespace {

// NaN is unequal to itself under ==, so without the second test a choice with automatic load
// currents would differ from its own copy. NaN against NaN gives true, 5.0 against NaN gives
// false.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

bool NormReportChoice::operator==(const NormReportChoice& other) const
{
    // A member added to the struct has to be added here too, or choices differing only in it
    // compare equal.
    return timeRange == other.timeRange && timeShift == other.timeShift && archive == other.archive
        && normFileName == other.normFileName && norm == other.norm
        && excludeData == other.excludeData && harmonicsCount == other.harmonicsCount
        && lineVoltages == other.lineVoltages && rapidVoltageChanges == other.rapidVoltageChanges
        && tangentPhi == other.tangentPhi
        && sameNumber(shortCircuitCurrent, other.shortCircuitCurrent)
        && sameNumber(loadCurrentBasic, other.loadCurrentBasic)
        && sameNumber(loadCurrentAdditional, other.loadCurrentAdditional)
        && synchronousConnection == other.synchronousConnection
        && onlyPercentile95 == other.onlyPercentile95 && minMax == other.minMax
        && events == other.events && sameNumber(circuitBreakerRating, other.circuitBreakerRating)
        && sameNumber(deviceNominalCurrent, other.deviceNominalCurrent)
        && microinstallation == other.microinstallation && hvdc == other.hvdc;
}

} // namespace Vtl15
