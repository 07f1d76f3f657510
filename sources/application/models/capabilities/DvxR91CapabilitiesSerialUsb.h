#pragma once

#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"

namespace Vtl {

// The USB-serial link of the DVX-R91 meters (DVX-R91-PS too): data collection only, no online
// work and no live wires.
class DvxR91CapabilitiesSerialUsb : public Vtl15::Vtl15CmtcR57CapabilitiesSerialUsb
{
public:
    bool allowsOnlineWork() const override { return false; }
    Vtl15::Wires liveWires(LiveModeVariant) const override { return {}; }
};

} // namespace Vtl
