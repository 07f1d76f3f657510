#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"

namespace Vtl15 {

// Compares groups of two or four maxima.
class Vtl15CegcR35GroupMaxMultiple final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupMaxMultiple, Vtl15CegcR35GroupMaxMultiple>
{
};

} // namespace Vtl15
