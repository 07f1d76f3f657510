#pragma once

#include "Vtl15CmgMap.h"

namespace Vtl15 {

// The defaults of the TCP links' waits and repeats, by kind: the time-out of each kind of wait in
// milliseconds (kinds 0 to 6) and the number of retries of each kind of step (kinds 0 and 1). The
// TCP settings tracker starts from these and resets to them.
const Vtl15CmgMap<int, unsigned int>& defaultTcpTimeoutsMs();
const Vtl15CmgMap<int, unsigned int>& defaultTcpRetries();

// A kind missing from the table waits 0 ms.
unsigned int tcpTimeoutMs(const Vtl15CmgMap<int, unsigned int>& table, int kind);
// A kind missing from the table is tried once more.
unsigned int tcpRetries(const Vtl15CmgMap<int, unsigned int>& table, int kind);

} // namespace Vtl15
