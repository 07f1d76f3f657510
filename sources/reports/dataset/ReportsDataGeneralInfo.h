#pragma once

#include "ReportsDataLimits.h"
#include "ReportsDataNominalValues.h"
#include "ReportsValueKeys.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QString>

#include <array>

namespace Reports {

// What a norm report says of the evaluated recording as a whole: the evaluated interval with the
// recording's time shift, the mains type, the averaging, the nominal values, the norm's event
// limits, the analyzer characteristics code and the sample counts per averaging, wire and power
// class.
class ReportsDataGeneralInfo
{
public:
    static constexpr int kAveragingSlots = 22;
    static constexpr unsigned char kAveragingNotSet = Vtl15::Averaging_Undefined;

    ReportsDataGeneralInfo();
    ReportsDataGeneralInfo(const ReportsDataGeneralInfo&) = default;
    ReportsDataGeneralInfo& operator=(const ReportsDataGeneralInfo&) = default;
    virtual ~ReportsDataGeneralInfo() = default;

    Vtl15::Vtl15CmtDateTimeRange timeRange() const { return m_timeRange; }
    void setTimeRange(const Vtl15::Vtl15CmtDateTimeRange& range) { m_timeRange = range; }
    // The range's ends plus the time shift in a display format of the date-time formatter; a
    // code the formatter does not know gives the empty text.
    QString startTimeText(int formatCode) const;
    QString endTimeText(int formatCode) const;
    QString durationText(int spanFormat) const;
    // Whole seconds from the start to the end, negative when the end lies before the start.
    qint64 durationSeconds() const;

    ReportsDataNominalValues nominalValues() const { return m_nominalValues; }
    void setNominalValues(const ReportsDataNominalValues& values) { m_nominalValues = values; }
    ReportsDataLimits limits() const { return m_limits; }
    void setLimits(const ReportsDataLimits& limits) { m_limits = limits; }

    unsigned char averaging() const { return m_averaging; }
    void setAveraging(unsigned char averaging) { m_averaging = averaging; }
    // Mains type code of the recording: 1 and 14 single-phase, 2 two-phase, 3-12 and 15
    // three-phase.
    unsigned char mainsType() const { return m_mainsType; }
    void setMainsType(unsigned char mainsType) { m_mainsType = mainsType; }
    // Nanoseconds added to UTC stamps to show the recording's local time.
    qint64 timeShift() const { return m_timeShift; }
    void setTimeShift(qint64 nanoseconds) { m_timeShift = nanoseconds; }
    int characteristicsCode() const { return m_characteristicsCode; }
    void setCharacteristicsCode(int code) { m_characteristicsCode = code; }

    // An averaging code outside the averaging table throws std::out_of_range; code 255 (not
    // set), which the table holds but the counts have no slot for, reads 0 and stores nothing.
    int samplesCount(unsigned char averaging, int wire, int powerClass) const;
    void setSamplesCount(int value, unsigned char averaging, int wire, int powerClass);
    int frequencySamplesCount(int powerClass) const;
    void setFrequencySamplesCount(int value, int powerClass);
    int excludedSamplesCount(int wire, int powerClass) const;
    void setExcludedSamplesCount(int value, int wire, int powerClass);

private:
    using ClassCounts = std::array<int, kPowerClassSlots>;
    using WireCounts = std::array<ClassCounts, kWireSlots>;

    Vtl15::Vtl15CmtDateTime shifted(Vtl15::Vtl15CmtDateTime t) const;

    Vtl15::Vtl15CmtDateTimeRange m_timeRange;
    ReportsDataLimits m_limits;
    ReportsDataNominalValues m_nominalValues;
    unsigned char m_averaging = kAveragingNotSet;
    std::array<WireCounts, kAveragingSlots> m_samplesCount{};
    ClassCounts m_frequencySamplesCount{};
    WireCounts m_excludedSamplesCount{};
    unsigned char m_mainsType = 1;
    qint64 m_timeShift = 0;
    int m_characteristicsCode = 0;
};

} // namespace Reports
