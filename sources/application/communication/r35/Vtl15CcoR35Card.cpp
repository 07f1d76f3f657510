#include "Vtl15CcoR35Card.h"

#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CesUsbStorageSuspender.h"
#include "Vtl15CmotMassStorageExit.h"

#include <QtCore/QDebug>

namespace Vtl15 {

QSet<Vtl15Imo::Operation> Vtl15CcoR35Card::supportedOperations() const
{
    static const QSet<Vtl15Imo::Operation> operations{Vtl15Imo::Operation_MassStorageExit};
    return operations;
}

Status Vtl15CcoR35Card::process(Vtl15Imo& operation)
{
    if (operation.type() == Vtl15Imo::Operation_MassStorageExit)
        return massStorageExit(operation);
    qWarning() << "invalid operation:" << int(operation.type())
               << "status:" << statusToString(Status_ArgumentInvalid);
    return Status_ArgumentInvalid;
}

Status Vtl15CcoR35Card::massStorageExit(Vtl15Imo& operation)
{
    const auto* exitDrive = dynamic_cast<const Vtl15CmotMassStorageExit*>(&operation);
    if (exitDrive == nullptr) {
        qWarning() << "invalid argument type"
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
    if (Vtl15CesUsbStorageSuspender::suspend(exitDrive->mountPath()))
        return Status_Ok;
    qWarning() << "unable to suspend device at mount path:" << exitDrive->mountPath()
               << "status:" << statusToString(Status_OperationError);
    return Status_OperationError;
}

} // namespace Vtl15
