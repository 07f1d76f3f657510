#pragma once

#include "Vtl15ImtcCapabilities.h"

namespace Vtl15 {

// Base of the R18-family links: the family's live wires (no interharmonics), 41 harmonics and a
// three-character access code.
class Vtl15ImtcR18Capabilities : public Vtl15ImtcCapabilities
{
public:
    static constexpr int kLiveHarmonicsCount = 41;
    static constexpr int kAccessCodeLength = 3;

    Wires liveWires(LiveModeVariant variant) const override;
    int liveHarmonicsCount() const override { return kLiveHarmonicsCount; }
    int accessCodeLength() const override { return kAccessCodeLength; }
};

} // namespace Vtl15
