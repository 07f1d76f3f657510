#include "Vtl15CtsR57AnalyzerStatus.h"

#include "Vtl15CssR57msAnalyzerStatus_Entire.h"

namespace Vtl15 {

Vtl15CtsR57AnalyzerStatus::Vtl15CtsR57AnalyzerStatus() = default;

Vtl15CtsR57AnalyzerStatus::~Vtl15CtsR57AnalyzerStatus() = default;

Vtl15ItgR35* Vtl15CtsR57AnalyzerStatus::clone() const
{
    return new Vtl15CtsR57AnalyzerStatus(*this);
}

QByteArray Vtl15CtsR57AnalyzerStatus::answerPayload()
{
    return encodeWith<Vtl15CssR57msAnalyzerStatus_Entire>(m_record);
}

Status Vtl15CtsR57AnalyzerStatus::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR57msAnalyzerStatus_Entire>(m_record, payload);
}

} // namespace Vtl15
