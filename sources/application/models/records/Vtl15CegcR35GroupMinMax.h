#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupMinMax.h"

namespace Vtl15 {

// Compares minimum/maximum groups.
class Vtl15CegcR35GroupMinMax final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupMinMax, Vtl15CegcR35GroupMinMax>
{
};

} // namespace Vtl15
