#include "Vtl15CctR43TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR43TaskSpoolerBatch::Vtl15CctR43TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR43TaskSpoolerBatch::~Vtl15CctR43TaskSpoolerBatch() = default;

} // namespace Vtl15
