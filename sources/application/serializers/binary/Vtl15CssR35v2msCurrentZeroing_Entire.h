#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35CurrentZeroing;

// Codec of the current zeroing of the R35 point images: an enabled byte (bit 0) and the threshold
// float; 5 bytes.
class Vtl15CssR35v2msCurrentZeroing_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 5;

    // record must outlive the codec.
    explicit Vtl15CssR35v2msCurrentZeroing_Entire(Vtl15CmsR35CurrentZeroing* record);
    ~Vtl15CssR35v2msCurrentZeroing_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly five bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35CurrentZeroing* m_record = nullptr;
};

} // namespace Vtl15
