#include "Vtl15Icp.h"

#include "Vtl15CegMutexTryLocker.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15Icp::Vtl15Icp(Vtl15Ict* transport, QObject* parent)
    : QObject(parent)
    , m_transport(transport)
{
}

Status Vtl15Icp::upload(const Vtl15Imd& descriptor, const QString& source)
{
    const Vtl15CegMutexTryLocker locker(operationMutex());
    if (!locker.isLocked())
        return Status_Busy;
    begin();
    Status result = Status_OperationError;
    try {
        result = uploadData(descriptor, source);
    } catch (...) {
        qWarning() << "unable to upload - exception";
    }
    end();
    return result;
}

} // namespace Vtl15
