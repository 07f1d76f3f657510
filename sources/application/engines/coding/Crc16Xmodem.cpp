#include "Crc16Xmodem.h"

#include <array>

namespace Vtl15 {

namespace {

constexpr quint16 kPolynomial = 0x1021;
// Bytes taken per step of the sliced loop; a shorter tail goes byte by byte.
constexpr int kSliceBytes = 8;

using SliceTables = std::array<std::array<quint16, 256>, kSliceBytes>;

// Table k holds the register change of byte value i (in the register's high byte) followed by
// k zero bytes: table 0 is the classic one-byte table of the most-significant-bit-first CRC,
// table k follows from table k - 1 by one more zero byte. With them eight bytes fold into the
// register with eight independent look-ups instead of eight dependent ones.
constexpr SliceTables makeTables()
{
    SliceTables tables{};
    for (unsigned i = 0; i < 256; ++i) {
        quint16 value = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000u) ? quint16((value << 1) ^ kPolynomial) : quint16(value << 1);
        tables[0][i] = value;
    }
    for (int k = 1; k < kSliceBytes; ++k) {
        for (unsigned i = 0; i < 256; ++i) {
            const quint16 previous = tables[k - 1][i];
            tables[k][i] = quint16((previous << 8) ^ tables[0][previous >> 8]);
        }
    }
    return tables;
}

constexpr SliceTables kTables = makeTables();

static_assert(kTables[0][1] == 0x1021 && kTables[0][2] == 0x2042 && kTables[0][255] == 0x1EF0,
              "entries of the XMODEM byte table");

} // namespace

quint16 crc16Xmodem(const quint8* data, qsizetype length)
{
    quint16 crc = 0;
    const quint8* p = data;
    const quint8* const end = length > 0 ? data + length : data;
    while (end - p >= kSliceBytes) {
        crc = quint16(kTables[7][(crc >> 8) ^ p[0]] ^ kTables[6][(crc ^ p[1]) & 0xFFu]
                      ^ kTables[5][p[2]] ^ kTables[4][p[3]] ^ kTables[3][p[4]] ^ kTables[2][p[5]]
                      ^ kTables[1][p[6]] ^ kTables[0][p[7]]);
        p += kSliceBytes;
    }
    for (; p != end; ++p)
        crc = quint16((crc << 8) ^ kTables[0][(crc >> 8) ^ *p]);
    return crc;
}

} // namespace Vtl15
