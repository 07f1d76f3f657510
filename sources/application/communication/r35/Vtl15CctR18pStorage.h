#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the simulated R18p: its one link, to the analyzer simulator over TCP on
// this computer.
class Vtl15CctR18pStorage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR18pStorage(Vtl15IcgMainModule* module);
    ~Vtl15CctR18pStorage() override;

    void installTransfers() override;
};

} // namespace Vtl15
