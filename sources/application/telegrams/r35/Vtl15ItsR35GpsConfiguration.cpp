#include "Vtl15ItsR35GpsConfiguration.h"

#include "Vtl15CssR35msGpsConfiguration_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35GpsConfiguration::Vtl15ItsR35GpsConfiguration(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_GpsConfiguration, operation)
{
}

Vtl15ItsR35GpsConfiguration::~Vtl15ItsR35GpsConfiguration() = default;

bool Vtl15ItsR35GpsConfiguration::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35GpsConfiguration&>(other).m_record;
}

QByteArray Vtl15ItsR35GpsConfiguration::encodeRecord()
{
    return encodeWith<Vtl15CssR35msGpsConfiguration_Entire>(m_record);
}

Status Vtl15ItsR35GpsConfiguration::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msGpsConfiguration_Entire>(m_record, payload);
}

} // namespace Vtl15
