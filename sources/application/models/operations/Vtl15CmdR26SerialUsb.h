#pragma once

#include "Vtl15ImdSerialUsb.h"

namespace Vtl15 {

// The USB-serial descriptor of an R26-family analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR26SerialUsb : public Vtl15ImdSerialUsb
{
    Q_OBJECT

public:
    Vtl15CmdR26SerialUsb() = default;
    using Vtl15ImdSerialUsb::Vtl15ImdSerialUsb;
    Vtl15CmdR26SerialUsb(const Vtl15CmdR26SerialUsb& other) = default;
    Vtl15CmdR26SerialUsb& operator=(const Vtl15CmdR26SerialUsb& other) = default;
    ~Vtl15CmdR26SerialUsb() override = default;
};

} // namespace Vtl15
