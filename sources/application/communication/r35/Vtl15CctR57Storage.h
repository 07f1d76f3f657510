#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R57 model: its USB serial link and its GSM link. The radio and card
// links join it as they come.
class Vtl15CctR57Storage final : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR57Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR57Storage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
