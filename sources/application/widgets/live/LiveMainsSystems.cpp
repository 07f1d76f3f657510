/*
 * Classifies mains-type codes with a range check and a table lookup, keeping no state.
 */
#include "LiveMainsSystems.h"

#include <algorithm>
#include <array>

namespace Vtl15 {

namespace LiveMainsSystems {

namespace {

constexpr uchar kFirstMainsType = 1;
constexpr uchar kLastMainsType = 12;
constexpr std::array<uchar, 5> kPhaseVoltageTypes{{1, 2, 3, 8, 10}};

} // namespace

bool isKnownMainsType(uchar mainsType)
{
    return mainsType >= kFirstMainsType && mainsType <= kLastMainsType;
}

bool hasPhaseVoltages(uchar mainsType)
{
    // Codes outside the known range are not in the table either, so they need no check of their
    // own.
    return std::find(kPhaseVoltageTypes.begin(), kPhaseVoltageTypes.end(), mainsType)
        != kPhaseVoltageTypes.end();
}

} // namespace LiveMainsSystems

} // namespace Vtl15
