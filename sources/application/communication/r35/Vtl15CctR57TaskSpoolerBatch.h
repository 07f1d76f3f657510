#pragma once

#include "R35BatchTaskSpooler.h"
#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR57.h"
#include "Vtl15CclR57.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsR57.h"

namespace Vtl15 {

// The task spooler of the R57 over its TCP batch link: the R57 spooler's handlers and the
// batch controller on the R57 live and files handlers.
class Vtl15CctR57TaskSpoolerBatch final
    : public R35BatchTaskSpooler<
          R35ModelTaskSpooler<Vtl15CclR57, Vtl15CcsR57, Vtl15CcfR57, Vtl15CcoR35>>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR57TaskSpoolerBatch(Vtl15Ict* transport,
                                         Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR57TaskSpoolerBatch() override;
};

} // namespace Vtl15
