#include "Vtl15CtsR57MeasurementPointWrite.h"

#include "R35PointPayload.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsR57MeasurementPointWrite::Vtl15CtsR57MeasurementPointWrite() = default;

Vtl15CtsR57MeasurementPointWrite::~Vtl15CtsR57MeasurementPointWrite() = default;

Vtl15ItgR35* Vtl15CtsR57MeasurementPointWrite::clone() const
{
    return new Vtl15CtsR57MeasurementPointWrite(*this);
}

QByteArray Vtl15CtsR57MeasurementPointWrite::requestPayload()
{
    QByteArray bytes;
    const Status status =
        R35PointPayload::encode<Vtl15CssR57msMeasurementPoint_Entire>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsR57MeasurementPointWrite::setRequestPayload(const QByteArray& payload)
{
    return setStatus(
        R35PointPayload::decode<Vtl15CssR57msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
