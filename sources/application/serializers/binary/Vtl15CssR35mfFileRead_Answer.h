#pragma once

#include "Vtl15CmfR35FileRead.h"
#include "Vtl15IssR35mfFileRead.h"

namespace Vtl15 {

// Codec of the answer payload of an R35 file read: the number n of data bytes (16-bit, at most
// 4096), then the n bytes. Only the record's data travel; name and window stay those of the
// request.
class Vtl15CssR35mfFileRead_Answer final : public Vtl15IssR35mfFileRead
{
public:
    static constexpr int kCountBytes = 2;
    static constexpr int kLargestDataBytes = 4096;

    // record must outlive the codec.
    explicit Vtl15CssR35mfFileRead_Answer(Vtl15CmfR35FileRead* record);
    ~Vtl15CssR35mfFileRead_Answer() override;

    // Data longer than 4096 bytes give Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Fewer than 2 bytes give Status_SizeInvalid; a count above 4096 or an input length other
    // than count + 2 Status_ArgumentInvalid (with an empty debug line). Data unchanged then.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
