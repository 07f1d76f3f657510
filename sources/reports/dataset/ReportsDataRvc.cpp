/*
 * Tallies events per wire and power class, keeping their number, largest voltage change and
 * longest duration, and separately counts them per calendar day. addEvent() and addDayEvent() do
 * not call each other, so an event that belongs in both tallies has to be passed to both. The day
 * helpers convert between calendar dates and time stamps, and the local start and end are the
 * evaluated range moved by the time shift.
 */
#include "ReportsDataRvc.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr quint64 kDayNs = 86400ULL * 1000000000ULL;
constexpr double kNsPerSecond = 1e9;
// The formatter's date format of the day list.
constexpr int kDayTextFormat = 4;

double classValue(const QMap<int, ReportsDataRvc::Classes>& map, int wire, int powerClass)
{
    // constFind() never inserts, so asking for an unknown wire gives NaN without entering it.
    const auto found = map.constFind(wire);
    return found == map.constEnd() ? kNaN : found.value()[powerZeroIndex(powerClass)];
}

// The larger of a stored value and a new one; the new one when nothing is stored yet.
double larger(double stored, double value)
{
    // Without the NaN test the first value would be lost, as std::max(NaN, value) returns its
    // first argument. For the same reason a NaN arriving later leaves a stored maximum unchanged.
    return std::isnan(stored) ? value : std::max(stored, value);
}

} // namespace

ReportsDataRvc::Day ReportsDataRvc::Day::of(Vtl15::Vtl15CmtDateTime stamp)
{
    Day day;
    day.year = static_cast<quint16>(stamp.year());
    day.month = static_cast<quint8>(stamp.month());
    day.day = static_cast<quint8>(stamp.day());
    return day;
}

ReportsDataRvc::ReportsDataRvc(qint64 timeShiftNs, const Vtl15::Vtl15CmtDateTimeRange& range)
    : m_timeShift(timeShiftNs)
    , m_timeRange(range)
{
    using namespace Vtl15;
    // Entering these wires up front makes their counts read 0 and their maxima NaN when no event
    // occurs.
    for (const int wire : {Wire_None, Wire_L1, Wire_L2, Wire_L3, Wire_N})
        enterWire(wire);
}

void ReportsDataRvc::enterWire(int wire)
{
    Classes zeros;
    zeros.fill(0.0);
    Classes none;
    none.fill(kNaN);
    m_counts.insert(wire, zeros);
    m_maxDeltaU.insert(wire, none);
    m_maxDuration.insert(wire, none);
}

void ReportsDataRvc::addEvent(int wire, int powerClass, Vtl15::Vtl15CmtDateTimeSpan duration,
                              double voltageChange)
{
    // A wire not entered before gets its maxima from 0, so its classes without an event read 0
    // there.
    if (!m_counts.contains(wire)) {
        Classes zeros;
        zeros.fill(0.0);
        m_counts.insert(wire, zeros);
        m_maxDeltaU.insert(wire, zeros);
        m_maxDuration.insert(wire, zeros);
    }
    const int slot = powerZeroIndex(powerClass);
    m_counts[wire][slot] += 1.0;
    m_maxDeltaU[wire][slot] = larger(m_maxDeltaU[wire][slot], voltageChange);
    m_maxDuration[wire][slot] =
        larger(m_maxDuration[wire][slot], static_cast<double>(duration.nanoseconds()));
}

void ReportsDataRvc::addDayEvent(int wire, int powerClass, Vtl15::Vtl15CmtDateTime stamp)
{
    // The day is taken from the stamp as passed; no time shift is applied here.
    ++m_dayEvents[Day::of(stamp)][qMakePair(wire, powerClass)];
}

double ReportsDataRvc::count(int wire, int powerClass) const
{
    return classValue(m_counts, wire, powerClass);
}

double ReportsDataRvc::maxDeltaU(int wire, int powerClass) const
{
    return classValue(m_maxDeltaU, wire, powerClass);
}

double ReportsDataRvc::maxDurationSeconds(int wire, int powerClass) const
{
    // Durations are kept in nanoseconds: 2500000000 reads as 2.5, and NaN stays NaN.
    return classValue(m_maxDuration, wire, powerClass) / kNsPerSecond;
}

bool ReportsDataRvc::isEvaluated(int wire, int powerClass) const
{
    return m_evaluated[wireSlot(wire)][powerZeroIndex(powerClass)];
}

void ReportsDataRvc::setEvaluated(bool evaluated, int wire, int powerClass)
{
    m_evaluated[wireSlot(wire)][powerZeroIndex(powerClass)] = evaluated;
}

Vtl15::Vtl15CmtDateTime ReportsDataRvc::shifted(Vtl15::Vtl15CmtDateTime t) const
{
    // The span is built from an unsigned count, so a negative shift is negated and subtracted:
    // -3600000000000 moves the stamp back by one hour.
    if (m_timeShift >= 0)
        return t + Vtl15::Vtl15CmtDateTimeSpan(quint64(m_timeShift));
    return t - Vtl15::Vtl15CmtDateTimeSpan(quint64(-m_timeShift));
}

Vtl15::Vtl15CmtDateTime ReportsDataRvc::localStart() const
{
    return shifted(m_timeRange.begin());
}

Vtl15::Vtl15CmtDateTime ReportsDataRvc::localEnd() const
{
    return shifted(m_timeRange.end());
}

Vtl15::Vtl15CmtDateTime ReportsDataRvc::dayStart(const Day& day)
{
    return Vtl15::Vtl15CmtDateTime::fromDate(day.year, day.month, day.day);
}

ReportsDataRvc::Day ReportsDataRvc::previousDay(const Day& day)
{
    // Going through a time stamp leaves month and year ends to the calendar code, so 1 March gives
    // the last day of February.
    return Day::of(dayStart(day) - Vtl15::Vtl15CmtDateTimeSpan(kDayNs));
}

QString ReportsDataRvc::dayText(const Day& day)
{
    return Vtl15::Vtl15CegDateTimeFormater::format(dayStart(day), kDayTextFormat);
}

bool ReportsDataRvc::dayInRange(const Day& day) const
{
    // The integer division drops any part of a day, which puts the start on a whole multiple of 24
    // hours.
    Vtl15::Vtl15CmtDateTime from(dayStart(day).nanoseconds() / kDayNs * kDayNs);
    const Vtl15::Vtl15CmtDateTime to = from + Vtl15::Vtl15CmtDateTimeSpan(kDayNs);
    // The end can lie below the start only if the addition wrapped around; the range then shrinks
    // to a single stamp instead of running backwards.
    if (to < from) {
        qWarning() << " rFrom:" << from << ">"
                   << " rTo:" << to;
        from = to;
    }
    return m_timeRange.intersects(Vtl15::Vtl15CmtDateTimeRange(from, to));
}

} // namespace Reports
