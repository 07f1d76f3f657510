/*
 * Supplies the parts the model spoolers share. A derived process can pass its handler list to
 * processByFirstHandler, and supportedOperations can pass the same list to supportedByHandlers, so
 * that what is announced matches what is run.
 */
#include "Vtl15IctTaskSpooler.h"

#include "LinksLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IctTaskSpooler::Vtl15IctTaskSpooler(QObject* parent)
    : QObject(parent)
{
}

void Vtl15IctTaskSpooler::discard()
{
    qCDebug(lcCommunicationLinks) << "Discarding TransferSpooler operation";
}

Vtl15IclUsage* Vtl15IctTaskSpooler::liveController() const
{
    return nullptr;
}

// With this default, the device store closes a freshly opened link again and reports
// Status_NotFound, so a spooler used for connections must override it.
Vtl15IcsUsage* Vtl15IctTaskSpooler::settingsController() const
{
    return nullptr;
}

Vtl15IcfUsage* Vtl15IctTaskSpooler::filesController() const
{
    return nullptr;
}

QSet<Vtl15Imo::Operation>
Vtl15IctTaskSpooler::supportedByHandlers(const QList<Vtl15IcgBase*>& handlers)
{
    QSet<Vtl15Imo::Operation> kinds;
    for (const Vtl15IcgBase* handler : handlers) {
        // Null entries are skipped here and in processByFirstHandler, so a list may contain
        // handlers that were not created.
        if (handler)
            kinds.unite(handler->supportedOperations());
    }
    return kinds;
}

Status Vtl15IctTaskSpooler::processByFirstHandler(const QList<Vtl15IcgBase*>& handlers,
                                                  Vtl15Imo& operation)
{
    const Vtl15Imo::Operation kind = operation.type();
    for (Vtl15IcgBase* handler : handlers) {
        // Asked afresh each time: a handler's set may depend on the analyzer's firmware.
        if (handler && handler->supportedOperations().contains(kind))
            return handler->execute(operation);
    }
    qWarning() << "operation not supported:" << int(kind);
    // No handler has run at this point, so the status is stored here.
    operation.setStatus(Status_OperationInvalid);
    return Status_OperationInvalid;
}

} // namespace Vtl15
