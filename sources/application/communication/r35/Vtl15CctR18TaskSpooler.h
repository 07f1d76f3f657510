#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR18.h"
#include "Vtl15CcoR18.h"
#include "Vtl15CcsR18.h"

namespace Vtl15 {

// The task spooler of the R18 over a link that carries telegrams: the R18 live handler and
// session, the R35 files handler and the R18 other-operations handler, asked in this order.
class Vtl15CctR18TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclR18, Vtl15CcsR18, Vtl15CcfR35, Vtl15CcoR18>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned (null: the session gets an empty module name);
    // processor: the handlers' exchange, not owned, null for the standard one.
    explicit Vtl15CctR18TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR18TaskSpooler() override;
};

} // namespace Vtl15
