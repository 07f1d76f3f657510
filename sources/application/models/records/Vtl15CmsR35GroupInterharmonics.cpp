/*
 * Sets the interharmonics kind, copies the concrete class behind a base pointer and compares base
 * part and thresholds.
 */
#include "Vtl15CmsR35GroupInterharmonics.h"

namespace Vtl15 {

Vtl15CmsR35GroupInterharmonics::Vtl15CmsR35GroupInterharmonics()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Interharmonics)
{
}

Vtl15CmsR35GroupInterharmonics::~Vtl15CmsR35GroupInterharmonics() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupInterharmonics::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupInterharmonics>(*this);
}

bool operator==(const Vtl15CmsR35GroupInterharmonics& a, const Vtl15CmsR35GroupInterharmonics& b)
{
    // Casting both sides to the base is needed to avoid endless recursion into this operator.
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_thresholds == b.m_thresholds;
}

} // namespace Vtl15
