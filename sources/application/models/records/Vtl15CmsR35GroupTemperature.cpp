/*
 * Sets the temperature kind, copies the concrete class for holders of a base pointer and compares
 * base part and thresholds.
 */
#include "Vtl15CmsR35GroupTemperature.h"

namespace Vtl15 {

Vtl15CmsR35GroupTemperature::Vtl15CmsR35GroupTemperature()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Temperature)
{
}

Vtl15CmsR35GroupTemperature::~Vtl15CmsR35GroupTemperature() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupTemperature::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupTemperature>(*this);
}

bool operator==(const Vtl15CmsR35GroupTemperature& a, const Vtl15CmsR35GroupTemperature& b)
{
    // The && stops at the first difference, so equal thresholds cannot outweigh unequal base
    // parts.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_thresholds == b.m_thresholds;
}

} // namespace Vtl15
