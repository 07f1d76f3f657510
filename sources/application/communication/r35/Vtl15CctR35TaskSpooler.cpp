#include "Vtl15CctR35TaskSpooler.h"

#include "Vtl15Ict.h"

namespace Vtl15 {

Vtl15CctR35TaskSpooler::Vtl15CctR35TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : m_live(processor)
    , m_session(transport ? transport->name() : QString(), processor)
    , m_files(processor)
    , m_operations(transport, processor)
{
    // The four handlers serve fixed sets of operations: each kind goes to the first that
    // serves it, found here once instead of rebuilding the sets for every task and every ask.
    for (Vtl15IcgBase* handler : handlers()) {
        for (const Vtl15Imo::Operation kind : handler->supportedOperations()) {
            if (!m_handlerOf.contains(kind))
                m_handlerOf.insert(kind, handler);
        }
    }
    for (auto it = m_handlerOf.cbegin(); it != m_handlerOf.cend(); ++it)
        m_supported.insert(it.key());
}

Vtl15CctR35TaskSpooler::~Vtl15CctR35TaskSpooler() = default;

QList<Vtl15IcgBase*> Vtl15CctR35TaskSpooler::handlers() const
{
    return {&m_live, &m_session, &m_files, &m_operations};
}

QSet<Vtl15Imo::Operation> Vtl15CctR35TaskSpooler::supportedOperations() const
{
    return m_supported;
}

Status Vtl15CctR35TaskSpooler::process(Vtl15Imo& operation)
{
    Vtl15IcgBase* const handler = m_handlerOf.value(operation.type());
    if (!handler)
        return processByFirstHandler({}, operation);
    return handler->execute(operation);
}

Vtl15IclUsage* Vtl15CctR35TaskSpooler::liveController() const
{
    return &m_live;
}

Vtl15IcsUsage* Vtl15CctR35TaskSpooler::settingsController() const
{
    return &m_session;
}

Vtl15IcfUsage* Vtl15CctR35TaskSpooler::filesController() const
{
    return &m_files;
}

} // namespace Vtl15
