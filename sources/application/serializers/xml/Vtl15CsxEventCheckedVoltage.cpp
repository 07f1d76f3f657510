#include "Vtl15CsxEventCheckedVoltage.h"

namespace Vtl15 {
namespace {

// The attributes in threshold-position order.
constexpr Vtl15CsxEventCheckedFourThresholds::Names kNames{
    {"thresholdMinMinL1N", "thresholdMinL1N", "thresholdMaxL1N", "thresholdMaxNPE"}};

} // namespace

Vtl15CsxEventCheckedVoltage::Vtl15CsxEventCheckedVoltage(QDomElement* parent)
    : Vtl15CsxEventCheckedFourThresholds(kNames, parent)
{
}

} // namespace Vtl15
