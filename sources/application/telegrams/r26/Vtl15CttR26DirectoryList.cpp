#include "Vtl15CttR26DirectoryList.h"

#include "Vtl15CssR26maDirectoryList_Answer.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FD";

} // namespace

Vtl15CttR26DirectoryList::~Vtl15CttR26DirectoryList() = default;

QByteArray Vtl15CttR26DirectoryList::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26DirectoryList::requestPayload()
{
    return noPayload();
}

Status Vtl15CttR26DirectoryList::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CttR26DirectoryList::answerPayload()
{
    return encodeWith<Vtl15CssR26maDirectoryList_Answer>(m_directoryList);
}

Status Vtl15CttR26DirectoryList::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maDirectoryList_Answer>(m_directoryList, payload);
}

int Vtl15CttR26DirectoryList::variableAnswerSize(const QByteArray& received) const
{
    Status status = Status_Ok;
    const int entryBytes = Vtl15CssR26maDirectoryList_Answer::remainingBytes(received, &status);
    return status == Status_Ok ? entryBytes + kFixedAnswerBytes : 0;
}

} // namespace Vtl15
