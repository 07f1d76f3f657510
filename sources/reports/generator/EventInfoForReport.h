#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <limits>

namespace Reports {

// The accumulator of the events of one kind, phase and power class in a norm report: how many
// events were given, the longest duration and a characteristic value of the events that lie
// wholly in the report period. This one keeps the last value; the minimum and maximum
// accumulators keep the extreme one.
class EventInfoForReport
{
public:
    EventInfoForReport() = default;
    EventInfoForReport(const EventInfoForReport&) = default;
    EventInfoForReport& operator=(const EventInfoForReport&) = default;
    virtual ~EventInfoForReport() = default;

    virtual void setValue(float value);

    // Counts every event; only one that lies wholly in the range (both ends set and inside,
    // bounds inclusive) changes the longest duration and the value. The formatting value (the
    // time shift of the texts) does not change the range test.
    void add(const Vtl15::Vtl15CmstSingleEvent& event, const Vtl15::Vtl15CmtDateTimeRange& range,
             qint64 formattingValue);

    qint32 count() const { return m_count; }
    float value() const { return m_value; }
    Vtl15::Vtl15CmtDateTimeSpan longestDuration() const { return m_longestDuration; }
    double maxDurationSeconds() const;

protected:
    float storedValue() const { return m_value; }
    void storeValue(float value) { m_value = value; }

private:
    qint32 m_count = 0;
    Vtl15::Vtl15CmtDateTimeSpan m_longestDuration;
    float m_value = std::numeric_limits<float>::quiet_NaN();
};

} // namespace Reports
