#pragma once

#include "R35ModelTaskSpooler.h"
#include "Vtl15CcfHQZR57.h"
#include "Vtl15CclHQZR57.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsHQZR57.h"

namespace Vtl15 {

// The task spooler of the HQZ-R57 over a link that carries telegrams: live data without
// interharmonics and the HQZ-R57 status layout, a files handler without a card format.
class Vtl15CctHQZR57TaskSpooler final
    : public R35ModelTaskSpooler<Vtl15CclHQZR57, Vtl15CcsHQZR57, Vtl15CcfHQZR57, Vtl15CcoR35>
{
    Q_OBJECT

public:
    // transport: the owning link, not owned; processor: the handlers' exchange, not owned, null
    // for the standard one.
    explicit Vtl15CctHQZR57TaskSpooler(Vtl15Ict* transport,
                                       Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctHQZR57TaskSpooler() override;
};

} // namespace Vtl15
