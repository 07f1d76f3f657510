#pragma once

#include "Vtl15IctR26Storage.h"

namespace Vtl15 {

// The device store of the R26 and R26k: installs the models' links (USB serial so far); scanning,
// opening and forwarding are the family store's. The radio and card links join here as they
// come.
class Vtl15CctR26Storage : public Vtl15IctR26Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR26Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR26Storage() override;

    // The links, named with the store's module name.
    void installTransfers() override;
};

} // namespace Vtl15
