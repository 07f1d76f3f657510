#pragma once

#include "Vtl15ItoSimulatorTelegramChecker.h"

namespace Vtl15 {

// The telegram checker of the R69p simulator link (the simulators' common table).
class Vtl15CtoR69pSimulatorTelegramChecker final : public Vtl15ItoSimulatorTelegramChecker
{
public:
    bool isSkipped(quint32 identifier, quint32 operation) const override
    {
        return isSkippedBySimulator(identifier, operation);
    }
};

} // namespace Vtl15
