#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupTransients.h"

namespace Vtl15 {

// Compares the transients group.
class Vtl15CegcR35GroupTransients final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupTransients, Vtl15CegcR35GroupTransients>
{
};

} // namespace Vtl15
