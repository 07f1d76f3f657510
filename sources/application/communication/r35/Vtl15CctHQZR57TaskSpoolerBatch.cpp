/*
 * Differs from the plain HQZ-R57 spooler in its base, which wraps the same four handler types in
 * the batch layer.
 */
#include "Vtl15CctHQZR57TaskSpoolerBatch.h"

namespace Vtl15 {

Vtl15CctHQZR57TaskSpoolerBatch::Vtl15CctHQZR57TaskSpoolerBatch(Vtl15Ict* transport,
                                                               Vtl15IetR35Processor* processor)
    : R35BatchTaskSpooler(transport, processor)
{
}

Vtl15CctHQZR57TaskSpoolerBatch::~Vtl15CctHQZR57TaskSpoolerBatch() = default;

} // namespace Vtl15
