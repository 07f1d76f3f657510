#include "Vtl15CtcR26ConnectionBegin.h"

#include "Vtl15CssR26msPin_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZA";

} // namespace

Vtl15CtcR26ConnectionBegin::~Vtl15CtcR26ConnectionBegin() = default;

QByteArray Vtl15CtcR26ConnectionBegin::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26ConnectionBegin::requestPayload()
{
    return encodeWith<Vtl15CssR26msPin_Entire>(m_pin);
}

Status Vtl15CtcR26ConnectionBegin::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msPin_Entire>(m_pin, payload);
}

QByteArray Vtl15CtcR26ConnectionBegin::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26ConnectionBegin::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
