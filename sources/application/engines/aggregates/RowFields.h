#pragma once

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

#include <cstring>

namespace Vtl15 {

// Little-endian fields of a stored row at a byte offset; the row may be unaligned.

inline qint16 rowInt16(const uchar* row, int offset)
{
    return qFromLittleEndian<qint16>(row + offset);
}

inline quint32 rowWord(const uchar* row, int offset)
{
    return qFromLittleEndian<quint32>(row + offset);
}

inline float rowFloat(const uchar* row, int offset)
{
    const quint32 bits = rowWord(row, offset);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace Vtl15
