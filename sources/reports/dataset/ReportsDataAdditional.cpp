/*
 * Holds the results of a norm report in separate stores: values and counts by kind and phase,
 * evaluation flags per channel, and event counts by voltage and duration class. Each store is also
 * split by power class. The constructor sets up the event classes from the norm, addEvent sorts
 * events into them, and eventCount and eventTotal read them back under the same event code and
 * power class. Value and count access goes through tableSlots, while the channel flags use wire
 * slots.
 */
#include "ReportsDataAdditional.h"

#include "NormData.h"
#include "ReportsValueKeys.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

using Interval = ReportsDataAdditional::Interval;

// Marks a value that was not set. It compares unequal even to itself, so callers have to test for
// it with a NaN check.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The event codes of the classification tables.
constexpr int kSwell = 0;
constexpr int kDip = 1;
constexpr int kInterruption = 4;

// The lower bound belongs to the interval and the upper one does not, so neighbouring classes can
// share a bound without counting an event twice.
Interval closedOpen(double lower, double upper)
{
    return Interval(lower, upper, true, false);
}

Interval openClosed(double lower, double upper)
{
    return Interval(lower, upper, false, true);
}

const QList<Interval>& swellVoltages()
{
    // A swell of exactly 120 % falls in the first class, and one of exactly 110 % in neither.
    static const QList<Interval> list{closedOpen(120.0, kInfinity),
                                      Interval(110.0, 120.0, false, false)};
    return list;
}

const QList<Interval>& swellDurations()
{
    static const QList<Interval> list{openClosed(0.01, 0.5), openClosed(0.5, 5.0),
                                      openClosed(5.0, 60.0)};
    return list;
}

const QList<Interval>& dipVoltages()
{
    // A dip to exactly 90 % has no class, while 5 % still belongs to the last one.
    static const QList<Interval> list{closedOpen(80.0, 90.0), closedOpen(70.0, 80.0),
                                      closedOpen(40.0, 70.0), closedOpen(5.0, 40.0)};
    return list;
}

const QList<Interval>& dipDurations()
{
    // This first class includes its lower bound, so a dip of exactly 0.01 s counts, whereas a
    // swell of that length does not.
    static const QList<Interval> list{Interval(0.01, 0.2, true, true), openClosed(0.2, 0.5),
                                      openClosed(0.5, 1.0), openClosed(1.0, 5.0),
                                      openClosed(5.0, 60.0)};
    return list;
}

const QList<Interval>& interruptionVoltages()
{
    // Open at 5 %, where the last dip class begins, so the two event types do not overlap.
    static const QList<Interval> list{Interval(-kInfinity, 5.0, false, false)};
    return list;
}

// The interruption duration classes the norm defines: short and long interruptions for the
// norms with the no-sync frequency, percentile or frequency-interval checks; else the norm's
// interruption types; else none.
QList<Interval> interruptionDurations(const Norms::NormData& norm)
{
    using Norms::NormParameters;
    const auto& availability = norm.availability();
    // The frequency interval selects the short and long classes only together with the other two
    // parameters.
    const bool frequencyIntervalSet = availability.isAvailable(NormParameters::FrequencyInterval)
        && availability.isAvailable(NormParameters::PstPartial)
        && availability.isAvailable(NormParameters::VoltageHarmonicsExtendedThresholds);
    // Tested before the interruption types, so a norm that has both gets just the two classes.
    if (availability.hasNoSyncFrequency()
        || availability.isAvailable(NormParameters::VoltagePercentile) || frequencyIntervalSet) {
        const double boundary = norm.events().interruptionThreshold();
        // The threshold itself counts as short: with 180, an interruption of 180 s is in the first
        // class and one of 181 s in the second.
        return {openClosed(0.0, boundary), Interval(boundary, kInfinity, false, false)};
    }
    if (availability.isAvailable(NormParameters::VoltageInterruptionsTypeDuration)) {
        QList<Interval> list;
        double lower = 0.0;
        // Each upper bound becomes the next lower one, which leaves no gap. Durations of 1, 10, 60
        // and 180 give [0, 1), [1, 10), [10, 60), [60, 180) and, after the loop, [180, infinity).
        // The norm's durations must ascend for this to hold.
        for (int type = 0; type < 4; ++type) {
            const double upper = norm.events().interruptionTypeDuration(type);
            list << closedOpen(lower, upper);
            lower = upper;
        }
        list << closedOpen(lower, kInfinity);
        return list;
    }
    return {};
}

