/*
 * Loads the voltage events of a report once, in the constructor, and evaluates them in two ways.
 * collect files each event in a collector for its kind, by phase and power state, and the count
 * and value getters read those collectors later. addEntry builds the list of single events and
 * feeds the GOST count tables from it. Both map the event's source by the mains type first, so
 * that they agree on whether an event is polyphase and of which kind.
 */
#include "AdditionalInformationEventsBuilder.h"

#include "EventSourceMapping.h"
#include "Vtl15Averaging.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QSet>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr int kSwell = 0;
constexpr int kDip = 1;
// Kinds 2, 3 and 5 exist only as collector keys; the GOST tables know the codes 0, 1 and 4.
constexpr int kShortInterruption = 2;
constexpr int kLongInterruption = 3;
constexpr int kInterruption = 4;
constexpr int kExcludedState = 5;
// A power state, equal to the enum value excluded; it shares its number with kInterruption, which
// is an event kind, so the two must not be mixed up.
constexpr int kExcludedPowerState = 4;
constexpr quint8 kTotalChannel = 14;
constexpr quint8 kEventsAveraging = Vtl15::Averaging_10min;
constexpr quint8 kSinglePhaseMains = 1;
constexpr double kNsPerSecond = 1e9;

} // namespace

AdditionalInformationEventsBuilder::AdditionalInformationEventsBuilder(
    const IReportsGeneralInfo& loader, const Vtl15::Vtl15CmtDateTimeRange& range,
    qint64 timeShiftNs, const QList<quint8>& eventChannels, quint8 mainsType,
    double interruptionThresholdSeconds, double nominalVoltage, bool withPowerState,
    const QVector<quint8>& powerChannels, const ReportsPowerZeroLimit& limit, bool polyphaseEntries)
    : m_range(range)
    , m_timeShiftNs(timeShiftNs)
    , m_nominalVoltage(nominalVoltage)
{
    // The map only borrows the addresses of this object's own collectors, and it must be filled
    // before the first call of collect.
    m_collectors = {{kSwell, &m_swells},
                    {kDip, &m_dips},
                    {kInterruption, &m_interruptions},
                    {kShortInterruption, &m_shortInterruptions},
                    {kLongInterruption, &m_longInterruptions},
                    {kExcludedState, &m_excluded}};

    // One identifier for each pair of channel and voltage event source; the set drops the repeats
    // that a channel listed twice would cause.
    QSet<Vtl15::Vtl15CmgValueMacroType> identifiers;
    for (quint8 channel : eventChannels) {
        for (int source : voltageEventSources())
            identifiers.insert(Vtl15::Vtl15CmgValueMacroType(Vtl15::MTVoltage, channel, source));
    }
    const IReportsGeneralInfo::EventList events = loader.eventsWithPowerClass(
        identifiers, kEventsAveraging, withPowerState, powerChannels, limit);

    // Whole seconds toward zero; a threshold that is no positive number counts as 0 s.
    const double wholeSeconds = std::trunc(interruptionThresholdSeconds);
    // The comparison is false for NaN as well, so the cast to quint64 is reached only with a
    // positive number. A threshold of 180.9 becomes 180 s, and an interruption of 180.5 s then
    // counts as long.
    const Vtl15::Vtl15CmtDateTimeSpan threshold =
        Vtl15::Vtl15CmtDateTimeSpan::fromSeconds(wholeSeconds > 0.0 ? quint64(wholeSeconds) : 0);
    for (const auto& event : events)
        collect(event.first, event.second, mainsType, threshold);
    for (const auto& event : events)
        addEntry(event.first, event.second, mainsType, polyphaseEntries);
}

AdditionalInformationEvents& AdditionalInformationEventsBuilder::collector(int eventKind)
{
    // The kind must be one of the six keys entered in the constructor.
    return *m_collectors.at(eventKind);
}

