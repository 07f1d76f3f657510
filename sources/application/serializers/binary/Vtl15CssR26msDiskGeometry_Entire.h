#pragma once

#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the card geometry of an R26 analyzer ("Op"), 40 bytes of unsigned 32-bit values: the
// block size, the disk size in blocks, then allocation and usage of the points 1 to 4.
class Vtl15CssR26msDiskGeometry_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 40;

    // record must outlive the codec.
    explicit Vtl15CssR26msDiskGeometry_Entire(Vtl15CmsR26DiskGeometry* record);
    ~Vtl15CssR26msDiskGeometry_Entire() override;

    Status serialize(QByteArray& output) override;
    // Another length logs "Invalid argument size:" and gives Status_SizeInvalid. Allocations or
    // usages the record refuses (more than the disk, usage above allocation) keep the previous
    // ones with the record's warning; the result is Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26DiskGeometry* m_record = nullptr;
};

} // namespace Vtl15
