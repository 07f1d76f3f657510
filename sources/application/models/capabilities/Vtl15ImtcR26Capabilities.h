#pragma once

#include "Vtl15ImtcCapabilities.h"

namespace Vtl15 {

// Base of the R26-family links: the family's live wires (the neutral only in measurements, no
// interharmonics tab) and a three-character access code.
class Vtl15ImtcR26Capabilities : public Vtl15ImtcCapabilities
{
public:
    static constexpr int kAccessCodeLength = 3;

    Wires liveWires(LiveModeVariant variant) const override;
    int accessCodeLength() const override { return kAccessCodeLength; }
};

} // namespace Vtl15
