/*
 * Sets the min-max kind, copies the group with its range and compares the base part ahead of that
 * range.
 */
#include "Vtl15CmsR35GroupMinMax.h"

namespace Vtl15 {

Vtl15CmsR35GroupMinMax::Vtl15CmsR35GroupMinMax()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_MinMax)
{
}

Vtl15CmsR35GroupMinMax::~Vtl15CmsR35GroupMinMax() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupMinMax::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupMinMax>(*this);
}

bool operator==(const Vtl15CmsR35GroupMinMax& a, const Vtl15CmsR35GroupMinMax& b)
{
    // The base casts keep this operator from calling itself.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_range == b.m_range;
}

} // namespace Vtl15
