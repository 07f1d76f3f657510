#include "Vtl15CctR64TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR64TaskSpoolerBatch::Vtl15CctR64TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR64TaskSpoolerBatch::~Vtl15CctR64TaskSpoolerBatch() = default;

} // namespace Vtl15
