#pragma once

#include "Vtl15CmfR35FileRead.h"
#include "Vtl15IssR35mfFileRead.h"

namespace Vtl15 {

// Codec of the request payload of an R35 file read, 17 bytes: the 8.3 file name (11), then the
// read window (offset 32-bit, count 16-bit).
class Vtl15CssR35mfFileRead_Request final : public Vtl15IssR35mfFileRead
{
public:
    static constexpr int kSeekInfoOffset = 11;
    static constexpr int kSizeBytes = 17;

    // record must outlive the codec.
    explicit Vtl15CssR35mfFileRead_Request(Vtl15CmfR35FileRead* record);
    ~Vtl15CssR35mfFileRead_Request() override;

    // The first failing part's status, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 17 bytes, else Status_SizeInvalid. On success the record takes name and window
    // and its data become empty; on failure it is unchanged.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
