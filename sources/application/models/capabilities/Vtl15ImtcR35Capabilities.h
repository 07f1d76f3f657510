#pragma once

#include "Vtl15ImtcCapabilities.h"

namespace Vtl15 {

// Base of the R35-family links: the family's live wires (the neutral everywhere but the phasor)
// and a three-character access code.
class Vtl15ImtcR35Capabilities : public Vtl15ImtcCapabilities
{
public:
    static constexpr int kAccessCodeLength = 3;

    Wires liveWires(LiveModeVariant variant) const override;
    int accessCodeLength() const override { return kAccessCodeLength; }
};

} // namespace Vtl15
