#include "Vtl15CtmR26BaseParametersGet.h"

#include "Vtl15CssR26mmBaseParameters_Entire.h"
#include "Vtl15CssR26mmBaseParameters_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Ob";

} // namespace

Vtl15CtmR26BaseParametersGet::~Vtl15CtmR26BaseParametersGet() = default;

int Vtl15CtmR26BaseParametersGet::answerSize() const
{
    const int payload = Vtl15CssR26mmBaseParameters_Entire::payloadBytes(m_record.frameType());
    return payload == 0 ? 0 : payload + kCrcBytes;
}

QByteArray Vtl15CtmR26BaseParametersGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtmR26BaseParametersGet::requestPayload()
{
    return encodeWith<Vtl15CssR26mmBaseParameters_Request>(m_record);
}

Status Vtl15CtmR26BaseParametersGet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmBaseParameters_Request>(m_record, payload);
}

QByteArray Vtl15CtmR26BaseParametersGet::answerPayload()
{
    return encodeWith<Vtl15CssR26mmBaseParameters_Entire>(m_record);
}

Status Vtl15CtmR26BaseParametersGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmBaseParameters_Entire>(m_record, payload);
}

} // namespace Vtl15
