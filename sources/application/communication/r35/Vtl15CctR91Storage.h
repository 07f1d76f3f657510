#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl {

// The device store of the DVX-R91: installs the meter's USB serial link, then its card link;
// scanning, opening and forwarding are the family store's.
class Vtl15CctR91Storage final : public Vtl15::Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR91Storage(Vtl15::Vtl15IcgMainModule* module);
    ~Vtl15CctR91Storage() override;

    void installTransfers() override;
};

} // namespace Vtl
