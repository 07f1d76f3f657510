#pragma once

#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request payload of an R26 file write ("FW"), always 4115 bytes: the 8.3 file name
// (11), the window (offset and count, 8), then a 4096-byte block: the data, filled up with the
// character '0'.
class Vtl15CssR26maFileWrite_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSeekInfoOffset = 11;
    static constexpr int kDataOffset = 19;
    static constexpr int kDataBlockBytes = 4096;
    static constexpr int kSizeBytes = kDataOffset + kDataBlockBytes;
    static constexpr char kFiller = '0';

    // record must outlive the codec.
    explicit Vtl15CssR26maFileWrite_Request(Vtl15CmaR26FileWrite* record);
    ~Vtl15CssR26maFileWrite_Request() override;

    // Data longer than the block, or a window count other than the data length, gives
    // Status_ArgumentInvalid and leaves output unchanged: the analyzer would otherwise write
    // filler or drop bytes.
    Status serialize(QByteArray& output) override;
    // The data are the window's count of bytes after the name and window, whatever follows
    // them; a request too short for them gives Status_SizeInvalid and leaves the record
    // unchanged. A window the record refuses is logged and read as 0, 0 (no data).
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26FileWrite* m_record = nullptr;
};

} // namespace Vtl15
