#include "Vtl15CtcR26TimeGet.h"

#include "Vtl15CssR26msDateTime_SecondsResolution.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OT";

} // namespace

Vtl15CtcR26TimeGet::~Vtl15CtcR26TimeGet() = default;

QByteArray Vtl15CtcR26TimeGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26TimeGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26TimeGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26TimeGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msDateTime_SecondsResolution>(m_record);
}

Status Vtl15CtcR26TimeGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeTime(payload);
}

} // namespace Vtl15
