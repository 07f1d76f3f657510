#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsTimeInterval;

// Codec of an R26 registration period: the start and the end as date-time images to the second
// (14 bytes); bit 15 of a boundary's year word is set when that boundary is disabled.
class Vtl15CssR26msTimeInterval_SecondsResolution final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 14;

    // record must outlive the codec.
    explicit Vtl15CssR26msTimeInterval_SecondsResolution(Vtl15CmsTimeInterval* record);
    ~Vtl15CssR26msTimeInterval_SecondsResolution() override;

    // A boundary without a valid time gives Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 14 bytes, else Status_SizeInvalid and the interval unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsTimeInterval* m_record = nullptr;
};

} // namespace Vtl15
