/*
 * Extends the maximum group with a TDD parameter that takes part in copying and comparison.
 */
#include "GroupTDD.h"

namespace Vtl {

GroupTDD::GroupTDD()
    : Vtl15CmsR35GroupMax(Vtl15::Vtl15CmsR35Consts::GroupType_TDD)
{
}

GroupTDD::~GroupTDD() = default;

std::unique_ptr<Vtl15::Vtl15CmsR35GroupBase> GroupTDD::clone() const
{
    return std::make_unique<GroupTDD>(*this);
}

bool operator==(const GroupTDD& a, const GroupTDD& b)
{
    // A NaN parameter makes a group unequal even to its own clone.
    return static_cast<const Vtl15::Vtl15CmsR35GroupMax&>(a)
        == static_cast<const Vtl15::Vtl15CmsR35GroupMax&>(b)
        && a.m_tddParameter == b.m_tddParameter;
}

} // namespace Vtl
