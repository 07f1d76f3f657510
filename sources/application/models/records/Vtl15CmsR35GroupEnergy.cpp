/*
 * Gives the energy group its kind, its copy through the base interface and an equality that reads
 * the thresholds only once the base parts match.
 */
#include "Vtl15CmsR35GroupEnergy.h"

namespace Vtl15 {

Vtl15CmsR35GroupEnergy::Vtl15CmsR35GroupEnergy()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Energy)
{
}

Vtl15CmsR35GroupEnergy::~Vtl15CmsR35GroupEnergy() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupEnergy::clone() const
{
    // Constructing the concrete class carries the thresholds along with the base part.
    return std::make_unique<Vtl15CmsR35GroupEnergy>(*this);
}

bool operator==(const Vtl15CmsR35GroupEnergy& a, const Vtl15CmsR35GroupEnergy& b)
{
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_thresholds == b.m_thresholds;
}

} // namespace Vtl15
