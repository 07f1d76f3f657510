#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R35b and R35m models: installs the models' links; scanning, opening
// and forwarding are the family store's. USB serial, card, radio, then the batch TCP link.
class Vtl15CctR35StorageExt : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR35StorageExt(Vtl15IcgMainModule* module);
    ~Vtl15CctR35StorageExt() override;

    // The four links, each named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
