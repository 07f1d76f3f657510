#pragma once

#include "Vtl15ImsR26FileSeekInfo.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

// Codec of a file window of the R35 family in 6 bytes: the offset (32-bit), then the byte count
// (16-bit, at most 4096), least significant byte first. Serves the read and the write windows.
class Vtl15CssR35mfFileSeekInfo_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 6;
    static constexpr int kCountOffset = 4;
    static constexpr quint32 kLargestCount = 4096;

    // record must outlive the codec.
    explicit Vtl15CssR35mfFileSeekInfo_Entire(Vtl15ImsR26FileSeekInfo* record);
    ~Vtl15CssR35mfFileSeekInfo_Entire() override;

    // A count above 4096 gives Status_SizeInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 6 bytes, else Status_SizeInvalid. A window the record refuses is logged by the
    // record and leaves its old window; the result is still Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15ImsR26FileSeekInfo* m_record = nullptr;
};

} // namespace Vtl15
