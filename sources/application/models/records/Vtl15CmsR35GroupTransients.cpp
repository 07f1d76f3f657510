/*
 * Sets the transients kind, copies the group and compares its base part and five fields.
 */
#include "Vtl15CmsR35GroupTransients.h"

#include "Vtl15CegcR35Float.h"

namespace Vtl15 {

Vtl15CmsR35GroupTransients::Vtl15CmsR35GroupTransients()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Transients)
{
}

Vtl15CmsR35GroupTransients::~Vtl15CmsR35GroupTransients() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupTransients::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupTransients>(*this);
}

bool operator==(const Vtl15CmsR35GroupTransients& a, const Vtl15CmsR35GroupTransients& b)
{
    // Only the threshold is a float and goes through isEqual(), which lets two unset thresholds
    // match; the four integer fields can use plain equality because they have no NaN.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_samplingFrequency == b.m_samplingFrequency
        && a.m_detectionMethod == b.m_detectionMethod
        && Vtl15CegcR35Float::isEqual(a.m_threshold, b.m_threshold)
        && a.m_periodBefore == b.m_periodBefore && a.m_periodAfter == b.m_periodAfter;
}

} // namespace Vtl15
