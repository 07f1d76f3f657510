#include "Vtl15CtsR35GsmAlarmListRead.h"

namespace Vtl15 {

Vtl15CtsR35GsmAlarmListRead::Vtl15CtsR35GsmAlarmListRead()
    : Vtl15ItsR35GsmAlarmList(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35GsmAlarmListRead::~Vtl15CtsR35GsmAlarmListRead() = default;

Vtl15ItgR35* Vtl15CtsR35GsmAlarmListRead::clone() const
{
    return new Vtl15CtsR35GsmAlarmListRead(*this);
}

QByteArray Vtl15CtsR35GsmAlarmListRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GsmAlarmListRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
