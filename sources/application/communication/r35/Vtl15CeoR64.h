#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15Imo;

// The Wi-Fi module configuration of the R64, R69 and R82: one telegram each way through the
// handler's exchange. Stateless; the operations handler makes one for each call on the
// transfer commander's thread.
class Vtl15CeoR64
{
public:
    virtual ~Vtl15CeoR64();

    // A Vtl15CmotWiFiConfigRead filled from the analyzer's record; the key-refresh flag is never
    // taken over and a module MAC of other than six bytes gives a null text. Another operation
    // class: "invalid argument type" and Status_ArgumentInvalid, nothing sent; a failed exchange
    // leaves the operation as it was.
    virtual Status readWiFiConfiguration(Vtl15IetR35Processor& processor, Vtl15Imo& operation);
    // A Vtl15CmotWiFiConfigWrite sent as the analyzer's record; the module MAC always goes out
    // empty, the analyzer keeps its own.
    virtual Status writeWiFiConfiguration(Vtl15IetR35Processor& processor, Vtl15Imo& operation);
};

} // namespace Vtl15
