#include "Vtl15CtcR26MeasurementPointSet.h"

#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZK";

} // namespace

Vtl15CtcR26MeasurementPointSet::~Vtl15CtcR26MeasurementPointSet() = default;

QByteArray Vtl15CtcR26MeasurementPointSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26MeasurementPointSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msMeasurementPointNumbered_Entire>(m_record);
}

Status Vtl15CtcR26MeasurementPointSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msMeasurementPointNumbered_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26MeasurementPointSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26MeasurementPointSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
