#include "Vtl15ItsR35AnalyzerLanguage.h"

#include "Vtl15CssR35msAnalyzerLanguage_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35AnalyzerLanguage::Vtl15ItsR35AnalyzerLanguage(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_AnalyzerLanguage, operation)
{
}

Vtl15ItsR35AnalyzerLanguage::~Vtl15ItsR35AnalyzerLanguage() = default;

bool Vtl15ItsR35AnalyzerLanguage::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35AnalyzerLanguage&>(other).m_record;
}

QByteArray Vtl15ItsR35AnalyzerLanguage::encodeRecord()
{
    return encodeWith<Vtl15CssR35msAnalyzerLanguage_Entire>(m_record);
}

Status Vtl15ItsR35AnalyzerLanguage::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msAnalyzerLanguage_Entire>(m_record, payload);
}

} // namespace Vtl15
