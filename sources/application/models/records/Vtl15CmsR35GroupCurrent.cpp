/*
 * Fixes the kind GroupType_Current at construction, copies the group through the base interface
 * and compares the base part before the two ranges.
 */
#include "Vtl15CmsR35GroupCurrent.h"

namespace Vtl15 {

Vtl15CmsR35GroupCurrent::Vtl15CmsR35GroupCurrent()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Current)
{
}

Vtl15CmsR35GroupCurrent::~Vtl15CmsR35GroupCurrent() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupCurrent::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupCurrent>(*this);
}

bool operator==(const Vtl15CmsR35GroupCurrent& a, const Vtl15CmsR35GroupCurrent& b)
{
    // The casts select the base class's operator; without them this one would call itself.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_range == b.m_range && a.m_secondRange == b.m_secondRange;
}

} // namespace Vtl15
