#include "Vtl15CtcR26MeasurementPointSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZK";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26MeasurementPointSet::~Vtl15CtcR26MeasurementPointSet() = default;

int Vtl15CtcR26MeasurementPointSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26MeasurementPointSet::answerSize() const
{
    return sizes().answerBytes;
}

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
