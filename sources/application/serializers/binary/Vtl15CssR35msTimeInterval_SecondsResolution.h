#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsTimeInterval;

// Codec of a registration interval in the R35 point images: start then stop, 7 bytes each. The
// top bit of each 16-bit year is set when that boundary is not enabled; 14 bytes.
class Vtl15CssR35msTimeInterval_SecondsResolution final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 14;

    // record must outlive the codec.
    explicit Vtl15CssR35msTimeInterval_SecondsResolution(Vtl15CmsTimeInterval* record);
    ~Vtl15CssR35msTimeInterval_SecondsResolution() override;

    // The status of the first date-time that cannot be written; output unchanged then.
    Status serialize(QByteArray& output) override;
    // Exactly fourteen bytes, else Status_SizeInvalid; the status of the first date-time that
    // cannot be read. The record changes only when both boundaries were read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsTimeInterval* m_record = nullptr;
};

} // namespace Vtl15
