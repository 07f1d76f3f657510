#pragma once

#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the memory allocation of an R26 analyzer ("OP"/"ZP"), 8 bytes: for the points 1 to 4
// the share of the card in tenths of a percent, unsigned 16-bit each, rounded half up.
class Vtl15CssR26msMemoryAllocation_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR26msMemoryAllocation_Entire(Vtl15CmsR26MemoryAllocation* record);
    ~Vtl15CssR26msMemoryAllocation_Entire() override;

    Status serialize(QByteArray& output) override;
    // Another length gives Status_SizeInvalid; shares that do not add up to 100 % give
    // Status_ArgumentInvalid. The record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26MemoryAllocation* m_record = nullptr;
};

} // namespace Vtl15
