#pragma once

#include "Vtl15CcpR35.h"

namespace Vtl15 {

// The firmware upload of the R57 line over its USB serial link: the R35 upload, but the analyzer
// restarts differently after the update. The link is closed at once, the analyzer is left alone
// for kQuietSteps steps and then polled at most kCheckSteps times, each poll reopening the
// model's serial ports before asking for the identity.
class Vtl15CcpR57 : public Vtl15CcpR35
{
    Q_OBJECT

public:
    static constexpr int kQuietSteps = 1200;
    static constexpr int kCheckSteps = 720;

    // transport: the link the upload goes through; not owned.
    explicit Vtl15CcpR57(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR57() override;

    // Status_Ok once the analyzer answers, Status_Terminated when stopped, Status_NotReady when
    // it never answered.
    Status waitForFirmwareUpdateToFinish() override;
    // Reopens the serial ports of the model, then the R35 identity check.
    bool isFirmwareUpdateFinished() override;

protected:
    // One step of the wait; the calling thread sleeps (tests count instead).
    virtual void pause(int milliseconds);
};

} // namespace Vtl15
