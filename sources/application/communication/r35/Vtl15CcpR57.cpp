#include "Vtl15CcpR57.h"

#include "R35DriversLogging.h"
#include "Vtl15IctSerialUsb.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>

namespace Vtl15 {

Vtl15CcpR57::Vtl15CcpR57(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpR35(transport, parent)
{
}

Vtl15CcpR57::~Vtl15CcpR57() = default;

void Vtl15CcpR57::pause(int milliseconds)
{
    QThread::msleep(ulong(milliseconds));
}

bool Vtl15CcpR57::isFirmwareUpdateFinished()
{
    // The analyzer's port goes away while it restarts: the link lists and opens the ports again.
    if (auto* usb = qobject_cast<Vtl15IctSerialUsb*>(transport()))
        usb->resetPorts();
    return Vtl15CcpR35::isFirmwareUpdateFinished();
}

Status Vtl15CcpR57::waitForFirmwareUpdateToFinish()
{
    transport()->close(true);
    const float steps = float(kQuietSteps + kCheckSteps);
    int i = 0;
    for (; i < kQuietSteps && !isTerminated(); ++i) {
        progress().setStageProgress(Vtl15CepProgressCommander::Stage_Update, float(i) / steps);
        pause(waitStepMs());
    }
    bool finished = false;
    for (; i < kQuietSteps + kCheckSteps && !isTerminated(); ++i) {
        progress().setStageProgress(Vtl15CepProgressCommander::Stage_Update, float(i) / steps);
        finished = isFirmwareUpdateFinished();
        if (finished)
            break;
        pause(waitStepMs());
    }
    if (isTerminated()) {
        qCDebug(lcCommunicationR35) << "Operation"
                                    << "waitForFirmwareUpdateToFinish"
                                    << "terminated";
        return Status_Terminated;
    }
    if (!finished) {
        qCDebug(lcCommunicationR35) << "Unable to finish firmware update procedure";
        return Status_NotReady;
    }
    progress().setStageProgress(Vtl15CepProgressCommander::Stage_Update, 1.0f);
    return Status_Ok;
}

} // namespace Vtl15
