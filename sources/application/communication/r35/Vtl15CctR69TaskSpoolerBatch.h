#pragma once

#include "R35BatchTaskSpooler.h"
#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR69.h"
#include "Vtl15CcsR69.h"

namespace Vtl15 {

// The task spooler of the R69 over its TCP batch link: the R69 spooler's handlers and the
// batch controller.
class Vtl15CctR69TaskSpoolerBatch final
    : public R35BatchTaskSpooler<
          R35ModelTaskSpooler<Vtl15CclR35, Vtl15CcsR69, Vtl15CcfR35, Vtl15CcoR69>>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR69TaskSpoolerBatch(Vtl15Ict* transport,
                                         Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR69TaskSpoolerBatch() override;
};

} // namespace Vtl15
