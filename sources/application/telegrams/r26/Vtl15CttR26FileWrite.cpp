#include "Vtl15CttR26FileWrite.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26maFileWrite_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FW";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CttR26FileWrite::~Vtl15CttR26FileWrite() = default;

int Vtl15CttR26FileWrite::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CttR26FileWrite::answerSize() const
{
    return sizes().answerBytes;
}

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
