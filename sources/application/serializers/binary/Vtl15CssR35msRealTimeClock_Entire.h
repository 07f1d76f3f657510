#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35RealTimeClock;

// Codec of the clock of an R35-family analyzer (10 bytes): the date-time (7 bytes, seven 0xFF
// when none), the zone offset in minutes (signed 16-bit, -1440..1440, FF FF when the analyzer
// keeps no zone) and the daylight-saving byte (1 or 0, FF when it keeps none).
class Vtl15CssR35msRealTimeClock_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 10;
    static constexpr qint16 kMaximumOffsetMinutes = 1440;

    // record must outlive the codec.
    explicit Vtl15CssR35msRealTimeClock_Entire(Vtl15CmsR35RealTimeClock* record);
    ~Vtl15CssR35msRealTimeClock_Entire() override;

    // An offset outside -1440..1440 gives Status_ArgumentInvalid (unless the zone is ignored).
    Status serialize(QByteArray& output) override;
    // Exactly ten bytes, else Status_SizeInvalid. The date-time codec's failure changes nothing;
    // an offset outside the range or a daylight-saving byte outside its table gives
    // Status_ArgumentInvalid with the fields before it stored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35RealTimeClock* m_record = nullptr;
};

} // namespace Vtl15
