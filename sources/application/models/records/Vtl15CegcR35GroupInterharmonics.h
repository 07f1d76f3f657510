#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupInterharmonics.h"

namespace Vtl15 {

// Compares interharmonics groups.
class Vtl15CegcR35GroupInterharmonics final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupInterharmonics,
                                         Vtl15CegcR35GroupInterharmonics>
{
};

} // namespace Vtl15
