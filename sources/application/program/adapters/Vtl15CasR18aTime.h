#pragma once

#include "Vtl15CasR35aTime.h"

namespace Vtl15 {

// Moves the analyzer clock between the settings presenter's date-time group and the R18's clock
// record. The R18's clock runs in local time and knows no zone: it is read as it stands, with
// offset 0 and no daylight saving, and set unchanged with "ignore zone/dst" on.
class Vtl15CasR18aTime : public Vtl15CasR35aTime
{
public:
    using Vtl15CasR35aTime::Vtl15CasR35aTime;
    ~Vtl15CasR18aTime() override = default;

    void read(const Vtl15CmsR35RealTimeClock& clock) const override;
    void write(Vtl15CmsR35RealTimeClock& clock) const override;
};

} // namespace Vtl15
