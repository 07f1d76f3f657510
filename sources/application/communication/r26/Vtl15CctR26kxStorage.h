#pragma once

#include "Vtl15IctR26Storage.h"

namespace Vtl15 {

// The device store of the R26kx: installs the model's links (USB serial, RS-232 and TCP so far); scanning,
// opening and forwarding are the family store's. The radio, RS-232, TCP and card links join here
// in that order as they come.
class Vtl15CctR26kxStorage : public Vtl15IctR26Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxStorage(Vtl15IcgMainModule* module);
    ~Vtl15CctR26kxStorage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
