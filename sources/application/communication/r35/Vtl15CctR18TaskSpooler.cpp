/*
 * Forwards the link and the processor to the template that holds the four handlers.
 */
#include "Vtl15CctR18TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR18TaskSpooler::Vtl15CctR18TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR18TaskSpooler::~Vtl15CctR18TaskSpooler() = default;

} // namespace Vtl15
