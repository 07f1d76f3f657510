#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfR57.h"
#include "Vtl15CclR57.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsR57.h"

namespace Vtl15 {

// The task spooler of the R57 over a link that carries telegrams: live data without
// interharmonics and the R57 status layout, a files handler without a card format.
class Vtl15CctR57TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclR57, Vtl15CcsR57, Vtl15CcfR57, Vtl15CcoR35>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctR57TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR57TaskSpooler() override;
};

} // namespace Vtl15
