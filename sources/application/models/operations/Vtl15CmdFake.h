#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// The descriptor of an analyzer that is only listed, never linked: the registered-analyzer
// database's entries and the simulated analyzers added at start-up. Name, serial number and
// module; board, firmware and path are empty (not null) texts and the medium is undefined, so it
// is never valid and no link opens with it. Adds nothing to the descriptor.
class Vtl15CmdFake : public Vtl15Imd
{
    Q_OBJECT

public:
    Vtl15CmdFake(const QString& name, const QString& serial, const QString& module);
    Vtl15CmdFake(const Vtl15CmdFake& other) = default;
    Vtl15CmdFake& operator=(const Vtl15CmdFake& other) = default;
    ~Vtl15CmdFake() override = default;
};

} // namespace Vtl15