// The first match wins, and its position in the list is the class index; -1 means that the value
// is in no class.
int firstContaining(const QList<Interval>& intervals, double value)
{
    for (int i = 0; i < intervals.size(); ++i) {
        if (intervals.at(i).contains(value))
            return i;
    }
    return -1;
}

} // namespace

ReportsDataAdditional::ReportsDataAdditional(const Norms::NormData& norm)
{
    using namespace Vtl15;
    for (int kind = 0; kind < kKinds; ++kind)
        m_kindIndex.insert(kind, kind);
    m_quantityIndex.insert(0, 0);
    m_quantityIndex.insert(1, 1);
    m_phaseIndex.insert(Wire_L1, 0);
    m_phaseIndex.insert(Wire_L2, 1);
    m_phaseIndex.insert(Wire_L3, 2);
    // Results that belong to no single wire take the fourth phase slot.
    m_phaseIndex.insert(Wire_None, 3);
    // Filling with NaN keeps a value that was not set apart from a measured 0.
    for (auto& kind : m_values) {
        for (auto& quantity : kind) {
            for (auto& phase : quantity)
                phase.fill(kNaN);
        }
    }
    // Channels count as evaluated until setChannelEvaluated says otherwise.
    for (auto& phase : m_channelFlags)
        phase.fill(true);

    // Worked out once, since the classes depend on the norm and not on the power class.
    const QList<Interval> interruptions = interruptionDurations(norm);
    for (const int powerClass :
         {powerOverZero, powerEqualsZero, powerUnderZero, standardReport, excluded}) {
        setIntervals(kSwell, powerClass, swellVoltages(), swellDurations());
        setIntervals(kDip, powerClass, dipVoltages(), dipDurations());
        // Without duration classes no interruption key is stored, so addEvent refuses
        // interruptions and intervalKeys leaves them out.
        if (!interruptions.isEmpty())
            setIntervals(kInterruption, powerClass, interruptionVoltages(), interruptions);
    }
}

bool ReportsDataAdditional::tableSlots(int kind, int phase, int& kindSlot, int& phaseSlot) const
{
    // A kind or phase missing from the index maps takes slot 0, the one of the first kind or of
    // L1, without a warning.
    kindSlot = m_kindIndex.value(kind, 0);
    phaseSlot = m_phaseIndex.value(phase, 0);
    if (kindSlot >= kKinds || phaseSlot >= kPhaseSlots) {
        qWarning("index out of range");
        return false;
    }
    return true;
}

double ReportsDataAdditional::value(int kind, int quantity, int phase, int powerClass) const
{
    int kindSlot = 0;
    int phaseSlot = 0;
    const int quantitySlot = m_quantityIndex.value(quantity, 0);
    if (quantitySlot >= kQuantities) {
        qWarning("index out of range");
        return kNaN;
    }
    if (!tableSlots(kind, phase, kindSlot, phaseSlot))
        return kNaN;
    // NaN here means that the value was not set; the refused lookups above answer the same.
    return m_values[kindSlot][quantitySlot][phaseSlot][powerZeroIndex(powerClass)];
}

void ReportsDataAdditional::setValue(int kind, int quantity, int phase, int powerClass,
                                     double value)
{
    int kindSlot = 0;
    int phaseSlot = 0;
    const int quantitySlot = m_quantityIndex.value(quantity, 0);
    if (quantitySlot >= kQuantities) {
        qWarning("index out of range");
        return;
    }
    if (tableSlots(kind, phase, kindSlot, phaseSlot))
        m_values[kindSlot][quantitySlot][phaseSlot][powerZeroIndex(powerClass)] = value;
}

void ReportsDataAdditional::setFirstValue(int kind, int phase, int powerClass, double value)
{
    // Quantity 0 is the first value of a kind and phase, and quantity 1 the second.
    setValue(kind, 0, phase, powerClass, value);
}

void ReportsDataAdditional::setSecondValue(int kind, int phase, int powerClass, double value)
{
    setValue(kind, 1, phase, powerClass, value);
}

