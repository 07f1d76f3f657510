#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR69.h"
#include "Vtl15CcsR69.h"

namespace Vtl15 {

// The task spooler of the R69 over a link that carries telegrams: the R35 handlers and
// the Wi-Fi module configuration.
class Vtl15CctR69TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclR35, Vtl15CcsR69, Vtl15CcfR35, Vtl15CcoR69>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR69TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR69TaskSpooler() override;
};

} // namespace Vtl15
