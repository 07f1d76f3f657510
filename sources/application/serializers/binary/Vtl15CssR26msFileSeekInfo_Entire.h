#pragma once

#include "Vtl15ImsR26FileSeekInfo.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 file window in 8 bytes: the offset, then the byte count (32-bit each, least
// significant byte first). Serves the read and the write windows alike.
class Vtl15CssR26msFileSeekInfo_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;
    static constexpr int kCountOffset = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26msFileSeekInfo_Entire(Vtl15ImsR26FileSeekInfo* record);
    ~Vtl15CssR26msFileSeekInfo_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 8 bytes, else Status_SizeInvalid. A window the record refuses is logged by the
    // record and leaves its old window; the result is still Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15ImsR26FileSeekInfo* m_record = nullptr;
};

} // namespace Vtl15
