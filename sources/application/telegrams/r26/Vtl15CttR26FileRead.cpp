#include "Vtl15CttR26FileRead.h"

#include "Vtl15CssR26maFileRead_Answer.h"
#include "Vtl15CssR26maFileRead_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FR";

} // namespace

Vtl15CttR26FileRead::~Vtl15CttR26FileRead() = default;

QByteArray Vtl15CttR26FileRead::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26FileRead::requestPayload()
{
    return encodeWith<Vtl15CssR26maFileRead_Request>(m_fileRead);
}

Status Vtl15CttR26FileRead::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileRead_Request>(m_fileRead, payload);
}

QByteArray Vtl15CttR26FileRead::answerPayload()
{
    return encodeWith<Vtl15CssR26maFileRead_Answer>(m_fileRead);
}

Status Vtl15CttR26FileRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileRead_Answer>(m_fileRead, payload);
}

int Vtl15CttR26FileRead::variableAnswerSize(const QByteArray& received) const
{
    Status status = Status_Ok;
    const int dataBytes = Vtl15CssR26maFileRead_Answer::remainingBytes(received, &status);
    return status == Status_Ok ? dataBytes + kFixedAnswerBytes : 0;
}

} // namespace Vtl15
