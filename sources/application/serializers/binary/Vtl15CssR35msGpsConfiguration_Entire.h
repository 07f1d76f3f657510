#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GpsConfiguration;

// Codec of the GPS resynchronisation settings: the trigger (unsigned 16-bit), then the factor
// (float, 0..100). 6 bytes.
class Vtl15CssR35msGpsConfiguration_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 6;
    static constexpr float kMaximumFactor = 100.0f;

    // record must outlive the codec.
    explicit Vtl15CssR35msGpsConfiguration_Entire(Vtl15CmsR35GpsConfiguration* record);
    ~Vtl15CssR35msGpsConfiguration_Entire() override;

    // A factor below 0 or above 100 gives Status_ArgumentInvalid; a NaN passes.
    Status serialize(QByteArray& output) override;
    // Exactly six bytes, else Status_SizeInvalid. A factor outside 0..100 gives
    // Status_ArgumentInvalid: the trigger is stored, the factor kept.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GpsConfiguration* m_record = nullptr;
};

} // namespace Vtl15
