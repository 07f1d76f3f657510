#pragma once

#include "Vtl15CmfR35FileWrite.h"
#include "Vtl15IssR35mfFileWrite.h"

namespace Vtl15 {

// Codec of the request payload of an R35 file write: the 8.3 file name (11), the write window
// (offset 32-bit, count n 16-bit), then the n data bytes.
class Vtl15CssR35mfFileWrite_Request final : public Vtl15IssR35mfFileWrite
{
public:
    static constexpr int kSeekInfoOffset = 11;
    static constexpr int kDataOffset = 17;

    // record must outlive the codec.
    explicit Vtl15CssR35mfFileWrite_Request(Vtl15CmfR35FileWrite* record);
    ~Vtl15CssR35mfFileWrite_Request() override;

    // A data length other than the window's count gives Status_ArgumentInvalid: the analyzer
    // would write the count announced, not the bytes given. Otherwise the first failing part's
    // status; output unchanged on failure.
    Status serialize(QByteArray& output) override;
    // Name and window must be complete and at least the window's count of data bytes must follow,
    // else Status_SizeInvalid; bytes beyond the count are ignored. A window the record refuses is
    // logged and read as 0, 0 (no data). The record is replaced only on success.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
