#include "Vtl15CttR26FileWriteXr9.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26maFileWriteXr9_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Fw";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CttR26FileWriteXr9::~Vtl15CttR26FileWriteXr9() = default;

int Vtl15CttR26FileWriteXr9::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CttR26FileWriteXr9::answerSize() const
{
    return sizes().answerBytes;
}

QByteArray Vtl15CttR26FileWriteXr9::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26FileWriteXr9::requestPayload()
{
    return encodeWith<Vtl15CssR26maFileWriteXr9_Request>(m_fileWrite);
}

Status Vtl15CttR26FileWriteXr9::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileWriteXr9_Request>(m_fileWrite, payload);
}

QByteArray Vtl15CttR26FileWriteXr9::answerPayload()
{
    return operationStatus();
}

Status Vtl15CttR26FileWriteXr9::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
