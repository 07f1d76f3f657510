#pragma once

#include "Vtl15CctR69Storage.h"

namespace Vtl15 {

// The device store of the R82 model: the R69 store with the R82's own links (its USB serial
// link, its GSM and Wi-Fi links; the radio and card links join it as they come).
class Vtl15CctR82Storage final : public Vtl15CctR69Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR82Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR82Storage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
