#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R18 model: its USB serial link and its card link.
class Vtl15CctR18Storage final : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR18Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR18Storage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
