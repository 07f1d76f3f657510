#pragma once

#include "R35BatchTaskSpooler.h"
#include "Vtl15CctR35TaskSpooler.h"

namespace Vtl15 {

// The task spooler of the R35 over its TCP batch link: the R35 spooler and the batch
// controller.
class Vtl15CctR35TaskSpoolerBatch final : public R35BatchTaskSpooler<Vtl15CctR35TaskSpooler>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR35TaskSpoolerBatch(Vtl15Ict* transport,
                                         Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR35TaskSpoolerBatch() override;
};

} // namespace Vtl15
