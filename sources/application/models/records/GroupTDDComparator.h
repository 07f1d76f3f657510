#pragma once

#include "GroupTDD.h"
#include "Vtl15CegcR35GroupComparator.h"

namespace Vtl {

// Compares the TDD group.
class GroupTDDComparator final
    : public Vtl15::Vtl15CegcR35GroupComparator<GroupTDD, GroupTDDComparator>
{
};

} // namespace Vtl
