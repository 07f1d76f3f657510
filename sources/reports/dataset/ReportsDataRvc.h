#pragma once

#include "ReportsValueKeys.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <array>

namespace Reports {

// The rapid voltage changes of a recording in a norm report: per wire and power class the number
// of events, the largest voltage change, the longest duration and whether it was evaluated, and
// the events of each calendar day (UTC).
class ReportsDataRvc
{
public:
    // A calendar day; days compare by their 00:00 UTC.
    struct Day
    {
        quint16 year = 0;
        quint8 month = 0;
        quint8 day = 0;

        static Day of(Vtl15::Vtl15CmtDateTime stamp);
        friend bool operator==(const Day& a, const Day& b)
        {
            return a.year == b.year && a.month == b.month && a.day == b.day;
        }
        friend bool operator<(const Day& a, const Day& b) { return dayStart(a) < dayStart(b); }
    };
    using Classes = std::array<double, kPowerClassSlots>;
    using DayCounts = QMap<QPair<int, int>, int>;

    // The wires the total, L1, L2, L3 and N start with count 0 and no largest change or duration.
    ReportsDataRvc(qint64 timeShiftNs = 0,
                   const Vtl15::Vtl15CmtDateTimeRange& range = Vtl15::Vtl15CmtDateTimeRange());

    void addEvent(int wire, int powerClass, Vtl15::Vtl15CmtDateTimeSpan duration,
                  double voltageChange);
    // One more event of (wire, class) on the UTC day of the stamp.
    void addDayEvent(int wire, int powerClass, Vtl15::Vtl15CmtDateTime stamp);
    // NaN for a wire without events and not entered at construction.
    double count(int wire, int powerClass) const;
    double maxDeltaU(int wire, int powerClass) const;
    double maxDurationSeconds(int wire, int powerClass) const;
    bool isEvaluated(int wire, int powerClass) const;
    void setEvaluated(bool evaluated, int wire, int powerClass);

    // The range's ends moved by the time shift (never below 0).
    Vtl15::Vtl15CmtDateTime localStart() const;
    Vtl15::Vtl15CmtDateTime localEnd() const;
    Vtl15::Vtl15CmtDateTimeRange timeRange() const { return m_timeRange; }
    QMap<Day, DayCounts> dayEvents() const { return m_dayEvents; }

    static Vtl15::Vtl15CmtDateTime dayStart(const Day& day);
    static Day previousDay(const Day& day);
    // The day's 00:00 in the formatter's date format.
    static QString dayText(const Day& day);
    // The 24 hours from the day's 00:00 overlap the record's time range.
    bool dayInRange(const Day& day) const;
    bool containsDay(const Day& day) const { return m_dayEvents.contains(day); }

private:
    void enterWire(int wire);
    Vtl15::Vtl15CmtDateTime shifted(Vtl15::Vtl15CmtDateTime t) const;

    qint64 m_timeShift = 0;
    Vtl15::Vtl15CmtDateTimeRange m_timeRange;
    QMap<Day, DayCounts> m_dayEvents;
    QMap<int, Classes> m_counts;
    QMap<int, Classes> m_maxDeltaU;
    QMap<int, Classes> m_maxDuration;
    std::array<std::array<bool, kPowerClassSlots>, kWireSlots> m_evaluated{};
};

} // namespace Reports
