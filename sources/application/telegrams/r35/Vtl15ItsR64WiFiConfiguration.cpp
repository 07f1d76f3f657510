#include "Vtl15ItsR64WiFiConfiguration.h"

#include "Vtl15CssR64msWiFiConfiguration_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR64WiFiConfiguration::Vtl15ItsR64WiFiConfiguration(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_WiFiConfiguration, operation)
{
}

Vtl15ItsR64WiFiConfiguration::~Vtl15ItsR64WiFiConfiguration() = default;

bool Vtl15ItsR64WiFiConfiguration::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR64WiFiConfiguration&>(other).m_record;
}

QByteArray Vtl15ItsR64WiFiConfiguration::encodeRecord()
{
    return encodeWith<Vtl15CssR64msWiFiConfiguration_Entire>(m_record);
}

Status Vtl15ItsR64WiFiConfiguration::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR64msWiFiConfiguration_Entire>(m_record, payload);
}

} // namespace Vtl15
