#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupCurrent.h"

namespace Vtl15 {

// Compares the current group.
class Vtl15CegcR35GroupCurrent final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupCurrent, Vtl15CegcR35GroupCurrent>
{
};

} // namespace Vtl15
