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

    // Drops the sub-second part. The null date-time (no time set) is written as 1970-01-01
    // 00:00:00, the form in which the analyzers and earlier files keep an unset time and which
    // reads back as the null date-time. Only a date-time beyond the calendar range (maximum())
    // logs "invalid date time:" and gives Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly seven bytes, else Status_SizeInvalid and the record unchanged. Fields that form no
    // date and time from 1970 on give the null date-time, with Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsDateTime* m_record = nullptr;
};

} // namespace Vtl15
