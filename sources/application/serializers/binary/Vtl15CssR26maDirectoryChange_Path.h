#pragma once

#include "Vtl15CmaR26DirectoryChange.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the current path an R26 analyzer reports for Command_CurrentDirectory: a length byte
// L, then the components from the root down, each padded with spaces to 11 bytes, with a
// backslash between two of them. "/DATA/2024" is L = 23; the root is L = 0.
class Vtl15CssR26maDirectoryChange_Path final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kComponentBytes = 11;
    static constexpr int kLargestPathBytes = 255;

    // record must outlive the codec.
    explicit Vtl15CssR26maDirectoryChange_Path(Vtl15CmaR26DirectoryChange* record);
    ~Vtl15CssR26maDirectoryChange_Path() override;

    // Status_ArgumentInvalid for another command, a component over 11 Latin-1 bytes or a path
    // over 255 bytes.
    Status serialize(QByteArray& output) override;
    // Status_ArgumentInvalid for another command, an empty input, or a component over 11
    // characters or holding a "/"; the path field is then unchanged.
    Status deserialize(const QByteArray& input) override;

    // The path bytes announced by an answer starting with received: 0 and Status_ArgumentInvalid
    // while nothing has arrived. status may be null.
    static int remainingBytes(const QByteArray& received, Status* status);

private:
    Vtl15CmaR26DirectoryChange* m_record = nullptr;
};

} // namespace Vtl15
