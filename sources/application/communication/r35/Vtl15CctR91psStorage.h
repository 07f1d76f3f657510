#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl {

// The device store of the DVX-R91-PS: installs the meter's USB serial link, then its card link;
// scanning, opening and forwarding are the family store's.
class Vtl15CctR91psStorage final : public Vtl15::Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR91psStorage(Vtl15::Vtl15IcgMainModule* module);
    ~Vtl15CctR91psStorage() override;

    void installTransfers() override;
};

} // namespace Vtl
