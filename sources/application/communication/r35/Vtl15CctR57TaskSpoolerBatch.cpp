#include "Vtl15CctR57TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR57TaskSpoolerBatch::Vtl15CctR57TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR57TaskSpoolerBatch::~Vtl15CctR57TaskSpoolerBatch() = default;

} // namespace Vtl15
