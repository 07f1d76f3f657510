#include "Vtl15CttR26FileWriteXr9.h"

#include "Vtl15CssR26maFileWriteXr9_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Fw";

} // namespace

Vtl15CttR26FileWriteXr9::~Vtl15CttR26FileWriteXr9() = default;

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
