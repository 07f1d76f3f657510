#include "Vtl15CctR43TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR43TaskSpooler::Vtl15CctR43TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR43TaskSpooler::~Vtl15CctR43TaskSpooler() = default;

} // namespace Vtl15
