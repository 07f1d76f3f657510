#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"

namespace Vtl15 {

// Compares groups of two or four value ranges.
class Vtl15CegcR35GroupMinMaxMultiple final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupMinMaxMultiple,
                                         Vtl15CegcR35GroupMinMaxMultiple>
{
};

} // namespace Vtl15
