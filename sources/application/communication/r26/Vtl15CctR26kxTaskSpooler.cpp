/*
 * Builds the base spooler and the port settings handler on the same transport and processor, and
 * extends the base handler list with that handler.
 */
#include "Vtl15CctR26kxTaskSpooler.h"

namespace Vtl15 {

Vtl15CctR26kxTaskSpooler::Vtl15CctR26kxTaskSpooler(Vtl15Ict* transport,
                                                   Vtl15IetR26Processor* processor)
    : Vtl15CctR26TaskSpooler(transport, processor)
    , m_portSettings(transport, processor)
{
}

Vtl15CctR26kxTaskSpooler::~Vtl15CctR26kxTaskSpooler() = default;

QList<Vtl15IcgBase*> Vtl15CctR26kxTaskSpooler::handlers() const
{
    // m_portSettings is mutable so that this const method can hand out a non-const pointer to it.
    return Vtl15CctR26TaskSpooler::handlers() << &m_portSettings;
}

} // namespace Vtl15
