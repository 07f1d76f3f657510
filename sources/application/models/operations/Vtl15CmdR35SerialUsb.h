#pragma once

#include "Vtl15ImdSerialUsb.h"

namespace Vtl15 {

// The USB-serial descriptor of an R35-family analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR35SerialUsb : public Vtl15ImdSerialUsb
{
    Q_OBJECT

public:
    Vtl15CmdR35SerialUsb() = default;
    using Vtl15ImdSerialUsb::Vtl15ImdSerialUsb;
    Vtl15CmdR35SerialUsb(const Vtl15CmdR35SerialUsb& other) = default;
    Vtl15CmdR35SerialUsb& operator=(const Vtl15CmdR35SerialUsb& other) = default;
    ~Vtl15CmdR35SerialUsb() override = default;
};

} // namespace Vtl15
