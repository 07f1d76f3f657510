/*
 * Converts the answer to a directory change, whose form depends on the command already set in the
 * record. A current directory answer is passed on to the path codec in both directions, while for
 * other commands a single status byte is written and nothing is read. The command is not part of
 * the bytes, so it must be set before either direction is used.
 */
#include "Vtl15CssR26maDirectoryChange_Answer.h"

#include "Vtl15CssR26maDirectoryChange_Path.h"

namespace Vtl15 {

Vtl15CssR26maDirectoryChange_Answer::Vtl15CssR26maDirectoryChange_Answer(
    Vtl15CmaR26DirectoryChange* record)
    : m_record(record)
{
}

Vtl15CssR26maDirectoryChange_Answer::~Vtl15CssR26maDirectoryChange_Answer() = default;

Status Vtl15CssR26maDirectoryChange_Answer::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (m_record->command() == Vtl15CmaR26DirectoryChange::Command_CurrentDirectory)
        return Vtl15CssR26maDirectoryChange_Path(m_record).serialize(output);
    output = QByteArray(1, kStatusOkByte);
    return Status_Ok;
}

Status Vtl15CssR26maDirectoryChange_Answer::deserialize(const QByteArray& input)
{
    if (m_record == nullptr
        || m_record->command() != Vtl15CmaR26DirectoryChange::Command_CurrentDirectory)
        return Status_ArgumentInvalid;
    return Vtl15CssR26maDirectoryChange_Path(m_record).deserialize(input);
}

int Vtl15CssR26maDirectoryChange_Answer::remainingBytes(Vtl15CmaR26DirectoryChange::Command command,
                                                        const QByteArray& received, Status* status)
{
    // The path's first byte is its length, so the path codec can tell the rest; a status answer
    // ends with its first byte.
    if (command == Vtl15CmaR26DirectoryChange::Command_CurrentDirectory)
        return Vtl15CssR26maDirectoryChange_Path::remainingBytes(received, status);
    if (status != nullptr)
        *status = Status_Ok;
    return 0;
}

} // namespace Vtl15
