#include "Vtl15CtsR35RealTimeClockRead.h"

namespace Vtl15 {

Vtl15CtsR35RealTimeClockRead::Vtl15CtsR35RealTimeClockRead()
    : Vtl15ItsR35RealTimeClock(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35RealTimeClockRead::~Vtl15CtsR35RealTimeClockRead() = default;

Vtl15ItgR35* Vtl15CtsR35RealTimeClockRead::clone() const
{
    return new Vtl15CtsR35RealTimeClockRead(*this);
}

QByteArray Vtl15CtsR35RealTimeClockRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35RealTimeClockRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
