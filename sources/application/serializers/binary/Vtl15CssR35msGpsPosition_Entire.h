#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GpsPosition;

// Codec of a GPS position in the R35 status answer: longitude, then latitude, each a signed
// 32-bit number of 1e-7 degree. 8 bytes.
class Vtl15CssR35msGpsPosition_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msGpsPosition_Entire(Vtl15CmsR35GpsPosition* record);
    ~Vtl15CssR35msGpsPosition_Entire() override;

    // Each degree value / 1e-7 in single precision, rounded to the nearest with halves away from
    // zero. A coordinate without a 32-bit form (NaN, beyond the range) gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly eight bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GpsPosition* m_record = nullptr;
};

} // namespace Vtl15
