#include "ReportsDataGeneralInfo.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QDateTime>

#include <cstdio>
#include <map>

namespace Reports {
namespace {

// Averaging code -> slot of the sample counts: the code itself for the known codes (255 is the
// averaging that is not set).
const std::map<int, int>& averagingIndexTable()
{
    static const std::map<int, int> table = [] {
        std::map<int, int> rows;
        for (int code = 1; code <= 18; ++code)
            rows.emplace(code, code);
        for (const int code : {20, 21, 255})
            rows.emplace(code, code);
        return rows;
    }();
    return table;
}

// Wire flag -> slot of the report records (the total, L1, L2, L3, N).
const Vtl15::Vtl15CmgMap<int, int>& reportWireTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_None), 0) << qMakePair(int(Wire_L1), 1) << qMakePair(int(Wire_L2), 2)
        << qMakePair(int(Wire_L3), 3) << qMakePair(int(Wire_N), 4);
    return table;
}

constexpr int kWireFallbackSlot = 4;

} // namespace

ReportsDataGeneralInfo::ReportsDataGeneralInfo() = default;

int ReportsDataGeneralInfo::wireSlot(int wire)
{
    const auto found = reportWireTable().constFind(wire);
    if (found != reportWireTable().constEnd())
        return found.value();
    // The report records count an unknown wire as N and leave the lookup's text on stderr.
    std::fputs("map::at", stderr);
    return kWireFallbackSlot;
}

Vtl15::Vtl15CmtDateTime ReportsDataGeneralInfo::shifted(Vtl15::Vtl15CmtDateTime t) const
{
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
    return m_timeRange.span().toString(Vtl15::Vtl15CmtDateTimeSpan::SpanFormat(spanFormat));
}

qint64 ReportsDataGeneralInfo::durationSeconds() const
{
    return m_timeRange.begin().toQDateTime().secsTo(m_timeRange.end().toQDateTime());
}

int ReportsDataGeneralInfo::samplesCount(unsigned char averaging, int wire, int powerClass) const
{
    const int averagingSlot = averagingIndexTable().at(averaging);
    const int wireIndex = wireSlot(wire);
    const int classSlot = powerZeroIndex(powerClass);
    if (averagingSlot >= kAveragingSlots)
        return 0;
    return m_samplesCount[averagingSlot][wireIndex][classSlot];
}

void ReportsDataGeneralInfo::setSamplesCount(int value, unsigned char averaging, int wire,
                                             int powerClass)
{
    const int averagingSlot = averagingIndexTable().at(averaging);
    const int wireIndex = wireSlot(wire);
    const int classSlot = powerZeroIndex(powerClass);
    if (averagingSlot < kAveragingSlots)
        m_samplesCount[averagingSlot][wireIndex][classSlot] = value;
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
