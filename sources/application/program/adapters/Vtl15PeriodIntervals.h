#pragma once

namespace Vtl15 {

class Vtl15CmsTimeInterval;
class Vtl15CpsSinglePeriod;

// The record form of a recording period and back, shared by the families' period converters.
// The record keeps wall-clock fields; the document's date-times are read back as local time with
// those fields. offsetS moves the document's times into the record's (added on the way to the
// record, subtracted on the way back); 0 where the family stores the times as they are.
Vtl15CmsTimeInterval intervalOfPeriod(const Vtl15CpsSinglePeriod& period, int offsetS);
void setPeriodFromInterval(Vtl15CpsSinglePeriod& period, const Vtl15CmsTimeInterval& interval,
                           int offsetS);

} // namespace Vtl15
