#include "Vtl15ItsR35RealTimeClock.h"

#include "Vtl15CssR35msRealTimeClock_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35RealTimeClock::Vtl15ItsR35RealTimeClock(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_RealTimeClock, operation)
{
}

Vtl15ItsR35RealTimeClock::~Vtl15ItsR35RealTimeClock() = default;

bool Vtl15ItsR35RealTimeClock::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35RealTimeClock&>(other).m_record;
}

QByteArray Vtl15ItsR35RealTimeClock::encodeRecord()
{
    return encodeWith<Vtl15CssR35msRealTimeClock_Entire>(m_record);
}

Status Vtl15ItsR35RealTimeClock::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msRealTimeClock_Entire>(m_record, payload);
}

} // namespace Vtl15
