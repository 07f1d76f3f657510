#include "Vtl15CctR69TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR69TaskSpoolerBatch::Vtl15CctR69TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR69TaskSpoolerBatch::~Vtl15CctR69TaskSpoolerBatch() = default;

} // namespace Vtl15
