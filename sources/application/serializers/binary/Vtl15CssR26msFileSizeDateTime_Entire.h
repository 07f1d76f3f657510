#pragma once

#include "FatDateTime.h"
#include "Vtl15CmsR26FileSizeDateTime.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the size and modification time of an R26 directory entry in 8 bytes: the size
// (32-bit, least significant byte first), then the FAT time and date words of FatDateTime.
class Vtl15CssR26msFileSizeDateTime_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;
    static constexpr int kTimeWordOffset = 4;
    static constexpr int kDateWordOffset = 6;
    // The years a FAT date word holds.
    static constexpr int kFirstYear = FatDateTime::kFirstYear;
    static constexpr int kLastYear = FatDateTime::kLastYear;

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
