#pragma once

#include "Vtl15IetR35Processor.h"

namespace Vtl15 {

// The exchange of the drivers: the transfer commander's transmit (with repeats) through the
// present unit's store, then the answer's error code: another than Ok gives
// Status_OperationError. Stateless; runs on the thread of the operation.
class Vtl15CetR35Processor final : public Vtl15IetR35Processor
{
public:
    Status process(Vtl15ItgR35* telegram) override;
    // The one the handlers use unless they are given another.
    static Vtl15CetR35Processor* standard();
};

} // namespace Vtl15
