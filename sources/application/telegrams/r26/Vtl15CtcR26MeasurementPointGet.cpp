#include "Vtl15CtcR26MeasurementPointGet.h"

#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OK";

} // namespace

Vtl15CtcR26MeasurementPointGet::Vtl15CtcR26MeasurementPointGet(
    const Vtl15CmgMeasurementPointNumber& point)
{
    m_record.setPointNumber(point);
}

Vtl15CtcR26MeasurementPointGet::~Vtl15CtcR26MeasurementPointGet() = default;

QByteArray Vtl15CtcR26MeasurementPointGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26MeasurementPointGet::requestPayload()
{
    Vtl15CmgMeasurementPointNumber point = m_record.pointNumber();
    return encodeWith<Vtl15CssR26mgMeasurementPointNumber_Entire>(point);
}

Status Vtl15CtcR26MeasurementPointGet::setRequestPayload(const QByteArray& payload)
{
    Vtl15CmgMeasurementPointNumber point = m_record.pointNumber();
    const Status status = decodeWith<Vtl15CssR26mgMeasurementPointNumber_Entire>(point, payload);
    if (status == Status_Ok)
        m_record.setPointNumber(point);
    return status;
}

QByteArray Vtl15CtcR26MeasurementPointGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msMeasurementPointNumbered_Entire>(m_record);
}

Status Vtl15CtcR26MeasurementPointGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msMeasurementPointNumbered_Entire>(m_record, payload);
}

} // namespace Vtl15
