#pragma once

#include "GroupMaxTime.h"
#include "Vtl15CegcR35GroupComparator.h"

namespace Vtl {

// Compares the waveshape (maximum and time) group.
class GroupMaxTimeComparator final
    : public Vtl15::Vtl15CegcR35GroupComparator<GroupMaxTime, GroupMaxTimeComparator>
{
};

} // namespace Vtl
