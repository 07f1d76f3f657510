#include "Vtl15CtcR26ConnectionEnd.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msConnectionEnd_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZL";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26ConnectionEnd::~Vtl15CtcR26ConnectionEnd() = default;

int Vtl15CtcR26ConnectionEnd::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26ConnectionEnd::answerSize() const
{
    return sizes().answerBytes;
}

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
