#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupMax.h"

namespace Vtl15 {

// Compares maximum groups.
class Vtl15CegcR35GroupMax final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupMax, Vtl15CegcR35GroupMax>
{
};

} // namespace Vtl15
