#include "Vtl15CctR26TaskSpoolerCard.h"

#include "Vtl15IcsR26SessionLinks.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CctR26TaskSpoolerCard::Vtl15CctR26TaskSpoolerCard(const QString& moduleName,
                                                       std::shared_ptr<const Vtl15IefCardUnit> unit,
                                                       QObject* parent)
    : Vtl15IctTaskSpooler(parent)
    , m_files(std::move(unit))
    , m_session(moduleName, nullptr, &m_files)
{
    linkDocuments();
}

void Vtl15CctR26TaskSpoolerCard::linkDocuments() const
{
    if (m_documentsLinked)
        return;
    if (Vtl15IcsR26SessionLinks* links = Vtl15IcsR26SessionLinks::installed()) {
        m_session.setDocuments(links->documents(m_session.moduleName()));
        m_documentsLinked = true;
    }
}

QList<Vtl15IcgBase*> Vtl15CctR26TaskSpoolerCard::handlers() const
{
    return {&m_session, &m_files};
}

QSet<Vtl15Imo::Operation> Vtl15CctR26TaskSpoolerCard::supportedOperations() const
{
    return supportedByHandlers(handlers());
}

Status Vtl15CctR26TaskSpoolerCard::process(Vtl15Imo& operation)
{
    // The card link, and with it this spooler, is built when the model modules are installed,
    // before the application core installs the session links.
    linkDocuments();
    const QList<Vtl15IcgBase*> all = handlers();
    if (supportedByHandlers(all).contains(operation.type()))
        return processByFirstHandler(all, operation);
    // A card serves no live mode: the refusal names the kind, not its number.
    qWarning().noquote() << "operation not supported:" << Vtl15Imo::operationName(operation.type());
    operation.setStatus(Status_OperationInvalid);
    return Status_OperationInvalid;
}

Vtl15IcsUsage* Vtl15CctR26TaskSpoolerCard::settingsController() const
{
    linkDocuments();
    return &m_session;
}

Vtl15IcfUsage* Vtl15CctR26TaskSpoolerCard::filesController() const
{
    return &m_files;
}

} // namespace Vtl15
