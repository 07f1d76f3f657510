#pragma once

#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"

namespace Vtl15 {

// The USB-serial link of the HQZ-R57 model, as the R57 model's.
class Vtl15CmtcHQZR57CapabilitiesSerialUsb : public Vtl15CmtcR57CapabilitiesSerialUsb
{
};

} // namespace Vtl15
