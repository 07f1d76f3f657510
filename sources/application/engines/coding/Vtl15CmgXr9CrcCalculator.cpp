#include "Vtl15CmgXr9CrcCalculator.h"

#include "Crc16Xmodem.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmgXr9CrcCalculator::~Vtl15CmgXr9CrcCalculator() = default;

QByteArray Vtl15CmgXr9CrcCalculator::calculate(const QByteArray& data) const
{
    const quint16 crc =
        crc16Xmodem(reinterpret_cast<const quint8*>(data.constData()), qsizetype(data.size()));
    QByteArray bytes(kCrcBytes, '\0');
    bytes[0] = char(crc & 0xFF);
    bytes[1] = char(crc >> 8);
    return bytes;
}

bool Vtl15CmgXr9CrcCalculator::verify(const QByteArray& bytes, const QByteArray& crc) const
{
    const QByteArray calculated = calculate(bytes);
    if (calculated == crc)
        return true;
    qWarning() << "invalid CRC."
               << "e:" << crc.toHex(' ') << "a:" << calculated.toHex(' ');
    return false;
}

} // namespace Vtl15
