#include "Vtl15CttR26FileRemove.h"

#include "Vtl15CssR26maFileRemove_Answer.h"
#include "Vtl15CssR26maFileRemove_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FE";

} // namespace

Vtl15CttR26FileRemove::~Vtl15CttR26FileRemove() = default;

QByteArray Vtl15CttR26FileRemove::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26FileRemove::requestPayload()
{
    return encodeWith<Vtl15CssR26maFileRemove_Request>(m_fileRemove);
}

Status Vtl15CttR26FileRemove::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileRemove_Request>(m_fileRemove, payload);
}

QByteArray Vtl15CttR26FileRemove::answerPayload()
{
    return encodeWith<Vtl15CssR26maFileRemove_Answer>(m_fileRemove);
}

Status Vtl15CttR26FileRemove::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileRemove_Answer>(m_fileRemove, payload);
}

} // namespace Vtl15
