#pragma once

#include "Vtl15CmaR26DirectoryChange.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer payload of an R26 directory change ("FC"): the current path for
// Command_CurrentDirectory; the other commands are answered with a status only.
class Vtl15CssR26maDirectoryChange_Answer final : public Vtl15IssR26Serializer
{
public:
    // The operation status "Ok", which the analyzer's side writes for the other commands.
    static constexpr char kStatusOkByte = 6;

    // record must outlive the codec.
    explicit Vtl15CssR26maDirectoryChange_Answer(Vtl15CmaR26DirectoryChange* record);
    ~Vtl15CssR26maDirectoryChange_Answer() override;

    Status serialize(QByteArray& output) override;
    // Status_ArgumentInvalid for a command other than Command_CurrentDirectory: its answer is a
    // status, which the telegram reads itself.
    Status deserialize(const QByteArray& input) override;

    // The payload bytes after the first that an answer to command starting with received
    // holds: the path's length for Command_CurrentDirectory (0 and Status_ArgumentInvalid while
    // nothing has arrived), else 0 with Status_Ok. status may be null.
    static int remainingBytes(Vtl15CmaR26DirectoryChange::Command command,
                              const QByteArray& received, Status* status);

private:
    Vtl15CmaR26DirectoryChange* m_record = nullptr;
};

} // namespace Vtl15
