#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GsmAlarmList;

// Codec of the SMS alarm list (81 bytes): the active flags (bit i for entry i, i = 0..3), then
// the four phone numbers, Latin-1 NUL padded to 20 bytes each.
class Vtl15CssR35msGsmAlarmList_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 81;
    static constexpr int kEntryCount = 4;
    static constexpr int kNumberBytes = 20;

    // record must outlive the codec.
    explicit Vtl15CssR35msGsmAlarmList_Entire(Vtl15CmsR35GsmAlarmList* record);
    ~Vtl15CssR35msGsmAlarmList_Entire() override;

    // More than four entries, or a number longer than 20 characters, give
    // Status_ArgumentInvalid; fewer than four entries Status_SizeInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 81 bytes, else Status_SizeInvalid; a flag byte above 15 gives
    // Status_ArgumentInvalid and changes nothing.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GsmAlarmList* m_record = nullptr;
};

} // namespace Vtl15
