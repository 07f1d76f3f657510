#pragma once

#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the clamps orientation of an R26 analyzer ("OI"/"ZI"), 4 bytes: one signed byte per
// wire L1, L2, L3, N, -1 for a reversed clamp and +1 for a normal one.
class Vtl15CssR26msClampsOrientation_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26msClampsOrientation_Entire(Vtl15CmsR26ClampsOrientation* record);
    ~Vtl15CssR26msClampsOrientation_Entire() override;

    Status serialize(QByteArray& output) override;
    // Another length logs "Invalid argument size:" and gives Status_SizeInvalid; a byte other
    // than -1 and +1 logs "Invalid value:" and gives Status_ArgumentInvalid. The record changes
    // only when all four bytes are valid.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26ClampsOrientation* m_record = nullptr;
};

} // namespace Vtl15
