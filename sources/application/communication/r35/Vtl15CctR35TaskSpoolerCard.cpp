#include "Vtl15CctR35TaskSpoolerCard.h"

#include "R35DriversLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CctR35TaskSpoolerCard::Vtl15CctR35TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(moduleName, std::make_unique<Vtl15CcfR35Card>(), parent)
{
}

Vtl15CctR35TaskSpoolerCard::Vtl15CctR35TaskSpoolerCard(const QString& moduleName,
                                                       std::unique_ptr<Vtl15CcfR35Card> files,
                                                       QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsR35Card>(moduleName), std::move(files),
                                 parent)
{
}

Vtl15CctR35TaskSpoolerCard::Vtl15CctR35TaskSpoolerCard(std::unique_ptr<Vtl15CcsR35Card> session,
                                                       std::unique_ptr<Vtl15CcfR35Card> files,
                                                       QObject* parent)
    : Vtl15IctTaskSpooler(parent)
    , m_session(std::move(session))
    , m_files(std::move(files))
{
    // The session measures the card through the files handler of this link.
    m_session->setFilesHandler(m_files.get());
}

QList<Vtl15IcgBase*> Vtl15CctR35TaskSpoolerCard::handlers() const
{
    return {m_session.get(), m_files.get(), &m_operations};
}

QSet<Vtl15Imo::Operation> Vtl15CctR35TaskSpoolerCard::supportedOperations() const
{
    return supportedByHandlers(handlers());
}

Status Vtl15CctR35TaskSpoolerCard::process(Vtl15Imo& operation)
{
    const QList<Vtl15IcgBase*> all = handlers();
    if (supportedByHandlers(all).contains(operation.type()))
        return processByFirstHandler(all, operation);
    // Named, not numbered: a live operation reaching a card is told by what it is.
    qWarning().noquote() << "operation not supported:" << Vtl15Imo::operationName(operation.type());
    operation.setStatus(Status_OperationInvalid);
    return Status_OperationInvalid;
}

void Vtl15CctR35TaskSpoolerCard::discard()
{
    qCDebug(lcCommunicationR35) << "Discarding TransferSpooler operation";
}

Vtl15IcsUsage* Vtl15CctR35TaskSpoolerCard::settingsController() const
{
    return m_session.get();
}

Vtl15IcfUsage* Vtl15CctR35TaskSpoolerCard::filesController() const
{
    return m_files.get();
}

} // namespace Vtl15
