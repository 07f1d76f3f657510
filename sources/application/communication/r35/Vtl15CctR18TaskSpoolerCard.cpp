/*
 * Routes each card operation to the first of three handlers that serves its kind and refuses a
 * kind that none serves. The advertised set and the routing both start from the same handler list,
 * so a handler added there takes part in both.
 */
#include "Vtl15CctR18TaskSpoolerCard.h"

#include "R35DriversLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CctR18TaskSpoolerCard::Vtl15CctR18TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15IctTaskSpooler(parent)
    , m_session(moduleName)
{
    // The session measures the card through the files handler of this link.
    m_session.setFilesHandler(&m_files);
}

Vtl15CctR18TaskSpoolerCard::~Vtl15CctR18TaskSpoolerCard() = default;

QSet<Vtl15Imo::Operation> Vtl15CctR18TaskSpoolerCard::supportedOperations() const
{
    return supportedByHandlers(handlers());
}

Status Vtl15CctR18TaskSpoolerCard::process(Vtl15Imo& operation)
{
    // One list feeds both the check and the dispatch, so an operation that passes the check has a
    // handler waiting.
    const QList<Vtl15IcgBase*> all = handlers();
    if (supportedByHandlers(all).contains(operation.type()))
        return processByFirstHandler(all, operation);
    qWarning().noquote() << "operation not supported:" << Vtl15Imo::operationName(operation.type())
                         << "status:" << statusToString(Status_OperationInvalid);
    // The refusal is stored as well as returned, so code that later looks only at the operation
    // sees it too.
    operation.setStatus(Status_OperationInvalid);
    return Status_OperationInvalid;
}

void Vtl15CctR18TaskSpoolerCard::discard()
{
    // Only logs: the handlers are not told, so nothing is stopped from here.
    qCDebug(lcCommunicationR35) << "Discarding TransferSpooler operation";
}

} // namespace Vtl15
