#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsDateTime;

// Codec of an R26 date-time to the second, in UTC: year (16-bit), month, day, hour, minute,
// second; 7 bytes. The R26 settings images, clock and registration telegrams use it.
class Vtl15CssR26msDateTime_SecondsResolution final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 7;

    // record must outlive the codec.
    explicit Vtl15CssR26msDateTime_SecondsResolution(Vtl15CmsDateTime* record);
    ~Vtl15CssR26msDateTime_SecondsResolution() override;

    // Drops the sub-second part. A null date-time (no time set) or one beyond the calendar range
    // logs "invalid date time:" and gives Status_ArgumentInvalid, output unchanged: the analyzer
    // must not be sent 1970-01-01 for a time that was never set.
    Status serialize(QByteArray& output) override;
    // Exactly seven bytes, else Status_SizeInvalid and the record unchanged. Fields that form no
    // date and time from 1970 on give the null date-time, with Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsDateTime* m_record = nullptr;
};

} // namespace Vtl15
