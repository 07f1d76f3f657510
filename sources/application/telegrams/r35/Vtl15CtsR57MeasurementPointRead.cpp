#include "Vtl15CtsR57MeasurementPointRead.h"

#include "PQCFrameInterpreter.h"
#include "R35PointPayload.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsR57MeasurementPointRead::Vtl15CtsR57MeasurementPointRead() = default;

Vtl15CtsR57MeasurementPointRead::~Vtl15CtsR57MeasurementPointRead() = default;

Vtl15ItgR35* Vtl15CtsR57MeasurementPointRead::clone() const
{
    return new Vtl15CtsR57MeasurementPointRead(*this);
}

QByteArray Vtl15CtsR57MeasurementPointRead::answerPayload()
{
    QByteArray bytes;
    const Status status =
        R35PointPayload::encode<Vtl15CssR57msMeasurementPoint_Entire>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsR57MeasurementPointRead::setAnswerPayload(const QByteArray& payload)
{
    Status status = Status_Ok;
    if (R35PointPayload::tryDecode<Vtl::PQCFrameInterpreter>(m_record, payload, status))
        return setStatus(status);
    return setStatus(
        R35PointPayload::decode<Vtl15CssR57msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
