#pragma once

#include "Vtl15ImdSerial.h"

namespace Vtl15 {

// The RS-232 descriptor of an R26kx analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR26kxSerial : public Vtl15ImdSerial
{
    Q_OBJECT

public:
    Vtl15CmdR26kxSerial() = default;
    using Vtl15ImdSerial::Vtl15ImdSerial;
    Vtl15CmdR26kxSerial(const Vtl15CmdR26kxSerial& other) = default;
    Vtl15CmdR26kxSerial& operator=(const Vtl15CmdR26kxSerial& other) = default;
    ~Vtl15CmdR26kxSerial() override = default;
};

} // namespace Vtl15
