#include "Vtl15CctR35TaskSpoolerCard.h"

#include "R35DriversLogging.h"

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
    return processByFirstHandler(handlers(), operation);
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
