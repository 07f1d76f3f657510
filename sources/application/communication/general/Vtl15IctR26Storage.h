#pragma once

#include "Vtl15IctStorage.h"

namespace Vtl15 {

// Device-store base of the R26 family (R26, R26k, R26kx): behaves as the R35 store base; its log
// lines name the family, whatever the model.
class Vtl15IctR26Storage : public Vtl15IctStorage
{
    Q_OBJECT

public:
    static constexpr const char* kFamilyLogName = "OQT-R26";

    explicit Vtl15IctR26Storage(Vtl15IcgMainModule* module);
    ~Vtl15IctR26Storage() override = default;

    // The model name of the store's main module; the name given to its transports.
    QString modelName() const;
    QString moduleName() const;

protected:
    // The common part of installTransfers: logs each transport as "OQT-R26" and connects its scan
    // signals.
    void installCommon();
};

} // namespace Vtl15
