#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl {

// The device store of the JMV-R91: installs the meter's USB serial link, then its card link;
// scanning, opening and forwarding are the family store's.
class Vtl15CctJmvR91Storage final : public Vtl15::Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctJmvR91Storage(Vtl15::Vtl15IcgMainModule* module);
    ~Vtl15CctJmvR91Storage() override;

    void installTransfers() override;
};

} // namespace Vtl
