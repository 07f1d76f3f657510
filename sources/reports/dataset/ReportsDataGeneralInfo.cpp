/*
 * Supplies the general figures of a report: its start, end and duration as text or seconds, and
 * its sample counts by averaging, wire and power class. The time shift is applied only when the
 * start and end are formatted; the stored range stays unshifted. The count accessors map their
 * keys to array slots on each call, so readers and writers agree on the cell.
 */
#include "ReportsDataGeneralInfo.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QDateTime>

namespace Reports {

ReportsDataGeneralInfo::ReportsDataGeneralInfo() = default;

Vtl15::Vtl15CmtDateTime ReportsDataGeneralInfo::shifted(Vtl15::Vtl15CmtDateTime t) const
{
    // The span is built from an unsigned count, so the sign selects addition or subtraction: a
    // shift of -60 subtracts a span of 60.
    if (m_timeShift >= 0)
        return t + Vtl15::Vtl15CmtDateTimeSpan(quint64(m_timeShift));
    return t - Vtl15::Vtl15CmtDateTimeSpan(quint64(-m_timeShift));
}

QString ReportsDataGeneralInfo::startTimeText(int formatCode) const
{
    return Vtl15::Vtl15CegDateTimeFormater::formatAs(shifted(m_timeRange.begin()), formatCode);
}

QString ReportsDataGeneralInfo::endTimeText(int formatCode) const
{
    return Vtl15::Vtl15CegDateTimeFormater::formatAs(shifted(m_timeRange.end()), formatCode);
}

QString ReportsDataGeneralInfo::durationText(int spanFormat) const
{
    // Needs no shift, because moving both ends by the same amount leaves the span unchanged.
    return m_timeRange.span().toString(Vtl15::Vtl15CmtDateTimeSpan::SpanFormat(spanFormat));
}

qint64 ReportsDataGeneralInfo::durationSeconds() const
{
    // The result is negative when the end lies before the beginning.
    return m_timeRange.begin().toQDateTime().secsTo(m_timeRange.end().toQDateTime());
}

int ReportsDataGeneralInfo::samplesCount(unsigned char averaging, int wire, int powerClass) const
{
    const int averagingIndex = averagingSlot(averaging);
    const int wireIndex = wireSlot(wire);
    const int classSlot = powerZeroIndex(powerClass);
    // An averaging without a slot reads as 0, the same answer as a stored count of 0.
    if (averagingIndex >= kAveragingSlots)
        return 0;
    return m_samplesCount[averagingIndex][wireIndex][classSlot];
}

void ReportsDataGeneralInfo::setSamplesCount(int value, unsigned char averaging, int wire,
                                             int powerClass)
{
    const int averagingIndex = averagingSlot(averaging);
    const int wireIndex = wireSlot(wire);
    const int classSlot = powerZeroIndex(powerClass);
    // A count for an averaging without a slot is dropped silently.
    if (averagingIndex < kAveragingSlots)
        m_samplesCount[averagingIndex][wireIndex][classSlot] = value;
}

int ReportsDataGeneralInfo::frequencySamplesCount(int powerClass) const
{
    return m_frequencySamplesCount[powerZeroIndex(powerClass)];
}

void ReportsDataGeneralInfo::setFrequencySamplesCount(int value, int powerClass)
{
    m_frequencySamplesCount[powerZeroIndex(powerClass)] = value;
}

int ReportsDataGeneralInfo::excludedSamplesCount(int wire, int powerClass) const
{
    return m_excludedSamplesCount[wireSlot(wire)][powerZeroIndex(powerClass)];
}

void ReportsDataGeneralInfo::setExcludedSamplesCount(int value, int wire, int powerClass)
{
    m_excludedSamplesCount[wireSlot(wire)][powerZeroIndex(powerClass)] = value;
}

} // namespace Reports
