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
    QByteArray bytes;
    const Status status = Vtl15CssR35msAnalyzerStatus_Entire(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsR35AnalyzerStatus::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35msAnalyzerStatus_Entire(&m_record).deserialize(payload));
}

} // namespace Vtl15
