/*
 * Passes the link and the processor on as they come; a null processor reaches the template
 * unchanged.
 */
#include "Vtl15CctHQZR57TaskSpooler.h"

namespace Vtl15 {

Vtl15CctHQZR57TaskSpooler::Vtl15CctHQZR57TaskSpooler(Vtl15Ict* transport,
                                                     Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctHQZR57TaskSpooler::~Vtl15CctHQZR57TaskSpooler() = default;

} // namespace Vtl15
