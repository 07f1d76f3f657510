#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35DiskInfo;

// Codec of the card geometry answer of an R35-family analyzer (40 bytes): bytes per cluster,
// cluster count, then per point 1 to 4 its allocated and its used clusters, all unsigned 32-bit.
class Vtl15CssR35msDiskInfo_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 40;

    // record must outlive the codec.
    explicit Vtl15CssR35msDiskInfo_Entire(Vtl15CmsR35DiskInfo* record);
    ~Vtl15CssR35msDiskInfo_Entire() override;

    // A point without an entry is written as 0 clusters.
    Status serialize(QByteArray& output) override;
    // Exactly 40 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35DiskInfo* m_record = nullptr;
};

} // namespace Vtl15
