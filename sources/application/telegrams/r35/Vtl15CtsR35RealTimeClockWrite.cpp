#include "Vtl15CtsR35RealTimeClockWrite.h"

namespace Vtl15 {

Vtl15CtsR35RealTimeClockWrite::Vtl15CtsR35RealTimeClockWrite()
    : Vtl15ItsR35RealTimeClock(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35RealTimeClockWrite::~Vtl15CtsR35RealTimeClockWrite() = default;

Vtl15ItgR35* Vtl15CtsR35RealTimeClockWrite::clone() const
{
    return new Vtl15CtsR35RealTimeClockWrite(*this);
}

QByteArray Vtl15CtsR35RealTimeClockWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35RealTimeClockWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
