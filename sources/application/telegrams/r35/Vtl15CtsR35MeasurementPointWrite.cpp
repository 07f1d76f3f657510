#include "Vtl15CtsR35MeasurementPointWrite.h"

#include "PQCFrameInterpreter.h"
#include "R35PointPayload.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsR35MeasurementPointWrite::Vtl15CtsR35MeasurementPointWrite()
    : Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35MeasurementPointWrite::~Vtl15CtsR35MeasurementPointWrite() = default;

Vtl15ItgR35* Vtl15CtsR35MeasurementPointWrite::clone() const
{
    return new Vtl15CtsR35MeasurementPointWrite(*this);
}

QByteArray Vtl15CtsR35MeasurementPointWrite::requestPayload()
{
    QByteArray bytes;
    const Status status = R35PointPayload::encode<Vtl::PQCFrameInterpreter>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsR35MeasurementPointWrite::setRequestPayload(const QByteArray& payload)
{
    return setStatus(
        R35PointPayload::decode<Vtl15CssR35msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
