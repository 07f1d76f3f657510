#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupHarmonics.h"

namespace Vtl15 {

// Compares harmonics groups.
class Vtl15CegcR35GroupHarmonics final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupHarmonics, Vtl15CegcR35GroupHarmonics>
{
};

} // namespace Vtl15
