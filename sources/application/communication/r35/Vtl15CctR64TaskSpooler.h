#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR64.h"
#include "Vtl15CcsR64.h"

namespace Vtl15 {

// The task spooler of the R64 over a link that carries telegrams: the R35 handlers and
// the Wi-Fi module configuration.
class Vtl15CctR64TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclR35, Vtl15CcsR64, Vtl15CcfR35, Vtl15CcoR64>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR64TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR64TaskSpooler() override;
};

} // namespace Vtl15
