#pragma once

#include "Vtl15Status.h"

class QDebug;

namespace Vtl15 {

// A status in a debug line: its name directly followed by its value in parentheses
// ("Status_ArgumentInvalid(-5)"). Only where this header is included; elsewhere a status streams
// as its number.
QDebug operator<<(QDebug debug, Status status);

} // namespace Vtl15
