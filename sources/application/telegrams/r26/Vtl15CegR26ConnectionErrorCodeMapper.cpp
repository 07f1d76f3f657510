/*
 * Looks up the Status for a refused R26 connection in a small constant table built on first use. A
 * status without a row is logged by name and reported as false, leaving the caller to choose the
 * result.
 */
#include "Vtl15CegR26ConnectionErrorCodeMapper.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Vtl15ItgR26::OperationStatus, Status>& connectionStatuses()
{
    using Row = QPair<Vtl15ItgR26::OperationStatus, Status>;
    static const Vtl15CmgMap<Vtl15ItgR26::OperationStatus, Status> kStatuses =
        Vtl15CmgMap<Vtl15ItgR26::OperationStatus, Status>()
        << Row(Vtl15ItgR26::OperationStatus_WrongParameter, Status_ArgumentInvalid)
        << Row(Vtl15ItgR26::OperationStatus_DeviceLocked, Status_Analyzer_Locked)
        << Row(Vtl15ItgR26::OperationStatus_AccessDenied, Status_Analyzer_AccessDenied)
        << Row(Vtl15ItgR26::OperationStatus_DeviceBusy_Medium, Status_Analyzer_DeviceBusy_Medium);
    return kStatuses;
}

} // namespace

Vtl15CegR26ConnectionErrorCodeMapper::~Vtl15CegR26ConnectionErrorCodeMapper() = default;

bool Vtl15CegR26ConnectionErrorCodeMapper::toStatus(Vtl15ItgR26::OperationStatus operationStatus,
                                                    Status& status)
{
    // Both calls return the same static map, so the iterator and the end it is compared with
    // belong together; returning the map by value would break this.
    const auto found = connectionStatuses().constFind(operationStatus);
    if (found == connectionStatuses().constEnd()) {
        // Without noquote, QDebug would put quotation marks around a QString.
        qWarning().noquote() << "invalid error code identifier:"
                             << operationStatusName(operationStatus);
        return false;
    }
    status = found.value();
    return true;
}

} // namespace Vtl15
