/*
 * Reads the little-endian group tables in place and finds a record's group by bisection, from
 * which its whole key is joined.
 */
#include "BirchGroupTable.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr quint64 kGroupEndBytes = 8;
constexpr quint64 kUpperHalfBytes = 4;

} // namespace

quint64 BirchGroupTable::groupEnd(quint64 group) const
{
    return qFromLittleEndian<quint64>(groupEnds + kGroupEndBytes * group);
}

quint32 BirchGroupTable::upperHalf(quint64 group) const
{
    return qFromLittleEndian<quint32>(upperHalves + kUpperHalfBytes * group);
}

quint64 BirchGroupTable::groupOf(quint64 recordNumber) const
{
    quint64 low = 0;
    // Needs at least one group, since a count of 0 would wrap around. With ends 4, 9, 15 and
    // record 5, middle 1 sets high to 1, then middle 0 sets low to 1: group 1.
    quint64 high = groupCount - 1;
    while (low < high) {
        const quint64 middle = low + (high - low) / 2;
        if (groupEnd(middle) < recordNumber)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

CebBirchKey BirchGroupTable::key(quint64 group, quint32 lowerHalf) const
{
    return CebBirchKey((quint64(upperHalf(group)) << 32) | lowerHalf);
}

} // namespace Vtl15
