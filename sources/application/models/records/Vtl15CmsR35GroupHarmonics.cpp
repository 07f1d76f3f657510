/*
 * Sets the harmonics kind and supplies the copy and the equality that the concrete class needs
 * beyond its base.
 */
#include "Vtl15CmsR35GroupHarmonics.h"

namespace Vtl15 {

Vtl15CmsR35GroupHarmonics::Vtl15CmsR35GroupHarmonics()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Harmonics)
{
}

Vtl15CmsR35GroupHarmonics::~Vtl15CmsR35GroupHarmonics() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupHarmonics::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupHarmonics>(*this);
}

bool operator==(const Vtl15CmsR35GroupHarmonics& a, const Vtl15CmsR35GroupHarmonics& b)
{
    // The base parts are compared first; when they differ the thresholds are not read.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_thresholds == b.m_thresholds;
}

} // namespace Vtl15
