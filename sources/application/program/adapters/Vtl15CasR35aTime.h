#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CmsR35RealTimeClock;
class Vtl15CpsTimeDateTime;

// Moves the analyzer clock between the settings presenter's date-time group and the R35 clock
// record. The analyzer's clock runs in UTC; the group shows local time, which is the clock plus
// the zone offset and, with daylight saving time, one more hour. The group is the document
// source's one, whatever the document index.
class Vtl15CasR35aTime : public Vtl15IasR35
{
public:
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kDaylightSavingShiftS = 3600;

    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aTime() override = default;

    // Stores the clock in local time, its offset and its daylight-saving flag as the analyzer's
    // clock values.
    virtual void read(const Vtl15CmsR35RealTimeClock& clock) const;
    // Replaces the record with the group's clock to set, moved back to UTC; "ignore zone/dst"
    // is off.
    virtual void write(Vtl15CmsR35RealTimeClock& clock) const;
    // The group worked on; null (logged) without a document source.
    virtual Vtl15CpsTimeDateTime* timeDateTime() const;
};

} // namespace Vtl15
