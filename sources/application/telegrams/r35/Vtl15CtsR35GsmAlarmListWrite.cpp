#include "Vtl15CtsR35GsmAlarmListWrite.h"

namespace Vtl15 {

Vtl15CtsR35GsmAlarmListWrite::Vtl15CtsR35GsmAlarmListWrite()
    : Vtl15ItsR35GsmAlarmList(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35GsmAlarmListWrite::~Vtl15CtsR35GsmAlarmListWrite() = default;

Vtl15ItgR35* Vtl15CtsR35GsmAlarmListWrite::clone() const
{
    return new Vtl15CtsR35GsmAlarmListWrite(*this);
}

QByteArray Vtl15CtsR35GsmAlarmListWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GsmAlarmListWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
