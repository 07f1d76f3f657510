#include "Vtl15CtsR35MeasurementPointRead.h"

#include "PQCFrameInterpreter.h"
#include "R35PointPayload.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsR35MeasurementPointRead::Vtl15CtsR35MeasurementPointRead()
    : Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35MeasurementPointRead::~Vtl15CtsR35MeasurementPointRead() = default;

Vtl15ItgR35* Vtl15CtsR35MeasurementPointRead::clone() const
{
    return new Vtl15CtsR35MeasurementPointRead(*this);
}

QByteArray Vtl15CtsR35MeasurementPointRead::requestPayload()
{
    return encodePointNumber();
}

Status Vtl15CtsR35MeasurementPointRead::setRequestPayload(const QByteArray& payload)
{
    return decodePointNumber(payload);
}

QByteArray Vtl15CtsR35MeasurementPointRead::answerPayload()
{
    QByteArray bytes;
    Status status = R35PointPayload::encode<Vtl15CssR35msMeasurementPoint_Entire>(m_record, bytes);
    if (status == Status_Ok)
        status = R35PointPayload::decode<Vtl15CssR35msMeasurementPoint_Entire>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsR35MeasurementPointRead::setAnswerPayload(const QByteArray& payload)
{
    Status status = Status_Ok;
    if (R35PointPayload::tryDecode<Vtl::PQCFrameInterpreter>(m_record, payload, status))
        return setStatus(status);
    return setStatus(
        R35PointPayload::decode<Vtl15CssR35msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
