#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupVoltage.h"

namespace Vtl15 {

// Compares the voltage group.
class Vtl15CegcR35GroupVoltage final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupVoltage, Vtl15CegcR35GroupVoltage>
{
};

} // namespace Vtl15
