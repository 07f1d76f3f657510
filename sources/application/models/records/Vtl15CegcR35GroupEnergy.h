#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupEnergy.h"

namespace Vtl15 {

// Compares energy groups.
class Vtl15CegcR35GroupEnergy final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupEnergy, Vtl15CegcR35GroupEnergy>
{
};

} // namespace Vtl15
