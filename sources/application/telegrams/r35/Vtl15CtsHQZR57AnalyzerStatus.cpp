#include "Vtl15CtsHQZR57AnalyzerStatus.h"

#include "Vtl15CssHQZR57msAnalyzerStatus_Entire.h"

namespace Vtl15 {

Vtl15CtsHQZR57AnalyzerStatus::Vtl15CtsHQZR57AnalyzerStatus() = default;

Vtl15CtsHQZR57AnalyzerStatus::~Vtl15CtsHQZR57AnalyzerStatus() = default;

Vtl15ItgR35* Vtl15CtsHQZR57AnalyzerStatus::clone() const
{
    return new Vtl15CtsHQZR57AnalyzerStatus(*this);
}

QByteArray Vtl15CtsHQZR57AnalyzerStatus::answerPayload()
{
    return encodeWith<Vtl15CssHQZR57msAnalyzerStatus_Entire>(m_record);
}

Status Vtl15CtsHQZR57AnalyzerStatus::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssHQZR57msAnalyzerStatus_Entire>(m_record, payload);
}

} // namespace Vtl15
