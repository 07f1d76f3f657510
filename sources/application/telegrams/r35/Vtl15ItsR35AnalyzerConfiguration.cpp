#include "Vtl15ItsR35AnalyzerConfiguration.h"

#include "Vtl15CssR35msAnalyzerConfiguration_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35AnalyzerConfiguration::Vtl15ItsR35AnalyzerConfiguration(
    Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_AnalyzerConfiguration, operation)
{
}

Vtl15ItsR35AnalyzerConfiguration::~Vtl15ItsR35AnalyzerConfiguration() = default;

bool Vtl15ItsR35AnalyzerConfiguration::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35AnalyzerConfiguration&>(other).m_record;
}

QByteArray Vtl15ItsR35AnalyzerConfiguration::encodeRecord()
{
    return encodeWith<Vtl15CssR35msAnalyzerConfiguration_Entire>(m_record);
}

Status Vtl15ItsR35AnalyzerConfiguration::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msAnalyzerConfiguration_Entire>(m_record, payload);
}

} // namespace Vtl15
