#pragma once

#include "CebBirchKey.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The group tables at the end of a key-ordered index as they lie in the mapped entry: per group
// the number of its last record (little-endian unsigned 64-bit, ascending) and the upper 32 bits
// of its keys (little-endian). Not owned; valid while the index reader holds the mapping.
struct BirchGroupTable
{
    const uchar* groupEnds = nullptr;
    const uchar* upperHalves = nullptr;
    quint64 groupCount = 0;

    bool isEmpty() const { return groupCount == 0 || !groupEnds || !upperHalves; }
    quint64 groupEnd(quint64 group) const;
    quint32 upperHalf(quint64 group) const;
    // The first group whose end is not below the record number (bisection); the last group for a
    // record number beyond every end.
    quint64 groupOf(quint64 recordNumber) const;
    // Key of a record from its group and the lower half in its slot.
    CebBirchKey key(quint64 group, quint32 lowerHalf) const;
};

} // namespace Vtl15
