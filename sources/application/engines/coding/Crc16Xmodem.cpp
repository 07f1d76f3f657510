#include "Crc16Xmodem.h"

namespace Vtl15 {

quint16 crc16Xmodem(const quint8* data, qsizetype length)
{
    quint16 crc = 0;
    for (qsizetype i = 0; i < length; ++i) {
        // The byte-wise form of the shift register: swap the bytes, add the input byte, then fold
        // the polynomial's taps (bits 12, 5 and 0) in three steps.
        crc = quint16((crc >> 8) | (crc << 8));
        crc ^= data[i];
        crc ^= quint16((crc & 0xFFu) >> 4);
        crc ^= quint16(crc << 12);
        crc ^= quint16((crc & 0xFFu) << 5);
    }
    return crc;
}

} // namespace Vtl15
