#include "Crc16Modbus.h"

#include <array>

namespace Vtl15 {

namespace {

constexpr quint16 kReflectedPolynomial = 0xA001;
// Bytes taken per step of the sliced loop; a shorter tail goes byte by byte.
constexpr int kSliceBytes = 8;

using SliceTables = std::array<std::array<quint16, 256>, kSliceBytes>;

// Table k holds the register change of byte value i followed by k zero bytes: table 0 is the
// classic one-byte table (i shifted right eight times, XOR-ing the polynomial after every shift
// that dropped a 1 bit), table k follows from table k - 1 by one more zero byte. With them eight
// bytes fold into the register with eight independent look-ups instead of eight dependent ones.
constexpr SliceTables makeTables()
{
    SliceTables tables{};
    for (unsigned i = 0; i < 256; ++i) {
        quint16 value = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            value =
                (value & 1u) ? quint16((value >> 1) ^ kReflectedPolynomial) : quint16(value >> 1);
        tables[0][i] = value;
    }
    for (int k = 1; k < kSliceBytes; ++k) {
        for (unsigned i = 0; i < 256; ++i) {
            const quint16 previous = tables[k - 1][i];
            tables[k][i] = quint16((previous >> 8) ^ tables[0][previous & 0xFFu]);
        }
    }
    return tables;
}

constexpr SliceTables kTables = makeTables();

static_assert(kTables[0][1] == 0xC0C1 && kTables[0][3] == 0x0140 && kTables[0][7] == 0xC241,
              "entries of the Modbus byte table");

} // namespace

quint16 crc16Modbus(const quint8* data, quint16 length)
{
    // The register in the usual reflected form; exchanged into the house byte order at the end.
    quint16 crc = 0xFFFF;
    const quint8* p = data;
    const quint8* const end = data + length;
    while (end - p >= kSliceBytes) {
        crc = quint16(kTables[7][(crc ^ p[0]) & 0xFFu] ^ kTables[6][(crc >> 8) ^ p[1]]
                      ^ kTables[5][p[2]] ^ kTables[4][p[3]] ^ kTables[3][p[4]] ^ kTables[2][p[5]]
                      ^ kTables[1][p[6]] ^ kTables[0][p[7]]);
        p += kSliceBytes;
    }
    for (; p != end; ++p)
        crc = quint16((crc >> 8) ^ kTables[0][(crc ^ *p) & 0xFFu]);
    return quint16((crc << 8) | (crc >> 8));
}

} // namespace Vtl15
