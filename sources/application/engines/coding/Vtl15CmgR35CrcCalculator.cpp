#include "Vtl15CmgR35CrcCalculator.h"

#include "Crc16Modbus.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmgR35CrcCalculator::~Vtl15CmgR35CrcCalculator() = default;

QByteArray Vtl15CmgR35CrcCalculator::calculate(const QByteArray& data) const
{
    if (data.size() > kMaximumDataBytes) {
        qWarning() << "CRC input too long:" << data.size();
        return QByteArray();
    }
    const quint16 crc =
        crc16Modbus(reinterpret_cast<const quint8*>(data.constData()), quint16(data.size()));
    QByteArray bytes(kCrcBytes, '\0');
    bytes[0] = char(crc & 0xFF);
    bytes[1] = char(crc >> 8);
    return bytes;
}

bool Vtl15CmgR35CrcCalculator::verify(const QByteArray& frame, const QByteArray& crc) const
{
    if (frame.size() < kCrcBytes || crc.size() != kCrcBytes)
        return false;
    return calculate(frame.left(frame.size() - kCrcBytes)) == crc;
}

bool Vtl15CmgR35CrcCalculator::verifyTrailing(const QByteArray& frame) const
{
    return verify(frame, frame.right(kCrcBytes));
}

} // namespace Vtl15
