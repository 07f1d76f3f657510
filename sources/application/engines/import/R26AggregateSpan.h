#pragma once

#include "Vtl15CmtDateTime.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The stored length of an aggregate record of an earlier-generation analysis file, in 100 us
// ticks: time - previous, or without a previous time (hasPrevious false) the default interval of
// the averaging code (3, 200 ms, to 17, 120 min). 0 with the warning "Unhandled value" for
// another code, with "invalid times" when previous is not before time. A gap longer than 32 bits
// of ticks (about five days) is stored as the largest value rather than wrapped.
quint32 r26AggregateSpanTicks(Vtl15CmtDateTime time, bool hasPrevious, Vtl15CmtDateTime previous,
                              quint8 averaging);

} // namespace Vtl15
