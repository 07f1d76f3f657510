#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Tells a simulator link which R35 telegrams to keep from the simulator: skipped telegrams are
// acknowledged without being sent. Only reads are ever skipped: a write reaches the simulator,
// which takes it or refuses it, so a write is never reported done that was not. A telegram is
// judged by its identifier and its operation (read 0, write 1), as its header gives them.
// Stateless; safe from any thread.
class Vtl15ItoSimulatorTelegramChecker
{
public:
    static constexpr quint32 kOperationRead = 0;
    static constexpr quint32 kOperationWrite = 1;

    virtual ~Vtl15ItoSimulatorTelegramChecker() = default;

    virtual bool isSkipped(quint32 identifier, quint32 operation) const = 0;

protected:
    // The simulators' table: the reads the analyzer simulator is spared (the GSM alarm list, SIM
    // settings, calibration, accessories, installation correctness, data removal, packets, the
    // GSM status and every identifier the protocol does not define); every write goes out.
    static bool isSkippedBySimulator(quint32 identifier, quint32 operation);
};

} // namespace Vtl15
