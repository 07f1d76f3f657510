#pragma once

#include "FatDateTime.h"
#include "Vtl15IssSerializer.h"

namespace Vtl15 {

class Vtl15CmsDateTime;

// Codec of a date-time as the two words of a FAT directory entry, time word first, both
// little-endian: hour << 11 | minute << 5 | second / 2, then (year - 1980) << 9 | month << 5 |
// day, from the UTC fields of the whole seconds. 4 bytes.
class Vtl15CssmsDateTime_FAT32FormatEntire final : public Vtl15IssSerializer
{
public:
    static constexpr int kSizeBytes = FatDateTime::kSizeBytes;
    static constexpr int kFirstYear = FatDateTime::kFirstYear;

    // record must outlive the codec.
    explicit Vtl15CssmsDateTime_FAT32FormatEntire(Vtl15CmsDateTime* record);
    ~Vtl15CssmsDateTime_FAT32FormatEntire() override;

    // Always Status_Ok (a time before 1980 gives a meaningless date word).
    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid and the record is unchanged. Fields that form
    // no valid date and time give the null date-time; seconds come back even (stored halved).
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsDateTime* m_record = nullptr;
};

} // namespace Vtl15
