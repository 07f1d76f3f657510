#include "Vtl15CtsHQZR57MeasurementPointRead.h"

#include "PQCFrameInterpreter.h"
#include "R35PointPayload.h"
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsHQZR57MeasurementPointRead::Vtl15CtsHQZR57MeasurementPointRead() = default;

Vtl15CtsHQZR57MeasurementPointRead::~Vtl15CtsHQZR57MeasurementPointRead() = default;

Vtl15ItgR35* Vtl15CtsHQZR57MeasurementPointRead::clone() const
{
    return new Vtl15CtsHQZR57MeasurementPointRead(*this);
}

QByteArray Vtl15CtsHQZR57MeasurementPointRead::answerPayload()
{
    QByteArray bytes;
    const Status status =
        R35PointPayload::encode<Vtl15CssHQZR57msMeasurementPoint_Entire>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsHQZR57MeasurementPointRead::setAnswerPayload(const QByteArray& payload)
{
    Status status = Status_Ok;
    if (R35PointPayload::tryDecode<Vtl::PQCFrameInterpreter>(m_record, payload, status))
        return setStatus(status);
    return setStatus(
        R35PointPayload::decode<Vtl15CssHQZR57msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
