#include "Vtl15CsxEventCheckedCurrent.h"

namespace Vtl15 {
namespace {

// The attributes in threshold-position order.
constexpr Vtl15CsxEventCheckedFourThresholds::Names kNames{
    {"thresholdMinL1", "thresholdMaxL1", "thresholdMinN", "thresholdMaxN"}};

} // namespace

Vtl15CsxEventCheckedCurrent::Vtl15CsxEventCheckedCurrent(QDomElement* parent)
    : Vtl15CsxEventCheckedFourThresholds(kNames, parent)
{
}

} // namespace Vtl15
