#pragma once

#include "Vtl15Ico.h"

namespace Vtl15 {

// The other-operations handler of an R35-family card read as a drive: ends mass-storage mode by
// suspending the analyzer's USB storage device. Runs on the transfer commander's thread.
class Vtl15CcoR35Card : public Vtl15Ico
{
    Q_OBJECT

public:
    using Vtl15Ico::Vtl15Ico;
    ~Vtl15CcoR35Card() override = default;

    // The mass-storage exit only.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Status process(Vtl15Imo& operation) override;
    // The present unit becomes empty (the drive goes away), then the device at the operation's
    // mount path is suspended: Status_OperationError when that fails.
    Status massStorageExit(Vtl15Imo& operation);
};

} // namespace Vtl15
