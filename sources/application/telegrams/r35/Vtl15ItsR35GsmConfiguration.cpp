#include "Vtl15ItsR35GsmConfiguration.h"

#include "Vtl15CssR35msGsmConfiguration_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35GsmConfiguration::Vtl15ItsR35GsmConfiguration(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_GsmConfiguration, operation)
{
}

Vtl15ItsR35GsmConfiguration::~Vtl15ItsR35GsmConfiguration() = default;

bool Vtl15ItsR35GsmConfiguration::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35GsmConfiguration&>(other).m_record;
}

QByteArray Vtl15ItsR35GsmConfiguration::encodeRecord()
{
    return encodeWith<Vtl15CssR35msGsmConfiguration_Entire>(m_record);
}

Status Vtl15ItsR35GsmConfiguration::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msGsmConfiguration_Entire>(m_record, payload);
}

} // namespace Vtl15
