#include "Vtl15CmgR26CrcCalculator.h"

#include "Crc16Xmodem.h"

namespace Vtl15 {

Vtl15CmgR26CrcCalculator::~Vtl15CmgR26CrcCalculator() = default;

QByteArray Vtl15CmgR26CrcCalculator::calculate(const QByteArray& data) const
{
    const quint16 crc = crc16Xmodem(reinterpret_cast<const quint8*>(data.constData()), data.size());
    QByteArray bytes(kCrcBytes, '\0');
    bytes[0] = char(crc & 0xFF);
    bytes[1] = char(crc >> 8);
    return bytes;
}

bool Vtl15CmgR26CrcCalculator::verify(const QByteArray& frame, const QByteArray& crc) const
{
    const int bodySize = frame.size() > kCrcBytes ? frame.size() - kCrcBytes : 0;
    return calculate(frame.left(bodySize)) == crc;
}

} // namespace Vtl15
