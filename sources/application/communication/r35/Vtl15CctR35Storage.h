#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R35 model: installs the model's links (USB serial, card, radio, then
// TCP through the firmware-choosing wrapper); scanning, opening and forwarding are the family
// store's.
class Vtl15CctR35Storage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR35Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR35Storage() override;

    // The USB serial, card, radio and TCP links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