int ReportsDataAdditional::count(int kind, int phase, int powerClass) const
{
    int kindSlot = 0;
    int phaseSlot = 0;
    // A refused lookup answers -1, which differs from a true count of 0.
    if (!tableSlots(kind, phase, kindSlot, phaseSlot))
        return -1;
    return m_counts[kindSlot][phaseSlot][powerZeroIndex(powerClass)];
}

void ReportsDataAdditional::setCount(int kind, int phase, int powerClass, int count)
{
    int kindSlot = 0;
    int phaseSlot = 0;
    if (tableSlots(kind, phase, kindSlot, phaseSlot))
        m_counts[kindSlot][phaseSlot][powerZeroIndex(powerClass)] = count;
}

bool ReportsDataAdditional::isChannelEvaluated(int phase, int powerClass) const
{
    // N has a wire slot but no row here: it is never evaluated.
    const int slot = wireSlot(phase);
    // The slot check has to come first, because it keeps a slot beyond the table from being used
    // as an index.
    return slot < kPhaseSlots && m_channelFlags[slot][powerZeroIndex(powerClass)];
}

void ReportsDataAdditional::setChannelEvaluated(bool evaluated, int phase, int powerClass)
{
    const int slot = wireSlot(phase);
    if (slot < kPhaseSlots)
        m_channelFlags[slot][powerZeroIndex(powerClass)] = evaluated;
}

QList<ReportsDataAdditional::Interval> ReportsDataAdditional::voltageIntervals(int eventCode,
                                                                               int powerClass) const
{
    return m_voltageIntervals.value(qMakePair(eventCode, powerClass));
}

QList<ReportsDataAdditional::Interval>
ReportsDataAdditional::durationIntervals(int eventCode, int powerClass) const
{
    return m_durationIntervals.value(qMakePair(eventCode, powerClass));
}

// Replaces both lists of the key but leaves events already counted alone. They stay under their
// old intervals and in eventTotal, so set the classes before adding events.
void ReportsDataAdditional::setIntervals(int eventCode, int powerClass,
                                         const QList<Interval>& voltages,
                                         const QList<Interval>& durations)
{
    const Key key = qMakePair(eventCode, powerClass);
    m_voltageIntervals.insert(key, voltages);
    m_durationIntervals.insert(key, durations);
}

// An event counts only when both its voltage and its duration find a class. A dip to 75 % lasting
// 0.3 s goes to [70, 80) and (0.2, 0.5], while a dip to 75 % lasting 90 s is refused with false
// and leaves the counts as they were.
bool ReportsDataAdditional::addEvent(int eventCode, int powerClass, double voltagePercent,
                                     double durationSeconds)
{
    const Key key = qMakePair(eventCode, powerClass);
    const QList<Interval> voltages = m_voltageIntervals.value(key);
    const int voltage = firstContaining(voltages, voltagePercent);
    if (voltage < 0)
        return false;
    const QList<Interval> durations = m_durationIntervals.value(key);
    const int duration = firstContaining(durations, durationSeconds);
    if (duration < 0)
        return false;
    // The first event of a class pair creates its entry at 0 before the increment.
    ++m_eventCounts[key][qMakePair(voltages.at(voltage), durations.at(duration))];
    return true;
}

int ReportsDataAdditional::eventCount(int eventCode, int powerClass, const Interval& voltage,
                                      const Interval& duration) const
{
    // The intervals themselves are the key, so pass those that voltageIntervals and
    // durationIntervals return. A pair without events gives 0 and adds no entry.
    return m_eventCounts.value(qMakePair(eventCode, powerClass))
        .value(qMakePair(voltage, duration));
}

int ReportsDataAdditional::eventTotal(int eventCode, int powerClass) const
{
    int total = 0;
    // Sums over the class pairs, so events that addEvent refused are not included.
    for (const int count : m_eventCounts.value(qMakePair(eventCode, powerClass)))
        total += count;
    return total;
}

QList<ReportsDataAdditional::Key> ReportsDataAdditional::intervalKeys() const
{
    QList<Key> keys;
    // Walking the voltage map is enough, as setIntervals fills both maps under the same key.
    for (auto it = m_voltageIntervals.constBegin(); it != m_voltageIntervals.constEnd(); ++it) {
        if (!it.value().isEmpty())
            keys << it.key();
    }
    return keys;
}

} // namespace Reports
