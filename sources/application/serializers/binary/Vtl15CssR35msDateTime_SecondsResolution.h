#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsDateTime;

// Codec of a date-time to the second in the R35 telegrams and point images: year (unsigned 16-bit
// little-endian), month, day, hour, minute, second, in UTC; 7 bytes.
class Vtl15CssR35msDateTime_SecondsResolution final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 7;

    // record must outlive the codec.
    explicit Vtl15CssR35msDateTime_SecondsResolution(Vtl15CmsDateTime* record);
    ~Vtl15CssR35msDateTime_SecondsResolution() override;

    // A null date-time (no time set) gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly seven bytes (else Status_SizeInvalid) forming a valid date and time (else
    // Status_ArgumentInvalid); on failure the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsDateTime* m_record = nullptr;
};

} // namespace Vtl15
