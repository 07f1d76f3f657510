#include "Vtl15CtsR35AnalyzerStatus.h"

#include "Vtl15CssR35msAnalyzerStatus_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35AnalyzerStatus::Vtl15CtsR35AnalyzerStatus()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_AnalyzerStatus,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtsR35AnalyzerStatus::~Vtl15CtsR35AnalyzerStatus() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerStatus::clone() const
{
    return new Vtl15CtsR35AnalyzerStatus(*this);
}

bool Vtl15CtsR35AnalyzerStatus::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35AnalyzerStatus&>(other).m_record;
}

QByteArray Vtl15CtsR35AnalyzerStatus::answerPayload()
{
    return encodeWith<Vtl15CssR35msAnalyzerStatus_Entire>(m_record);
}

Status Vtl15CtsR35AnalyzerStatus::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msAnalyzerStatus_Entire>(m_record, payload);
}

} // namespace Vtl15
