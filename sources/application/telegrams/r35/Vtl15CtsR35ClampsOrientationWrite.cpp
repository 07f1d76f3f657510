#include "Vtl15CtsR35ClampsOrientationWrite.h"

namespace Vtl15 {

Vtl15CtsR35ClampsOrientationWrite::Vtl15CtsR35ClampsOrientationWrite()
    : Vtl15ItsR35ClampsOrientation(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35ClampsOrientationWrite::~Vtl15CtsR35ClampsOrientationWrite() = default;

Vtl15ItgR35* Vtl15CtsR35ClampsOrientationWrite::clone() const
{
    return new Vtl15CtsR35ClampsOrientationWrite(*this);
}

QByteArray Vtl15CtsR35ClampsOrientationWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35ClampsOrientationWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
