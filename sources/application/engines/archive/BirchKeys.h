#pragma once

#include <QtCore/QtAlgorithms>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Keys of the key-ordered index: unsigned 64-bit, ascending; all bits set means "no key".
constexpr quint64 kBirchInvalidKey = ~quint64(0);

// Grain level of a key after the one before it: the index of the highest bit in which the two
// differ (63 for the first key, 0 for equal keys).
// Asked for every key of an index: defined here so that it is inlined.
inline int grainLevel(quint64 key, quint64 previousKey, bool hasPrevious)
{
    constexpr int kTopLevel = 63;
    if (!hasPrevious)
        return kTopLevel;
    // The highest bit in which the keys differ; bit 0 (or none) gives 0.
    const quint64 difference = (key ^ previousKey) & ~quint64(1);
    if (difference == 0)
        return 0;
    return kTopLevel - int(qCountLeadingZeroBits(difference));
}

} // namespace Vtl15
