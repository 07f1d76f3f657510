#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Keys of the key-ordered index: unsigned 64-bit, ascending; all bits set means "no key".
constexpr quint64 kBirchInvalidKey = ~quint64(0);

// Grain level of a key after the one before it: the index of the highest bit in which the two
// differ (63 for the first key, 0 for equal keys).
int grainLevel(quint64 key, quint64 previousKey, bool hasPrevious);

} // namespace Vtl15
