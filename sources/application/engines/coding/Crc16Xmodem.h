#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// CRC-16/XMODEM (polynomial 0x1021, start 0x0000, most significant bit first, no reflection, no
// final XOR) of length bytes at data, computed eight bytes at a time with sliced tables (the
// result equals the bit-by-bit definition). "123456789" gives 0x31C3. Every call starts afresh; a
// length of 0 or below gives 0 and reads nothing. Reentrant.
quint16 crc16Xmodem(const quint8* data, qsizetype length);

} // namespace Vtl15
