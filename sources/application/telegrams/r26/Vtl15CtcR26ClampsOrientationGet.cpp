#include "Vtl15CtcR26ClampsOrientationGet.h"

#include "Vtl15CssR26msClampsOrientation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OI";

} // namespace

Vtl15CtcR26ClampsOrientationGet::~Vtl15CtcR26ClampsOrientationGet() = default;

QByteArray Vtl15CtcR26ClampsOrientationGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26ClampsOrientationGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26ClampsOrientationGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26ClampsOrientationGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msClampsOrientation_Entire>(m_record);
}

Status Vtl15CtcR26ClampsOrientationGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msClampsOrientation_Entire>(m_record, payload);
}

} // namespace Vtl15
