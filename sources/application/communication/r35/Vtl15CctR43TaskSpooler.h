#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsR43.h"

namespace Vtl15 {

// The task spooler of the R43 over a link that carries telegrams: the R35 handlers (the R43
// differs from the R35 only in its settings layouts and files).
class Vtl15CctR43TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclR35, Vtl15CcsR43, Vtl15CcfR35, Vtl15CcoR35>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR43TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR43TaskSpooler() override;
};

} // namespace Vtl15
