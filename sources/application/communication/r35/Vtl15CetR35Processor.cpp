#include "Vtl15CetR35Processor.h"

#include "R35DriversLogging.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15CetR35Processor::process(Vtl15ItgR35* telegram)
{
    const Status sent = Vtl15CagTaskCommanderTransfer::transmit(telegram, true);
    if (sent != Status_Ok) {
        // A failed link is told once, by the operation's caller.
        qCDebug(lcCommunicationR35)
            << "unable to process telegram. status:" << statusToString(sent);
        return sent;
    }
    if (telegram->errorCode() != Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok) {
        qWarning().noquote() << "error code:"
                             << Vtl15CmtR35ProtocolConsts::errorCodeName(telegram->errorCode());
        return Status_OperationError;
    }
    return Status_Ok;
}

Vtl15CetR35Processor* Vtl15CetR35Processor::standard()
{
    static Vtl15CetR35Processor processor;
    return &processor;
}

} // namespace Vtl15
