#pragma once

#include "Vtl15IetR26Processor.h"

namespace Vtl15 {

// The standard exchange of the R26 live processor: the transfer commander's synchronous transmit
// to the present unit's storage (with repeats), then the answer's operation status.
class Vtl15CetR26Processor final : public Vtl15IetR26Processor
{
public:
    Status process(Vtl15ItgR26* telegram) override;
    // One shared instance; it holds no state.
    static Vtl15CetR26Processor* standard();
};

} // namespace Vtl15
