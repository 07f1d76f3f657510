#include "Vtl15CtsHQZR57MeasurementPointWrite.h"

#include "R35PointPayload.h"
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"

namespace Vtl15 {

Vtl15CtsHQZR57MeasurementPointWrite::Vtl15CtsHQZR57MeasurementPointWrite() = default;

Vtl15CtsHQZR57MeasurementPointWrite::~Vtl15CtsHQZR57MeasurementPointWrite() = default;

Vtl15ItgR35* Vtl15CtsHQZR57MeasurementPointWrite::clone() const
{
    return new Vtl15CtsHQZR57MeasurementPointWrite(*this);
}

QByteArray Vtl15CtsHQZR57MeasurementPointWrite::requestPayload()
{
    QByteArray bytes;
    const Status status =
        R35PointPayload::encode<Vtl15CssHQZR57msMeasurementPoint_Entire>(m_record, bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtsHQZR57MeasurementPointWrite::setRequestPayload(const QByteArray& payload)
{
    return setStatus(
        R35PointPayload::decode<Vtl15CssHQZR57msMeasurementPoint_Entire>(m_record, payload));
}

} // namespace Vtl15
