#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

// The catalogue message that reports an import ended with the status: 43 for data of an
// unsupported firmware, 40 for an import the user stopped, 42 for any other failure.
int importAbortMessage(Status status);

} // namespace Vtl15
