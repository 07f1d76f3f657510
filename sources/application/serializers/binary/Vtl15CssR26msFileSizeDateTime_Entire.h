#pragma once

#include "Vtl15CmsR26FileSizeDateTime.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the size and modification time of an R26 directory entry in 8 bytes: the size
// (32-bit), then the FAT time word (hour x 2048 + minute x 32 + second / 2) and the FAT date
// word ((year - 1980) x 512 + month x 32 + day), all least significant byte first, in UTC.
class Vtl15CssR26msFileSizeDateTime_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;
    static constexpr int kTimeWordOffset = 4;
    static constexpr int kDateWordOffset = 6;
    // The years a FAT date word holds.
    static constexpr int kFirstYear = 1980;
    static constexpr int kLastYear = 2107;

    // record must outlive the codec.
    explicit Vtl15CssR26msFileSizeDateTime_Entire(Vtl15CmsR26FileSizeDateTime* record);
    ~Vtl15CssR26msFileSizeDateTime_Entire() override;

    // Odd seconds are rounded down to the two-second steps of the FAT time. No time is written as
    // two zero words. A year outside 1980 to 2107 logs "invalid date time:" and gives
    // Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 8 bytes, else Status_SizeInvalid. Words that form no date and time (a zero month,
    // minute 60 ...) give no time, with Status_Ok.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26FileSizeDateTime* m_record = nullptr;
};

} // namespace Vtl15
