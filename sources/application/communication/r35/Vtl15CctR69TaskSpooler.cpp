#include "Vtl15CctR69TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR69TaskSpooler::Vtl15CctR69TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR69TaskSpooler::~Vtl15CctR69TaskSpooler() = default;

} // namespace Vtl15
