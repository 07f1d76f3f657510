#include "Vtl15CttR26FileWrite.h"

#include "Vtl15CssR26maFileWrite_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FW";

} // namespace

Vtl15CttR26FileWrite::~Vtl15CttR26FileWrite() = default;

QByteArray Vtl15CttR26FileWrite::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26FileWrite::requestPayload()
{
    return encodeWith<Vtl15CssR26maFileWrite_Request>(m_fileWrite);
}

Status Vtl15CttR26FileWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileWrite_Request>(m_fileWrite, payload);
}

QByteArray Vtl15CttR26FileWrite::answerPayload()
{
    return operationStatus();
}

Status Vtl15CttR26FileWrite::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
