/*
 * Serves the telegram links by offering each operation to the live handler, the session and the
 * file handler in turn. Both the announced operations and the dispatch use handlers(), so a
 * subclass that overrides it changes the two together.
 */
#include "Vtl15CctR26TaskSpooler.h"

#include "Vtl15IcsR26SessionLinks.h"
#include "Vtl15Ict.h"

namespace Vtl15 {

Vtl15CctR26TaskSpooler::Vtl15CctR26TaskSpooler(Vtl15Ict* transport, Vtl15IetR26Processor* processor)
    : m_live(processor)
    , m_session(transport ? transport->name() : QString(), nullptr, nullptr, processor)
    , m_files(processor)
{
    // Set here and not in the initializer list, because the log is declared after the session and
    // does not exist yet when the session is built.
    m_session.setRecordingLog(&m_log);
    linkDocuments();
}

void Vtl15CctR26TaskSpooler::linkDocuments()
{
    if (m_documentsLinked)
        return;
    // The flag is set only when links are found, so an early call leaves the next operation to try
    // again.
    if (Vtl15IcsR26SessionLinks* links = Vtl15IcsR26SessionLinks::installed()) {
        m_session.setDocuments(links->documents(m_session.moduleName()));
        m_documentsLinked = true;
    }
}

Vtl15CctR26TaskSpooler::~Vtl15CctR26TaskSpooler() = default;

QList<Vtl15IcgBase*> Vtl15CctR26TaskSpooler::handlers() const
{
    return {&m_live, &m_session, &m_files};
}

QSet<Vtl15Imo::Operation> Vtl15CctR26TaskSpooler::supportedOperations() const
{
    return supportedByHandlers(handlers());
}

Status Vtl15CctR26TaskSpooler::process(Vtl15Imo& operation)
{
    // The model modules, and with them their spoolers, may be installed before the application
    // core installs the session links.
    linkDocuments();
    return processByFirstHandler(handlers(), operation);
}

Vtl15IclUsage* Vtl15CctR26TaskSpooler::liveController() const
{
    return &m_live;
}

Vtl15IcsUsage* Vtl15CctR26TaskSpooler::settingsController() const
{
    return &m_session;
}

Vtl15IcfUsage* Vtl15CctR26TaskSpooler::filesController() const
{
    return &m_files;
}

} // namespace Vtl15
