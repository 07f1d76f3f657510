#pragma once

#include "R35BatchTaskSpooler.h"
#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfHQZR57.h"
#include "Vtl15CclHQZR57.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsHQZR57.h"

namespace Vtl15 {

// The task spooler of the HQZ-R57 over its TCP batch link: the HQZ-R57 spooler's handlers and
// the batch controller on the HQZ-R57 live and files handlers.
class Vtl15CctHQZR57TaskSpoolerBatch final
    : public R35BatchTaskSpooler<
          R35ModelTaskSpooler<Vtl15CclHQZR57, Vtl15CcsHQZR57, Vtl15CcfHQZR57, Vtl15CcoR35>>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctHQZR57TaskSpoolerBatch(Vtl15Ict* transport,
                                            Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctHQZR57TaskSpoolerBatch() override;
};

} // namespace Vtl15
