#pragma once

#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"

namespace Vtl {

// The USB-serial link of the JMV-R91 meter: data collection only, no online work and no live
// wires.
class JmvR91CapabilitiesSerialUsb : public Vtl15::Vtl15CmtcR57CapabilitiesSerialUsb
{
public:
    bool allowsOnlineWork() const override { return false; }
    Vtl15::Wires liveWires(LiveModeVariant) const override { return {}; }
};

} // namespace Vtl
