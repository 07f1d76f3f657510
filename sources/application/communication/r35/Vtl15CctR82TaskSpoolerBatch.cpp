#include "Vtl15CctR82TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctR82TaskSpoolerBatch::Vtl15CctR82TaskSpoolerBatch(Vtl15Ict* transport,
                                                         Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctR82TaskSpoolerBatch::~Vtl15CctR82TaskSpoolerBatch() = default;

} // namespace Vtl15
