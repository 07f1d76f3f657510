#pragma once

#include "Vtl15CmaR26DirectoryChange.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request payload of an R26 directory change ("FC"), 8 bytes: the command's fixed
// text, or for Command_Directory the directory name padded with spaces.
class Vtl15CssR26maDirectoryChange_Command final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR26maDirectoryChange_Command(Vtl15CmaR26DirectoryChange* record);
    ~Vtl15CssR26maDirectoryChange_Command() override;

    // Status_ArgumentInvalid for a directory name over 8 Latin-1 bytes or a command without text.
    Status serialize(QByteArray& output) override;
    // Exactly 8 bytes, else Status_SizeInvalid. A command's text gives that command; any other
    // bytes are a directory name (Latin-1, up to a zero byte, without its space padding).
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26DirectoryChange* m_record = nullptr;
};

} // namespace Vtl15
