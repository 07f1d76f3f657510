/*
 * Extends the maximum group with a time value that takes part in copying and comparison.
 */
#include "GroupMaxTime.h"

namespace Vtl {

GroupMaxTime::GroupMaxTime()
    : Vtl15CmsR35GroupMax(Vtl15::Vtl15CmsR35Consts::GroupType_MaxTime)
{
}

GroupMaxTime::~GroupMaxTime() = default;

std::unique_ptr<Vtl15::Vtl15CmsR35GroupBase> GroupMaxTime::clone() const
{
    return std::make_unique<GroupMaxTime>(*this);
}

bool operator==(const GroupMaxTime& a, const GroupMaxTime& b)
{
    // The casts select the base group's equality; without them this operator would call itself
    // endlessly.
    return static_cast<const Vtl15::Vtl15CmsR35GroupMax&>(a)
        == static_cast<const Vtl15::Vtl15CmsR35GroupMax&>(b)
        && a.m_time == b.m_time;
}

} // namespace Vtl
