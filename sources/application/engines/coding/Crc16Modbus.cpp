#include "Crc16Modbus.h"

#include <array>

namespace Vtl15 {

namespace {

constexpr quint16 kReflectedPolynomial = 0xA001;

// Entry i of the 16-bit table: i shifted right eight times, XOR-ing the polynomial after every
// shift that dropped a 1 bit.
constexpr quint16 tableEntry(unsigned index)
{
    quint16 value = quint16(index);
    for (int bit = 0; bit < 8; ++bit)
        value = (value & 1u) ? quint16((value >> 1) ^ kReflectedPolynomial) : quint16(value >> 1);
    return value;
}

// The 16-bit table split into its low-order bytes (feeding the high register) and its high-order
// bytes (feeding the low register), as the reference routine keeps them.
struct CrcTables
{
    std::array<quint8, 256> toHigh{};
    std::array<quint8, 256> toLow{};
};

constexpr CrcTables makeTables()
{
    CrcTables tables;
    for (unsigned i = 0; i < 256; ++i) {
        const quint16 entry = tableEntry(i);
        tables.toHigh[i] = quint8(entry & 0xFFu);
        tables.toLow[i] = quint8(entry >> 8);
    }
    return tables;
}

constexpr CrcTables kTables = makeTables();

static_assert(kTables.toHigh[1] == 0xC1 && kTables.toHigh[3] == 0x40 && kTables.toHigh[7] == 0x41,
              "low-order bytes of the Modbus table");
static_assert(kTables.toLow[1] == 0xC0 && kTables.toLow[4] == 0xC3 && kTables.toLow[7] == 0xC2,
              "high-order bytes of the Modbus table");

} // namespace

quint16 crc16Modbus(const quint8* data, quint16 length)
{
    quint8 high = 0xFF;
    quint8 low = 0xFF;
    for (quint16 i = 0; i < length; ++i) {
        const quint8 index = quint8(high ^ data[i]);
        high = quint8(low ^ kTables.toHigh[index]);
        low = kTables.toLow[index];
    }
    return quint16((quint16(high) << 8) | low);
}

} // namespace Vtl15