void AdditionalInformationEventsBuilder::collect(const Vtl15::Vtl15CmstSingleEvent& event,
                                                 int powerState, quint8 mainsType,
                                                 Vtl15::Vtl15CmtDateTimeSpan interruptionThreshold)
{
    // A polyphase event is filed under the total channel, whatever channel it carries, so its
    // figures are found by asking for channel 14.
    const int source = mappedEventSource(event.eventId().selector(), mainsType);
    const quint8 phaseChannel =
        isPolyphaseSource(source) ? kTotalChannel : event.eventId().channel();
    // Exclusion overrides the real kind: an excluded dip goes to the excluded collector and not to
    // the dips. An excluded interruption for the same reason skips the split into short and long
    // below.
    const int kind =
        powerState == kExcludedPowerState ? kExcludedState : measureSourceToEventType(source);
    const int phase = channelToPhase(phaseChannel);
    collector(kind).add(phase, powerState, event, m_range, m_timeShiftNs);
    // An interruption is filed twice, once among all interruptions and once by its length, so
    // adding the three kinds together would count it double. A duration equal to the threshold is
    // short.
    if (kind == kInterruption) {
        const int duration =
            event.duration() <= interruptionThreshold ? kShortInterruption : kLongInterruption;
        collector(duration).add(phase, powerState, event, m_range, m_timeShiftNs);
    }
}

// Applies two filters that collect does not, so the entries need not match the collectors' counts.
// With single-phase mains polyphaseEntries has no effect, and the events of the single phases are
// listed.
void AdditionalInformationEventsBuilder::addEntry(const Vtl15::Vtl15CmstSingleEvent& event,
                                                  int powerState, quint8 mainsType,
                                                  bool polyphaseEntries)
{
    // Only the events that lie wholly in the report period are listed.
    if (!Vtl15::Vtl15CeoSingleEventFormater::liesWithin(event, m_range))
        return;
    const int source = mappedEventSource(event.eventId().selector(), mainsType);
    // The tables of one kind: the polyphase events, or the events of the single phases.
    if (isPolyphaseSource(source) != (polyphaseEntries && mainsType != kSinglePhaseMains))
        return;
    Entry entry;
    entry.powerState = powerState;
    // Unlike in collect, an excluded event keeps its real kind here and is recognised by its
    // powerState.
    entry.eventKind = measureSourceToEventType(source);
    // An extreme value of 23 at a nominal voltage of 230 gives 10 %. A nominal voltage of 0 gives
    // NaN, which avoids the division.
    entry.valuePercent = m_nominalVoltage == 0.0
        ? std::numeric_limits<double>::quiet_NaN()
        : double(event.extremeValue()) * 100.0 / m_nominalVoltage;
    entry.durationSeconds = double(event.duration().nanoseconds()) / kNsPerSecond;
    m_entries << entry;
    // The GOST count tables hold the listed events of the report's power states in their
    // voltage and duration classes.
    if (powerState != kExcludedPowerState)
        addVoltageEvent(m_voltageEventTables, entry.eventKind, entry.valuePercent,
                        entry.durationSeconds);
}

int AdditionalInformationEventsBuilder::count(int eventKind, quint8 channel, int powerState)
{
    // The channel goes through the same channelToPhase as in collect, so the key matches the filed
    // one. Excluded events were filed under kind 5 with power state 4, and have to be asked for
    // with both.
    return collector(eventKind).count(channelToPhase(channel), powerState);
}

double AdditionalInformationEventsBuilder::secondValue(int eventKind, quint8 channel,
                                                       int powerState)
{
    return collector(eventKind).value(channelToPhase(channel), powerState);
}

double AdditionalInformationEventsBuilder::thirdValue(int eventKind, quint8 channel, int powerState)
{
    // Given in seconds, like the durations of the entries.
    return collector(eventKind).maxDurationSeconds(channelToPhase(channel), powerState);
}

} // namespace Reports
