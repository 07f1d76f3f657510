/*
 * Sets the RVC kind, copies the group and compares the base part and both thresholds.
 */
#include "Vtl15CmsR35GroupRVC.h"

namespace Vtl15 {

Vtl15CmsR35GroupRVC::Vtl15CmsR35GroupRVC()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_RVC)
{
}

Vtl15CmsR35GroupRVC::~Vtl15CmsR35GroupRVC() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupRVC::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupRVC>(*this);
}

bool operator==(const Vtl15CmsR35GroupRVC& a, const Vtl15CmsR35GroupRVC& b)
{
    // With a NaN threshold even a fresh clone is unequal to its source, because NaN == NaN is
    // false.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_firstValue == b.m_firstValue && a.m_secondValue == b.m_secondValue;
}

} // namespace Vtl15
