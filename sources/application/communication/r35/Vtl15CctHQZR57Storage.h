#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the HQZ-R57: installs the model's TCP links (GSM); scanning,
// opening and forwarding are the family store's. The links over card, USB serial and radio join
// them here as they come.
class Vtl15CctHQZR57Storage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctHQZR57Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctHQZR57Storage() override;

    void installTransfers() override;
};

} // namespace Vtl15
