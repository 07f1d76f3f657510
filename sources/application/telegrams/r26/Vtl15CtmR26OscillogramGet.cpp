#include "Vtl15CtmR26OscillogramGet.h"

#include "Vtl15CssR26mmOscillogramGet_Answer.h"
#include "Vtl15CssR26mmOscillogramGet_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Oo";

} // namespace

Vtl15CtmR26OscillogramGet::~Vtl15CtmR26OscillogramGet() = default;

int Vtl15CtmR26OscillogramGet::answerSize() const
{
    Status status = Status_Ok;
    const int payload = Vtl15CssR26mmOscillogramGet_Answer::answerBytes(m_record, status);
    return status == Status_Ok ? payload + kCrcBytes : 0;
}

QByteArray Vtl15CtmR26OscillogramGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtmR26OscillogramGet::requestPayload()
{
    return encodeWith<Vtl15CssR26mmOscillogramGet_Request>(m_record);
}

Status Vtl15CtmR26OscillogramGet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmOscillogramGet_Request>(m_record, payload);
}

QByteArray Vtl15CtmR26OscillogramGet::answerPayload()
{
    return encodeWith<Vtl15CssR26mmOscillogramGet_Answer>(m_record);
}

Status Vtl15CtmR26OscillogramGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmOscillogramGet_Answer>(m_record, payload);
}

} // namespace Vtl15
