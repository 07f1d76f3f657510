#include "Vtl15CtsR35ClampsOrientationRead.h"

namespace Vtl15 {

Vtl15CtsR35ClampsOrientationRead::Vtl15CtsR35ClampsOrientationRead()
    : Vtl15ItsR35ClampsOrientation(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35ClampsOrientationRead::~Vtl15CtsR35ClampsOrientationRead() = default;

Vtl15ItgR35* Vtl15CtsR35ClampsOrientationRead::clone() const
{
    return new Vtl15CtsR35ClampsOrientationRead(*this);
}

QByteArray Vtl15CtsR35ClampsOrientationRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35ClampsOrientationRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
