#include "Vtl15CtsR35AnalyzerInfo.h"

#include "Vtl15CssR35msAnalyzerInfo_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35AnalyzerInfo::Vtl15CtsR35AnalyzerInfo()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_AnalyzerInfo,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtsR35AnalyzerInfo::~Vtl15CtsR35AnalyzerInfo() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerInfo::clone() const
{
    return new Vtl15CtsR35AnalyzerInfo(*this);
}

bool Vtl15CtsR35AnalyzerInfo::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35AnalyzerInfo&>(other).m_record;
}

QByteArray Vtl15CtsR35AnalyzerInfo::answerPayload()
{
    return encodeWith<Vtl15CssR35msAnalyzerInfo_Entire>(m_record);
}

Status Vtl15CtsR35AnalyzerInfo::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msAnalyzerInfo_Entire>(m_record, payload);
}

} // namespace Vtl15
