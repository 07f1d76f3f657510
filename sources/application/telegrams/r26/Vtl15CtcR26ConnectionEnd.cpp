#include "Vtl15CtcR26ConnectionEnd.h"

#include "Vtl15CssR26msConnectionEnd_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZL";

} // namespace

Vtl15CtcR26ConnectionEnd::~Vtl15CtcR26ConnectionEnd() = default;

QByteArray Vtl15CtcR26ConnectionEnd::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26ConnectionEnd::requestPayload()
{
    return encodeWith<Vtl15CssR26msConnectionEnd_Entire>(m_connectionEnd);
}

Status Vtl15CtcR26ConnectionEnd::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msConnectionEnd_Entire>(m_connectionEnd, payload);
}

QByteArray Vtl15CtcR26ConnectionEnd::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26ConnectionEnd::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
