#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the OQT-R64: installs the model's TCP links (GSM and Wi-Fi); scanning,
// opening and forwarding are the family store's. The links over card, USB serial and radio join
// them here as they come.
class Vtl15CctR64Storage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR64Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR64Storage() override;

    void installTransfers() override;
};

} // namespace Vtl15
