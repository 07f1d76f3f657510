#pragma once

#include "Vtl15ImdSerialWireless.h"

namespace Vtl15 {

// The radio descriptor of an R26-family analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR26SerialWireless : public Vtl15ImdSerialWireless
{
    Q_OBJECT

public:
    Vtl15CmdR26SerialWireless() = default;
    using Vtl15ImdSerialWireless::Vtl15ImdSerialWireless;
    Vtl15CmdR26SerialWireless(const Vtl15CmdR26SerialWireless& other) = default;
    Vtl15CmdR26SerialWireless& operator=(const Vtl15CmdR26SerialWireless& other) = default;
    ~Vtl15CmdR26SerialWireless() override = default;
};

} // namespace Vtl15
