#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35DiskQuota;

// Codec of the card quota of the four points: per point 1 to 4 its share in tenths of a
// percent, signed 16-bit (100.0 is E8 03). 8 bytes.
class Vtl15CssR35msDiskQuota_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msDiskQuota_Entire(Vtl15CmsR35DiskQuota* record);
    ~Vtl15CssR35msDiskQuota_Entire() override;

    // Each share times 10 rounded to the nearest, halves away from zero (33.39 gives 334); the
    // first share without a 16-bit form ends it with its status.
    Status serialize(QByteArray& output) override;
    // Exactly eight bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35DiskQuota* m_record = nullptr;
};

} // namespace Vtl15
