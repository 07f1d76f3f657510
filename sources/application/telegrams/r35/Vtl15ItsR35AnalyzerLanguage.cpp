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
    QByteArray bytes;
    const Status status = Vtl15CssR35msAnalyzerLanguage_Entire(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15ItsR35AnalyzerLanguage::decodeRecord(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35msAnalyzerLanguage_Entire(&m_record).deserialize(payload));
}

} // namespace Vtl15
