#pragma once

#include "Vtl15CmsR26DiskQuota.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 disk quota in 16 bytes: the quotas of points 1 to 4 as float16 x10 (2 bytes
// each), then the block size and the block count (unsigned 32-bit).
class Vtl15CssR26msDiskQuota_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 16;
    static constexpr int kQuotaBytes = 2;
    static constexpr int kQuotaScale = 10;
    static constexpr int kBlockSizeOffset = 8;
    static constexpr int kBlockCountOffset = 12;

    // quota must outlive the codec.
    explicit Vtl15CssR26msDiskQuota_Entire(Vtl15CmsR26DiskQuota* quota);
    ~Vtl15CssR26msDiskQuota_Entire() override;

    // A quota that float16 x10 cannot hold gives its codec's status and no output.
    Status serialize(QByteArray& output) override;
    // Exactly 16 bytes, else Status_SizeInvalid; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26DiskQuota* m_quota = nullptr;
};

} // namespace Vtl15
