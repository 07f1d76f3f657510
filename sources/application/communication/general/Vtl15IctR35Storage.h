#pragma once

#include "Vtl15IctStorage.h"

namespace Vtl15 {

// Device-store base of the R35 protocol family (every model but R26, R26k and R26kx). A model's
// store creates its transports with the model name (modelName) in installTransfers and ends with
// installCommon.
class Vtl15IctR35Storage : public Vtl15IctStorage
{
    Q_OBJECT

public:
    explicit Vtl15IctR35Storage(Vtl15IcgMainModule* module);
    ~Vtl15IctR35Storage() override = default;

    // The model name of the store's main module ("OQT-R35"); the name given to its transports.
    QString modelName() const;
    // The module name of the store's main module; empty without one.
    QString moduleName() const;

protected:
    // The common part of installTransfers: logs each transport under the model name and connects
    // its scan signals.
    void installCommon();
};

} // namespace Vtl15
