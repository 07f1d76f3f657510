#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "GroupTDD.h"

namespace Vtl {

// Compares the TDD group.
class GroupTDDComparator final
    : public Vtl15::Vtl15CegcR35GroupComparator<GroupTDD, GroupTDDComparator>
{
};

} // namespace Vtl
