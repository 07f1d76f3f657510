#pragma once

#include "AdditionalInformationForSpecificEventType.h"
#include "EventInfoForReport.h"
#include "IReportsGeneralInfo.h"
#include "MaximumValueEventInfoForReport.h"
#include "MinimumValueEventInfoForReport.h"
#include "VoltageEventTables.h"

#include <QtCore/QList>
#include <QtCore/QVector>

#include <map>

namespace Reports {

// The voltage events of a norm report sorted once, in the constructor, into per-kind collectors
// (0 swell, 1 dip, 2 short and 3 long interruption, 4 interruption, 5 event in the excluded
// power state) by phase and power state, with a flat list of every event for the statistics
// tables. Built and read on the norm-report thread; the loader is borrowed for the construction
// only. An event with a measure source outside the voltage-event sources ends the construction
// with the std::runtime_error of measureSourceToEventType.
class AdditionalInformationEventsBuilder
{
public:
    // One event of the statistics tables.
    struct Entry
    {
        int powerState = 0;
        int eventKind = 0;
        // Extreme value in percent of the nominal voltage (NaN without a nominal voltage).
        double valuePercent = 0.0;
        double durationSeconds = 0.0;
    };

    // range and timeShiftNs: the report period and the recording's offset from UTC, handed to
    // the collectors. interruptionThresholdSeconds: the boundary between short and long
    // interruptions. polyphaseEntries: the statistics tables list the polyphase events (the
    // recording's polyphase-events option on a mains of more than one phase) rather than the
    // single-phase ones, as their title says.
    AdditionalInformationEventsBuilder(const IReportsGeneralInfo& loader,
                                       const Vtl15::Vtl15CmtDateTimeRange& range,
                                       qint64 timeShiftNs, const QList<quint8>& eventChannels,
                                       quint8 mainsType, double interruptionThresholdSeconds,
                                       double nominalVoltage, bool withPowerState,
                                       const QVector<quint8>& powerChannels,
                                       const ReportsPowerZeroLimit& limit, bool polyphaseEntries);
    AdditionalInformationEventsBuilder(const AdditionalInformationEventsBuilder&) = delete;
    AdditionalInformationEventsBuilder&
    operator=(const AdditionalInformationEventsBuilder&) = delete;

    // The statistics of a kind for the phase of a measure channel and a power state: the count,
    // the kind's characteristic value and the longest duration in seconds. A kind outside 0-5
    // throws std::out_of_range; a channel without a phase throws std::runtime_error.
    int count(int eventKind, quint8 channel, int powerState);
    double secondValue(int eventKind, quint8 channel, int powerState);
    double thirdValue(int eventKind, quint8 channel, int powerState);

    QVector<Entry> entries() const { return m_entries; }
    // The GOST counts of the listed events outside the excluded power state, by voltage and
    // duration class.
    VoltageEventTables voltageEventTables() const { return m_voltageEventTables; }

private:
    AdditionalInformationEvents& collector(int eventKind);
    void collect(const Vtl15::Vtl15CmstSingleEvent& event, int powerState, quint8 mainsType,
                 Vtl15::Vtl15CmtDateTimeSpan interruptionThreshold);
    void addEntry(const Vtl15::Vtl15CmstSingleEvent& event, int powerState, quint8 mainsType,
                  bool polyphaseEntries);

    Vtl15::Vtl15CmtDateTimeRange m_range;
    qint64 m_timeShiftNs = 0;
    double m_nominalVoltage = 0.0;
    AdditionalInformationForSpecificEventType<MaximumValueEventInfoForReport> m_swells;
    AdditionalInformationForSpecificEventType<MinimumValueEventInfoForReport> m_dips;
    AdditionalInformationForSpecificEventType<EventInfoForReport> m_shortInterruptions;
    AdditionalInformationForSpecificEventType<EventInfoForReport> m_longInterruptions;
    AdditionalInformationForSpecificEventType<EventInfoForReport> m_interruptions;
    AdditionalInformationForSpecificEventType<EventInfoForReport> m_excluded;
    std::map<int, AdditionalInformationEvents*> m_collectors;
    QVector<Entry> m_entries;
    VoltageEventTables m_voltageEventTables;
};

} // namespace Reports
