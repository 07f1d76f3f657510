#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35DiskQuotaGeometry;

// Codec of the card part of the R35 identification file (16 bytes): the four quotas as the quota
// telegram carries them, then bytes per cluster and cluster count, unsigned 32-bit.
class Vtl15CssR35msDiskQuotaGeometry_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 16;

    // record must outlive the codec.
    explicit Vtl15CssR35msDiskQuotaGeometry_Entire(Vtl15CmsR35DiskQuotaGeometry* record);
    ~Vtl15CssR35msDiskQuotaGeometry_Entire() override;

    Status serialize(QByteArray& output) override;
    // Another size logs "invalid size. a: n e: 16" and gives Status_SizeInvalid; a failing
    // quota part is logged with its status and returned, nothing set.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35DiskQuotaGeometry* m_record = nullptr;
};

} // namespace Vtl15
