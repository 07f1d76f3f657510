/*
 * Sets the voltage kind, copies the group and compares the base part, the thresholds and the extra
 * threshold.
 */
#include "Vtl15CmsR35GroupVoltage.h"

#include "Vtl15CegcR35Float.h"

namespace Vtl15 {

Vtl15CmsR35GroupVoltage::Vtl15CmsR35GroupVoltage()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Voltage)
{
}

Vtl15CmsR35GroupVoltage::~Vtl15CmsR35GroupVoltage() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupVoltage::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupVoltage>(*this);
}

bool operator==(const Vtl15CmsR35GroupVoltage& a, const Vtl15CmsR35GroupVoltage& b)
{
    // The extra threshold is a bare float held outside the thresholds class, so it needs its own
    // isEqual() call to make two NaN values match.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_thresholds == b.m_thresholds
        && Vtl15CegcR35Float::isEqual(a.m_extraThreshold, b.m_extraThreshold);
}

} // namespace Vtl15
