#include "Vtl15CctR64TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR64TaskSpooler::Vtl15CctR64TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR64TaskSpooler::~Vtl15CctR64TaskSpooler() = default;

} // namespace Vtl15
