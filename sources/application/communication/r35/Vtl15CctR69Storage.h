#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R69 model: its USB serial link, its GSM and Wi-Fi links. The radio and
// card links join it as they come.
class Vtl15CctR69Storage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR69Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR69Storage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
