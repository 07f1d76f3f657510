#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

namespace Reports {

// The event accumulators of one event type of a norm report, keyed by phase (1, 2, 4, or 0 for
// polyphase events) and power class. A query of a key never added creates its accumulator and
// answers count 0, value NaN and 0 s.
class AdditionalInformationEvents
{
public:
    virtual ~AdditionalInformationEvents() = default;

    virtual void add(int phase, int powerClass, const Vtl15::Vtl15CmstSingleEvent& event,
                     const Vtl15::Vtl15CmtDateTimeRange& range, qint64 formattingValue) = 0;
    virtual int count(int phase, int powerClass) = 0;
    virtual double value(int phase, int powerClass) = 0;
    virtual double maxDurationSeconds(int phase, int powerClass) = 0;
};

} // namespace Reports
