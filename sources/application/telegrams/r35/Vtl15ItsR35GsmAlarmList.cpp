#include "Vtl15ItsR35GsmAlarmList.h"

#include "Vtl15CssR35msGsmAlarmList_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35GsmAlarmList::Vtl15ItsR35GsmAlarmList(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_GsmAlarmList, operation)
{
}

Vtl15ItsR35GsmAlarmList::~Vtl15ItsR35GsmAlarmList() = default;

bool Vtl15ItsR35GsmAlarmList::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35GsmAlarmList&>(other).m_record;
}

QByteArray Vtl15ItsR35GsmAlarmList::encodeRecord()
{
    return encodeWith<Vtl15CssR35msGsmAlarmList_Entire>(m_record);
}

Status Vtl15ItsR35GsmAlarmList::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msGsmAlarmList_Entire>(m_record, payload);
}

} // namespace Vtl15
