#include "Vtl15CctR35TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR35TaskSpoolerBatch::Vtl15CctR35TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR35TaskSpoolerBatch::~Vtl15CctR35TaskSpoolerBatch() = default;

} // namespace Vtl15
