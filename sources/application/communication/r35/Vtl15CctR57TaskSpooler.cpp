#include "Vtl15CctR57TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR57TaskSpooler::Vtl15CctR57TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR57TaskSpooler::~Vtl15CctR57TaskSpooler() = default;

} // namespace Vtl15
