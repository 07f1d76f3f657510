#include "Vtl15CctR82TaskSpooler.h"

namespace Vtl15 {

Vtl15CctR82TaskSpooler::Vtl15CctR82TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
    : R35ModelTaskSpooler(transport, processor)
{
}

Vtl15CctR82TaskSpooler::~Vtl15CctR82TaskSpooler() = default;

} // namespace Vtl15
