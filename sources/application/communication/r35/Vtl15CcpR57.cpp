#include "Vtl15CcpR57.h"

#include "R35DriversLogging.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15IctR57SerialUsb.h"

#include <QtCore/QThread>

namespace Vtl15 {

namespace {

using Stage = Vtl15CepProgressCommander;

} // namespace

Vtl15CcpR57::Vtl15CcpR57(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpR35(transport, parent)
{
}

Vtl15CcpR57::~Vtl15CcpR57() = default;

bool Vtl15CcpR57::isFirmwareUpdateFinished()
{
    if (auto* usb = qobject_cast<Vtl15IctR57SerialUsb*>(transport()))
        usb->reopenPort();
    return Vtl15CcpR35::isFirmwareUpdateFinished();
}

Status Vtl15CcpR57::waitForFirmwareUpdateToFinish()
{
    transport()->close(true);
    const float steps = float(kQuietStepsR57 + kCheckStepsR57);
    int i = 0;
    for (; i < kQuietStepsR57 && !isTerminated(); ++i) {
        progress().setStageProgress(Stage::Stage_Update, float(i) / steps);
        QThread::msleep(ulong(waitStepMs()));
    }
    bool finished = false;
    for (; i < kQuietStepsR57 + kCheckStepsR57 && !isTerminated(); ++i) {
        progress().setStageProgress(Stage::Stage_Update, float(i) / steps);
        finished = isFirmwareUpdateFinished();
        if (finished)
            break;
        QThread::msleep(ulong(waitStepMs()));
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
    progress().setStageProgress(Stage::Stage_Update, 1.0f);
    return Status_Ok;
}

} // namespace Vtl15
