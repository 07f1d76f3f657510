#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// CRC-16/MODBUS (polynomial 0xA001 reflected, start 0xFFFF, no final XOR) of length bytes at
// data, computed eight bytes at a time with sliced tables (the result equals the bit-by-bit
// definition). The two bytes of the result are exchanged against the usual CRC value: the high
// byte of the result is the CRC's low-order byte. An R35-family frame appends the result's low
// byte first, then its high byte. Every call starts afresh; a length of 0 gives 0xFFFF and reads
// nothing. Reentrant.
quint16 crc16Modbus(const quint8* data, quint16 length);

} // namespace Vtl15
