#pragma once

#include "R35BatchTaskSpooler.h"
#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR64.h"
#include "Vtl15CcsR64.h"

namespace Vtl15 {

// The task spooler of the R64 over its TCP batch link: the R64 spooler's handlers and the
// batch controller.
class Vtl15CctR64TaskSpoolerBatch final
    : public R35BatchTaskSpooler<
          R35ModelTaskSpooler<Vtl15CclR35, Vtl15CcsR64, Vtl15CcfR35, Vtl15CcoR64>>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR64TaskSpoolerBatch(Vtl15Ict* transport,
                                         Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR64TaskSpoolerBatch() override;
};

} // namespace Vtl15
