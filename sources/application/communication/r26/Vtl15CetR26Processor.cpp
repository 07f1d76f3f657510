/*
 * Sends a telegram and folds two results into one status: whether the transfer worked and whether
 * the analyzer carried out the operation.
 */
#include "Vtl15CetR26Processor.h"

#include "R26DriversLogging.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15ItgR26.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15CetR26Processor::process(Vtl15ItgR26* telegram)
{
    const Status sent = Vtl15CagTaskCommanderTransfer::transmit(telegram, true);
    if (sent != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(sent);
        return sent;
    }
    // Checked only after a successful transmit, as the value comes from the answer. A delivered
    // telegram can still report a failed operation.
    if (telegram->operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok) {
        qWarning().noquote() << "operation status:"
                             << operationStatusName(telegram->operationStatusValue());
        return Status_OperationError;
    }
    return Status_Ok;
}

Vtl15CetR26Processor* Vtl15CetR26Processor::standard()
{
    // Built on the first call; C++ makes this initialization thread-safe.
    static Vtl15CetR26Processor processor;
    return &processor;
}

} // namespace Vtl15
