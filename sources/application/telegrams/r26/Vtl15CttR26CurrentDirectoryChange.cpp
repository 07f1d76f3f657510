#include "Vtl15CttR26CurrentDirectoryChange.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26maDirectoryChange_Answer.h"
#include "Vtl15CssR26maDirectoryChange_Command.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FC";

} // namespace

Vtl15CttR26CurrentDirectoryChange::~Vtl15CttR26CurrentDirectoryChange() = default;

QByteArray Vtl15CttR26CurrentDirectoryChange::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

Status Vtl15CttR26CurrentDirectoryChange::setAnswer(const QByteArray& frame)
{
    if (m_directoryChange.command() == Vtl15CmaR26DirectoryChange::Command_CurrentDirectory
        && frame.size() == kStatusAnswerBytes && frame.at(0) == '\0'
        && Vtl15CmgR26CrcCalculator().verify(frame, frame.right(kCrcBytes)))
        return setAnswerPayload(frame.left(1));
    return Vtl15ItgR26::setAnswer(frame);
}

QByteArray Vtl15CttR26CurrentDirectoryChange::requestPayload()
{
    return encodeWith<Vtl15CssR26maDirectoryChange_Command>(m_directoryChange);
}

Status Vtl15CttR26CurrentDirectoryChange::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maDirectoryChange_Command>(m_directoryChange, payload);
}

QByteArray Vtl15CttR26CurrentDirectoryChange::answerPayload()
{
    return encodeWith<Vtl15CssR26maDirectoryChange_Answer>(m_directoryChange);
}

Status Vtl15CttR26CurrentDirectoryChange::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maDirectoryChange_Answer>(m_directoryChange, payload);
}

int Vtl15CttR26CurrentDirectoryChange::variableAnswerSize(const QByteArray& received) const
{
    Status status = Status_Ok;
    const int pathBytes = Vtl15CssR26maDirectoryChange_Answer::remainingBytes(
        m_directoryChange.command(), received, &status);
    return status == Status_Ok ? pathBytes + kFixedAnswerBytes : 0;
}

} // namespace Vtl15
