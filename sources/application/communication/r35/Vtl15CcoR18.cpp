/*
 * Refuses each operation with a warning and Status_ArgumentInvalid and reports an empty set of
 * supported kinds, so the transport and processor it is given are dropped.
 */
#include "Vtl15CcoR18.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CcoR18::Vtl15CcoR18(Vtl15Ict*, Vtl15IetR35Processor*, QObject* parent)
    : Vtl15Ico(parent)
{
}

Vtl15CcoR18::~Vtl15CcoR18() = default;

QSet<Vtl15Imo::Operation> Vtl15CcoR18::supportedOperations() const
{
    return {};
}

Status Vtl15CcoR18::process(Vtl15Imo& operation)
{
    qWarning() << "invalid operation:" << int(operation.type())
               << "status:" << statusToString(Status_ArgumentInvalid);
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
