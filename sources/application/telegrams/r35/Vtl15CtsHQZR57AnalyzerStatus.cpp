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
    QByteArray bytes;
    const Status status = Vtl15CssHQZR57msAnalyzerStatus_Entire(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsHQZR57AnalyzerStatus::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssHQZR57msAnalyzerStatus_Entire(&m_record).deserialize(payload));
}

} // namespace Vtl15
