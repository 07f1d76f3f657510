#include "Vtl15IcgBase.h"

#include "LinksLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IcgBase::Vtl15IcgBase(QObject* parent)
    : QObject(parent)
{
}

void Vtl15IcgBase::setDiscarded(bool discarded)
{
    m_discarded.store(discarded);
}

Status Vtl15IcgBase::execute(Vtl15Imo& operation)
{
    setDiscarded(false);
    Status result = Status_OperationError;
    try {
        result = process(operation);
    } catch (...) {
        qWarning() << "unable to process operation - exception:"
                   << Vtl15Imo::operationName(operation.type());
    }
    if (isDiscarded()) {
        qCDebug(lcCommunicationLinks)
            << "Operation discarded:" << Vtl15Imo::operationName(operation.type());
        result = Status_Dequeued;
    }
    setDiscarded(false);
    operation.setStatus(result);
    return result;
}

} // namespace Vtl15
