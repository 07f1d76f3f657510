#pragma once

#include "Vtl15CcpR35.h"

namespace Vtl15 {

// The firmware upload of the R57 line over its USB serial link: the R35 upload, but the analyzer
// restarts as a new port, so the wait closes the link, leaves the analyzer alone for ten minutes
// and then reopens the model's port before each identity check, for at most six minutes more.
// Threads as the R35 upload.
class Vtl15CcpR57 : public Vtl15CcpR35
{
    Q_OBJECT

public:
    // The silent steps after the trigger and the checks that follow, in steps of the wait step.
    static constexpr int kQuietStepsR57 = 1200;
    static constexpr int kCheckStepsR57 = 720;

    // transport: the link the upload goes through (an R57-line USB serial link for the reopening
    // step); not owned.
    explicit Vtl15CcpR57(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR57() override;

    // Status_Terminated when asked to stop, Status_NotReady when no check succeeded.
    Status waitForFirmwareUpdateToFinish() override;
    // The port reopened, then the identity request answered.
    bool isFirmwareUpdateFinished() override;
};

} // namespace Vtl15
