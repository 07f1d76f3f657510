/*
 * Keeps the event choices and thresholds of a measurement point and derives from them which event
 * values are recorded. Measure codes lead through eventIndexTable() to entries of m_events, which
 * hold the stored checks and thresholds. On reading, the general section decides which events are
 * available, and the norm can switch an event on or replace its thresholds without touching the
 * stored values. slotGeneralChanged() renews the permitted ranges when the general section
 * signals. The list of recorded value types is cached, so code here that changes a stored check
 * must also set m_checkedValueTypesBasis.order to -1.
 */
#include "Vtl15CpsEventOverridable.h"

#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsVoltageTransducer.h"
#include "Vtl15IpsNormSource.h"

#include "Norm.h"
#include "NormEventsData.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace Vtl15 {

namespace {

using Type = Vtl15CpsSingleEvent::EventThresholdType;

// NaN marks a missing threshold. It compares unequal even to itself, so callers must test with
// std::isnan, and it passes through the arithmetic in eventThresholdInUnits().
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kBoth = Vtl15CpsSingleEvent::kBothSidesChannel;
constexpr int kPhaseChannel = 0;   // a channel of the phase side
constexpr int kNeutralChannel = 3; // a channel of the neutral side
// Stands in as the upper current limit when there is no general section or the clamps have no
// known nominal current.
constexpr double kUnknownCurrentA = 1000000.0;
constexpr quint8 kHalfPeriodAveraging = 1;

// Event index of every measure code that raises an event (several codes share one event).
const Vtl15CmgMap<int, int>& eventIndexTable()
{
    // Codes with the same index share one stored check and one set of thresholds: 6 and 128 both
    // lead to event 6, so checking one checks the other. Indexes must stay within m_events, since
    // they are used there without a bounds test.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 0) << qMakePair(1, 1) << qMakePair(2, 2) << qMakePair(3, 3)
        << qMakePair(4, 4) << qMakePair(5, 5) << qMakePair(6, 6) << qMakePair(128, 6)
        << qMakePair(7, 7) << qMakePair(8, 8) << qMakePair(129, 8) << qMakePair(9, 9)
        << qMakePair(10, 10) << qMakePair(11, 11) << qMakePair(12, 12) << qMakePair(240, 12)
        << qMakePair(13, 13) << qMakePair(241, 13) << qMakePair(14, 14) << qMakePair(15, 15)
        << qMakePair(16, 16) << qMakePair(22, 17) << qMakePair(23, 18) << qMakePair(24, 19)
        << qMakePair(25, 20) << qMakePair(245, 20) << qMakePair(246, 20) << qMakePair(247, 20)
        << qMakePair(248, 20) << qMakePair(26, 21) << qMakePair(249, 21) << qMakePair(250, 21)
        << qMakePair(251, 21) << qMakePair(252, 21) << qMakePair(27, 22) << qMakePair(28, 23)
        << qMakePair(29, 24) << qMakePair(30, 25) << qMakePair(31, 26) << qMakePair(32, 27)
        << qMakePair(20, 28) << qMakePair(21, 29) << qMakePair(35, 30) << qMakePair(33, 31)
        << qMakePair(34, 32) << qMakePair(37, 33) << qMakePair(46, 34) << qMakePair(206, 35)
        << qMakePair(207, 36) << qMakePair(208, 37) << qMakePair(45, 38) << qMakePair(203, 39)
        << qMakePair(204, 40) << qMakePair(205, 41) << qMakePair(49, 42) << qMakePair(50, 43);
    return table;
}

// Both ends of a run are included, so {0, 11} adds twelve codes. one() makes a run of a single
// code.
QSet<int> codes(std::initializer_list<std::pair<int, int>> runs)
{
    QSet<int> set;
    for (const auto& run : runs) {
        for (int code = run.first; code <= run.second; ++code)
            set.insert(code);
    }
    return set;
}

std::pair<int, int> one(int code)
{
    return {code, code};
}

// Measures that have each threshold type.
const Vtl15CmgMap<int, QSet<int>>& thresholdTypeMeasures()
{
    // A measure missing from a type's set has no such threshold, and the threshold accessors then
    // warn and give NaN or store nothing. The set lists shared codes separately, because
    // hasThresholdType() tests the measure code and not the event index.
    static const Vtl15CmgMap<int, QSet<int>> table = Vtl15CmgMap<int, QSet<int>>()
        << qMakePair(int(Type::EventThresholdType_MinMin), codes({one(0)}))
        << qMakePair(int(Type::EventThresholdType_Min),
                     codes({{0, 11}, one(128), one(129), one(45), {203, 205}, {20, 21}, one(37)}))
        << qMakePair(int(Type::EventThresholdType_Max),
                     codes({{0, 16},
                            {20, 35},
                            one(37),
                            one(45),
                            one(46),
                            one(49),
                            one(50),
                            one(128),
                            one(129),
                            {203, 208},
                            one(240),
                            one(241),
                            {245, 252}}))
        << qMakePair(int(Type::EventThresholdType_Time), codes({one(49)}))
        << qMakePair(int(Type::EventThresholdType_Hysteresis), codes({one(37)}));
    return table;
}

// Numbered thresholds: harmonic orders 2..50, interharmonic orders 0..50.
const Vtl15CmgMap<int, QPair<int, int>>& thresholdNumbers()
{
    // Measures without an entry here accept only number 0, through the default range in
    // isValidThresholdNumber().
    static const Vtl15CmgMap<int, QPair<int, int>> table = Vtl15CmgMap<int, QPair<int, int>>()
        << qMakePair(15, qMakePair(2, 50)) << qMakePair(16, qMakePair(2, 50))
        << qMakePair(29, qMakePair(0, 50)) << qMakePair(30, qMakePair(0, 50));
    return table;
}

// Measures whose events remain with half-period averaging and with measure set 0.
const QSet<int>& halfPeriodEventMeasures()
{
    static const QSet<int> set =
        codes({one(0), one(1), one(33), one(34), one(35), one(49), one(50), one(228), one(229)});
    return set;
}

// What a fixed limit row scales with.
enum class Scale {
    // Fixed takes the row as written, the two Max values replace only the maximum, and
    // VoltageRatioAll multiplies minimum, maximum and step.
    Fixed,
    NominalVoltageMax,
    NominalCurrentMax,
    VoltageRatioAll
};

// One permitted range, applied by slotGeneralChanged() to each measure listed. The numbers are the
// unscaled values; where the scale replaces the maximum, the 0 written in the row is never used.
struct LimitRow
{
    QList<int> measures;
    int type;
    int channel;
    double minimum;
    double maximum;
    double step;
    Scale scale;
};

// Permitted threshold ranges (measure 4 depends on the frequency and is applied in code).
const QList<LimitRow>& limitRows()
{
    // Each measure named here must also be in eventIndexTable(): slotGeneralChanged() casts the
    // index without a test, and -1 would become a huge array position. For measure 0 the phase
    // rows are percent deviations from nominal, while the neutral row is an absolute value up to
    // the nominal voltage.
    static const QList<LimitRow> rows = {
        {{0}, Type::EventThresholdType_MinMin, kPhaseChannel, -100, 0, 0.1, Scale::Fixed},
        {{0}, Type::EventThresholdType_Min, kPhaseChannel, -99, 0, 0.1, Scale::Fixed},
        {{0}, Type::EventThresholdType_Max, kPhaseChannel, 0, 20, 0.1, Scale::Fixed},
        {{0}, Type::EventThresholdType_Max, kNeutralChannel, 0, 0, 0.1, Scale::NominalVoltageMax},
        {{20}, Type::EventThresholdType_Max, kBoth, 0, 0, 0.1, Scale::NominalVoltageMax},
        {{1}, Type::EventThresholdType_Min, kBoth, 0, 0, 0.1, Scale::NominalCurrentMax},
        {{1}, Type::EventThresholdType_Max, kBoth, 0, 0, 0.1, Scale::NominalCurrentMax},
        {{21}, Type::EventThresholdType_Max, kBoth, 0, 0, 0.1, Scale::NominalCurrentMax},
        {{2, 3}, Type::EventThresholdType_Min, kBoth, 1, 10, 0.1, Scale::Fixed},
        {{2, 3}, Type::EventThresholdType_Max, kBoth, 1, 10, 0.1, Scale::Fixed},
        {{5, 6, 7, 8}, Type::EventThresholdType_Min, kBoth, 0, 999900000, 0.1, Scale::Fixed},
        {{5, 6, 7, 8}, Type::EventThresholdType_Max, kBoth, 0, 999900000, 0.1, Scale::Fixed},
        {{9, 10}, Type::EventThresholdType_Min, kBoth, 0, 1, 0.01, Scale::Fixed},
        {{9, 10}, Type::EventThresholdType_Max, kBoth, 0, 1, 0.01, Scale::Fixed},
        {{11, 45, 203, 204, 205}, Type::EventThresholdType_Min, kBoth, 0, 10, 0.01, Scale::Fixed},
        {{11, 45, 203, 204, 205}, Type::EventThresholdType_Max, kBoth, 0, 10, 0.01, Scale::Fixed},
        {{12, 13, 46, 206, 207, 208, 14},
         Type::EventThresholdType_Max,
         kBoth,
         0,
         9900000000000.0,
         0.1,
         Scale::Fixed},
        {{15, 22, 29, 30, 31}, Type::EventThresholdType_Max, kBoth, 0, 100, 0.1, Scale::Fixed},
        {{16, 23, 32}, Type::EventThresholdType_Max, kBoth, 0, 200, 0.1, Scale::Fixed},
        {{24}, Type::EventThresholdType_Max, kBoth, 0, 50, 0.1, Scale::Fixed},
        {{25, 26, 27, 28}, Type::EventThresholdType_Max, kBoth, 0, 20, 0.1, Scale::Fixed},
        {{35}, Type::EventThresholdType_Max, kBoth, 50, 5000, 10, Scale::VoltageRatioAll},
        {{33, 34}, Type::EventThresholdType_Max, kBoth, 0, 5000, 0.01, Scale::Fixed},
        {{49}, Type::EventThresholdType_Max, kBoth, 1, 100, 1, Scale::Fixed},
        {{49}, Type::EventThresholdType_Time, kBoth, 1, 600, 1, Scale::Fixed},
        {{50}, Type::EventThresholdType_Max, kBoth, 1, 360, 1, Scale::Fixed},
        {{37}, Type::EventThresholdType_Max, kBoth, 0.02, 90, 0.01, Scale::Fixed},
        {{37}, Type::EventThresholdType_Hysteresis, kBoth, 0.01, 10, 0.01, Scale::Fixed},
    };
    return rows;
}

// With these mains codes isEventAvailable() withholds measure 9.
bool isMainsWithoutDpf(quint8 mains)
{
    return (mains >= 4 && mains <= 7) || mains == 9 || mains == 11 || mains == 12;
}

// Positions in the list from unitOptions(), used both to store the choice and to read it back, so
// they have to match the order of that list.
constexpr int kAbsoluteUnitIndex = 0;
constexpr int kRelativeUnitIndex = 1;

// The same four measures have numbered thresholds in thresholdNumbers().
bool isHarmonicMeasure(int measure)
{
    return measure == 15 || measure == 16 || measure == 29 || measure == 30;
}

// Covers 25 and 26 together with the codes that share their events, so that all of them are
// withheld alike on mains types 1 and 2.
bool isUnbalanceMeasure(int measure)
{
    return measure == 25 || measure == 26 || (measure >= 245 && measure <= 252);
}

} // namespace

Vtl15CpsEventOverridable::Vtl15CpsEventOverridable(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
    , m_unitChoice(general)
{
    for (auto it = thresholdNumbers().constBegin(); it != thresholdNumbers().constEnd(); ++it)
        m_events[std::size_t(eventIndex(it.key()))].setThresholdNumbers(it.value().first,
                                                                        it.value().second);
    // Sets the first limits before anything is connected, so signals raised during this setup do
    // not reach slotDataChanged().
    slotGeneralChanged();
    // Function-pointer connections, as in the single events: there are many of them per point.
    for (Vtl15CpsSingleEvent& event : m_events)
        connect(&event, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_unitChoice, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    if (m_general)
        connect(m_general, SIGNAL(signalDataChanged()), this, SLOT(slotGeneralChanged()));
}

Vtl15CpsEventOverridable::~Vtl15CpsEventOverridable() = default;

// Takes over choices, thresholds and norm events but keeps its own general section, so
// availability is afterwards judged by this point and not by the source. The norm events are
// shared with the source, not duplicated.
Vtl15CpsEventOverridable& Vtl15CpsEventOverridable::operator=(const Vtl15CpsEventOverridable& other)
{
    if (this == &other)
        return *this;
    m_unitChoice = other.m_unitChoice;
    for (std::size_t i = 0; i < m_events.size(); ++i)
        m_events[i] = other.m_events[i];
    m_normEvents = other.m_normEvents;
    // The copied checks may differ while order, firmware and norm flags stay equal, so the cached
    // list has to be dropped explicitly.
    m_checkedValueTypes.clear();
    m_checkedValueTypesBasis.order = -1;
    return *this;
}

int Vtl15CpsEventOverridable::eventIndex(int measure)
{
    return eventIndexTable().value(measure, -1);
}

const Vtl15CpsSingleEvent* Vtl15CpsEventOverridable::eventOf(int measure) const
{
    const int index = eventIndex(measure);
    if (index < 0) {
        qWarning() << "Invalid measure type" << measure;
        return nullptr;
    }
    return &m_events[std::size_t(index)];
}

Vtl15CpsSingleEvent* Vtl15CpsEventOverridable::eventOf(int measure)
{
    // Reuses the lookup and warning of the const overload. Casting const away is allowed here
    // because this overload runs only on a non-const object.
    return const_cast<Vtl15CpsSingleEvent*>(
        static_cast<const Vtl15CpsEventOverridable*>(this)->eventOf(measure));
}

// Passes a measure through the general section, the measure set, the mains type, the averaging and
// the control signal switches; the first refusal ends the test. It does not look at the stored
// check.
bool Vtl15CpsEventOverridable::isEventAvailable(int measure) const
{
    // The index test also keeps the narrowing to quint8 below lossless, since the known codes end
    // at 252.
    if (!m_general || eventIndex(measure) < 0)
        return false;
    if (!m_general->isMeasureAvailable(quint8(measure)))
        return false;
    // Set 0 leaves the half-period measures, set 2 only measure 0, and sets 1, 3 and 4 add no
    // limit. An unknown set offers no events.
    switch (m_general->measureSetCode(0)) {
    case 0:
        if (!halfPeriodEventMeasures().contains(measure))
            return false;
        break;
    case 2:
        if (measure != 0)
            return false;
        break;
    case 1:
    case 3:
    case 4: break;
    default: return false;
    }
    const quint8 mains = m_general->mainsType();
    if (measure == 9 && isMainsWithoutDpf(mains))
        return false;
    if (isUnbalanceMeasure(measure) && (mains == 1 || mains == 2))
        return false;
    // Tested apart from the measure set, because half-period averaging can be combined with a set
    // that would allow more measures.
    if (m_general->averagingTime(0) == kHalfPeriodAveraging
        && !halfPeriodEventMeasures().contains(measure))
        return false;
    if (measure == 33 && !m_general->isControlSignalUR1Enabled())
        return false;
    if (measure == 34 && !m_general->isControlSignalUR2Enabled())
        return false;
    return true;
}

bool Vtl15CpsEventOverridable::isEventCheckedStored(int measure) const
{
    const Vtl15CpsSingleEvent* event = eventOf(measure);
    return event && event->isChecked();
}

// Combines availability, the stored check and the norm. An unavailable event reads as unchecked
// even if its check is stored, and the stored value stays as it was for when the event becomes
// available again.
bool Vtl15CpsEventOverridable::isEventChecked(int measure) const
{
    if (!isEventAvailable(measure))
        return false;
    if (isEventCheckedStored(measure))
        return true;
    // m_general needs no null test here, because isEventAvailable() has already returned false
    // without one.
    if (!m_general->isEn50160())
        return false;
    if (measure == 0)
        return true;
    // Measure 37 is switched on by the norm only if the firmware is recent enough and one of the
    // two norm flags is set; otherwise the stored check decides.
    if (measure == 37)
        return m_general->isFirmwareAtLeastSpecVersion()
            && (m_general->isNormVoltagePercentile() || m_general->isNormFrequencyNoSync());
    return false;
}

void Vtl15CpsEventOverridable::setEventChecked(int measure, bool checked)
{
    Vtl15CpsSingleEvent* event = eventOf(measure);
    m_checkedValueTypesBasis.order = -1;
    // An unavailable event keeps its stored check. setEventCheckedStored() writes without this
    // test.
    if (event && isEventAvailable(measure))
        event->setChecked(checked);
}

void Vtl15CpsEventOverridable::setEventCheckedStored(int measure, bool checked)
{
    m_checkedValueTypesBasis.order = -1;
    if (Vtl15CpsSingleEvent* event = eventOf(measure))
        event->setChecked(checked);
}

bool Vtl15CpsEventOverridable::hasThresholdType(int measure, int type) const
{
    // An unknown type finds an empty set and so gives false.
    return thresholdTypeMeasures().value(type).contains(measure);
}

bool Vtl15CpsEventOverridable::isValidThresholdNumber(int measure, int number) const
{
    const QPair<int, int> range = thresholdNumbers().value(measure, qMakePair(0, 0));
    // For measure 15 the numbers 2 to 50 pass and 0 fails; for measure 1 only 0 passes.
    return number >= range.first && number <= range.second;
}

bool Vtl15CpsEventOverridable::hasNumberedThreshold(int measure, int type, int number) const
{
    if (!isValidThresholdNumber(measure, number)) {
        qWarning().nospace() << "invalid limit number"
                             << " eMeasure:" << measure << " scNumber:" << number;
        return false;
    }
    if (!hasThresholdType(measure, type)) {
        qWarning() << "value hasnt threshold type" << type;
        return false;
    }
    return true;
}

// Reads the unnumbered threshold, kept under number 0. The result may come from the norm, so it
// can differ from what setEventThreshold() stored.
double Vtl15CpsEventOverridable::eventThreshold(int measure, int type, int channel) const
{
    const Vtl15CpsSingleEvent* event = eventOf(measure);
    if (!event)
        return kNoValue;
    if (!hasThresholdType(measure, type)) {
        qWarning() << "measure" << measure << "hasnt threshold type" << type;
        return kNoValue;
    }
    // Channel 8 of measure 0 has no threshold of its own on reading and follows channel 0. The
    // mapping comes before the norm test, so the norm's value applies to channel 8 too.
    const int readChannel = (measure == 0 && channel == 8) ? 0 : channel;
    // The norm governs only the thresholds it keeps (an RVC's limit and hysteresis); the others
    // stay the user's.
    if (isThresholdFromNorm(measure, readChannel) && normKeepsThreshold(measure, type))
        return normThreshold(measure, type);
    return event->thresholdValue(type, readChannel, 0);
}

void Vtl15CpsEventOverridable::setEventThreshold(int measure, int type, int channel, double value)
{
    Vtl15CpsSingleEvent* event = eventOf(measure);
    if (!event)
        return;
    if (!hasThresholdType(measure, type)) {
        qWarning() << "measure" << measure << "hasnt threshold type" << type;
        return;
    }
    event->setThresholdValue(type, channel, 0, value);
}

// Reads the stored number directly and, unlike eventThreshold(), never substitutes a value from
// the norm.
double Vtl15CpsEventOverridable::eventThresholdValue(int measure, int type, int channel,
                                                     int number) const
{
    if (!hasNumberedThreshold(measure, type, number))
        return kNoValue;
    const Vtl15CpsSingleEvent* event = eventOf(measure);
    return event ? event->thresholdValue(type, channel, number) : kNoValue;
}

void Vtl15CpsEventOverridable::setEventThresholdValue(int measure, int type, int channel,
                                                      int number, double value)
{
    if (!hasNumberedThreshold(measure, type, number))
        return;
    if (Vtl15CpsSingleEvent* event = eventOf(measure))
        event->setThresholdValue(type, channel, number, value);
}

const DiscreteRange& Vtl15CpsEventOverridable::eventThresholdLimits(int measure, int type,
                                                                    int channel) const
{
    const Vtl15CpsSingleEvent* event = eventOf(measure);
    // The function returns a reference, so an unknown measure is answered with the limits of the
    // first event instead of a temporary that would dangle.
    if (!event)
        return m_events.front().thresholdLimits(type, channel);
    return event->thresholdLimits(type, channel);
}

bool Vtl15CpsEventOverridable::isThresholdFromNorm(int measure, int channel) const
{
    if (!m_general || !m_general->isEn50160())
        return false;
    // Only these channels of measure 0 take the norm's thresholds; the neutral, channel 3, keeps
    // the user's value. For measure 37 the channel plays no part.
    if (measure == 0)
        return channel == 0 || channel == 1 || channel == 2 || channel == 4 || channel == 5
            || channel == 6;
    if (measure == 37)
        return m_general->isNormVoltagePercentile() || m_general->isNormFrequencyNoSync()
            || m_general->isNormMicroinstallations();
    return false;
}

void Vtl15CpsEventOverridable::setNormEvents(std::shared_ptr<const Norms::NormEventsData> events)
{
    m_normEvents = std::move(events);
}

// Events given through setNormEvents() win over the norm named in the general section. The pointer
// returned is not owned by the caller, so it is best used at once and not kept.
const Norms::NormEventsData* Vtl15CpsEventOverridable::currentNormEvents() const
{
    if (m_normEvents)
        return m_normEvents.get();
    if (!m_general || m_general->normName().isEmpty() || !m_general->normSource())
        return nullptr;
    const Norm* norm = m_general->normSource()->norm(m_general->normName());
    return norm ? &norm->events().data() : nullptr;
}

// Lists the threshold types for which the norm holds a value. eventThreshold() asks this before
// normThreshold(), so the other types fall back to the stored value without a warning.
bool Vtl15CpsEventOverridable::normKeepsThreshold(int measure, int type)
{
    if (measure == 0)
        return type == Type::EventThresholdType_MinMin || type == Type::EventThresholdType_Min
            || type == Type::EventThresholdType_Max;
    if (measure == 37)
        return type == Type::EventThresholdType_Max || type == Type::EventThresholdType_Hysteresis;
    return false;
}

// If the norm or its events cannot be found the result is NaN, not the user's threshold, so a norm
// that governs a threshold never silently yields a stored value.
double Vtl15CpsEventOverridable::normThreshold(int measure, int type) const
{
    if (measure != 0 && measure != 37)
        return kNoValue;
    if (!normKeepsThreshold(measure, type)) {
        qWarning() << "invalid event type";
        return kNoValue;
    }
    const Norms::NormEventsData* events = currentNormEvents();
    if (!events)
        return kNoValue;
    if (measure == 37)
        return type == Type::EventThresholdType_Max ? events->rvcThreshold()
                                                    : events->rvcHysteresis();
    if (type == Type::EventThresholdType_MinMin)
        return events->threshold(Norms::NormEventsData::EventType_Interruption);
    if (type == Type::EventThresholdType_Min)
        return events->threshold(Norms::NormEventsData::EventType_Dip);
    return events->threshold(Norms::NormEventsData::EventType_Swell);
}

// Quiet variant: other measures simply give false, while isHarmonicThresholdRelative() logs a
// warning for them.
bool Vtl15CpsEventOverridable::isRelativeHarmonicThreshold(int measure) const
{
    if (!isHarmonicMeasure(measure))
        return false;
    return m_unitChoice.unitIndex(quint8(measure)) == kRelativeUnitIndex;
}

bool Vtl15CpsEventOverridable::isHarmonicThresholdRelative(int measure) const
{
    if (!isHarmonicMeasure(measure)) {
        qWarning() << "Invalid measure type" << measure;
        return false;
    }
    return isRelativeHarmonicThreshold(measure);
}

void Vtl15CpsEventOverridable::setHarmonicThresholdRelative(int measure, bool relative)
{
    if (!isHarmonicMeasure(measure)) {
        qWarning() << "Invalid measure type" << measure;
        return;
    }
    m_unitChoice.setUnitIndex(quint8(measure), relative ? kRelativeUnitIndex : kAbsoluteUnitIndex);
}

double Vtl15CpsEventOverridable::convertedWithChoice(int measure, double stored) const
{
    const QList<Vtl15CpsScaleOption> options = m_unitChoice.unitOptions(quint8(measure));
    const int index = m_unitChoice.unitIndex(quint8(measure));
    // The choice and the option list are fetched separately, so the index is checked before it is
    // used on the list.
    if (index < 0 || index >= options.size()) {
        qWarning() << "Invalid index";
        return kNoValue;
    }
    return options.at(index).toDisplay(stored);
}

// Turns a threshold into the value to display, by a rule that depends on the measure. The norm's
// values are included for measures 0 and 37, because these go through eventThreshold(); the others
// are read from storage.
double Vtl15CpsEventOverridable::eventThresholdInUnits(int measure, int type, int channel,
                                                       int number, bool convert) const
{
    const double nominalVoltage = m_general ? m_general->nominalVoltageOfMains() : kNoValue;
    // The type, channel and number passed in are ignored, because the result is always the Max
    // threshold as a share of the nominal voltage: 6 percent of 230 V gives 13.8 V.
    if (measure == 37)
        return nominalVoltage * eventThreshold(37, Type::EventThresholdType_Max, kNeutralChannel)
            / 100.0;
    if (measure == 33 || measure == 34) {
        const double stored = eventThresholdValue(measure, type, channel, number);
        // The convert flag matters only for measures 33 and 34; the other branches do not read it.
        if (!convert)
            return stored;
        const QList<Vtl15CpsScaleOption> options = m_unitChoice.unitOptions(quint8(measure));
        // Uses the first option whatever unit is chosen, unlike the harmonic measures, which
        // follow the stored choice.
        return options.isEmpty() ? kNoValue : options.first().toDisplay(stored);
    }
    if (measure == 0) {
        const double value = eventThreshold(0, type, channel);
        if (channel == kNeutralChannel)
            return value;
        // The stored value is a deviation in percent: -10 at 230 V gives 230 * 90 / 100 = 207 V.
        // The neutral threshold above is already absolute and is returned unchanged.
        return nominalVoltage * (value + 100.0) / 100.0;
    }
    if (measure == 4) {
        const double frequency = m_general ? m_general->nominalFrequency() : kNoValue;
        // Same percent deviation as for measure 0: -20 at 50 Hz gives 40 Hz.
        return frequency * (eventThreshold(4, type, channel) + 100.0) / 100.0;
    }
    const double stored = eventThresholdValue(measure, type, channel, number);
    if (isHarmonicMeasure(measure))
        return convertedWithChoice(measure, stored);
    return stored;
}

// Fields added to ValueTypesBasis have to be compared here as well, or a change in them would
// leave the old cached list in use.
bool Vtl15CpsEventOverridable::ValueTypesBasis::operator==(const ValueTypesBasis& other) const
{
    return order == other.order && firmwareVersion == other.firmwareVersion
        && firmwareSupported == other.firmwareSupported
        && normVoltagePercentile == other.normVoltagePercentile
        && normFrequencyNoSync == other.normFrequencyNoSync;
}

// The firmware values are written without a signal when settings are read, and the norm is
// looked up by name on every call, so the general section's signal alone cannot tell that the
// recorded events changed with them.
Vtl15CpsEventOverridable::ValueTypesBasis Vtl15CpsEventOverridable::valueTypesBasis(int order) const
{
    ValueTypesBasis basis;
    basis.order = order;
    if (m_general) {
        basis.firmwareVersion = m_general->firmwareVersion();
        basis.firmwareSupported = m_general->isFirmwareSupported();
        basis.normVoltagePercentile = m_general->isNormVoltagePercentile();
        basis.normFrequencyNoSync = m_general->isNormFrequencyNoSync();
    }
    return basis;
}

// Builds the list of recorded value types: measure 0 first, then 37, then the remaining measures
// in table order. The order argument changes only the sequence of the entries for measure 0, but
// it is part of the cache key, so switching between orders rebuilds the list.
QVector<Vtl15CmgValueMacroType> Vtl15CpsEventOverridable::checkedEventValueTypes(int order) const
{
    ValueTypesBasis basis = valueTypesBasis(order);
    // The basis covers only order, firmware and two norm flags. Other changes reach the cache
    // through the code that resets order to -1.
    if (m_checkedValueTypesBasis == basis)
        return m_checkedValueTypes;
    QVector<Vtl15CmgValueMacroType> types;
    if (!m_general) {
        m_checkedValueTypes = types;
        m_checkedValueTypesBasis = std::move(basis);
        return types;
    }

    // An unknown mains type leaves this empty after the warning; extra channels that the general
    // section reports as available can still be added below.
    QList<quint8> phases;
    const quint8 mains = m_general->mainsType();
    // The inverters' systems: 14 has one phase, 15 and 16 three.
    if (mains == 1 || mains == 14)
        phases = {0};
    else if (mains == 2)
        phases = {0, 1};
    else if ((mains >= 3 && mains <= 12) || mains == 15 || mains == 16)
        phases = {0, 1, 2};
    else
        qWarning() << "invalid mainsType";

    const QList<qint32> kinds = order == 1 ? QList<qint32>{2, 1, 3} : QList<qint32>{1, 2, 3};
    const bool withL2 = m_general->isChannelAvailable(0, MeasureChannel(8));

    if (isEventChecked(0)) {
        QList<quint8> channels = phases;
        if (m_general->isChannelAvailable(0, MeasureChannel(kNeutralChannel)))
            channels.append(kNeutralChannel);
        if (withL2 && m_general->isFirmwareLevelA())
            channels.append(8);
        // Three phases without further channels give 3 * 3 = 9 entries.
        for (quint8 channel : channels) {
            for (qint32 kind : kinds)
                types.append(Vtl15CmgValueMacroType(0, channel, kind));
        }
        if (withL2 && m_general->isFirmwareLevelA() && m_general->isFirmwareLevelB()) {
            QList<QList<qint32>> variants = {{18, 42, 74, 106, 138, 170, 202, 234},
                                             {17, 41, 73, 105, 137, 169, 201, 233},
                                             {19, 43, 75, 107, 139, 171, 203, 235}};
            // Exchanges the first two groups for order 1, while the third group stays last.
            if (order == 1)
                variants.swapItemsAt(0, 1);
            // Runs over the phases only, not over the neutral or channel 8. Three phases give 3 *
            // 3 * 8 = 72 entries.
            for (quint8 channel : phases) {
                for (const QList<qint32>& values : variants) {
                    for (qint32 value : values)
                        types.append(Vtl15CmgValueMacroType(0, channel, value));
                }
            }
        }
    }

    if (isEventChecked(37)) {
        // Three phases give six entries here, and the group entry below makes seven.
        for (quint8 channel : phases) {
            types.append(Vtl15CmgValueMacroType(37, channel, 2));
            types.append(Vtl15CmgValueMacroType(37, channel, 3));
        }
        // The polyphase RVC group: one entry covering every value of the phase group.
        if (!phases.isEmpty())
            types.append(
                Vtl15CmgValueMacroType(37, kNeutralChannel, Vtl15CmgValueMacroType::kAnyValue));
    }

    static const QList<int> kChannelEventMeasures = {
        1,  2,  3,  4,   5,   6,   7,  8,  9,  10, 11, 45, 203, 204, 205,
        12, 13, 46, 206, 207, 208, 14, 15, 16, 20, 21, 22, 23,  24,  25,
        26, 27, 28, 29,  30,  31,  32, 33, 34, 35, 49, 50, 128, 129};
    // Codes that share an event, such as 8 and 129, share the stored check but are each tested for
    // availability, so one can be listed without the other.
    for (int measure : kChannelEventMeasures) {
        if (!isEventChecked(measure))
            continue;
        QList<quint8> channels = phases;
        // The phases follow from the mains type alone, while these extra channels are added only
        // if the general section offers them for this measure.
        for (quint8 extra : {quint8(3), quint8(10), quint8(14)}) {
            if (m_general->isChannelAvailable(quint8(measure), MeasureChannel(extra)))
                channels.append(extra);
        }
        for (quint8 channel : channels)
            types.append(Vtl15CmgValueMacroType(quint8(measure), channel,
                                                Vtl15CmgValueMacroType::kAnyValue));
    }

    m_checkedValueTypes = types;
    m_checkedValueTypesBasis = std::move(basis);
    return types;
}

bool Vtl15CpsEventOverridable::isWaveformForcedByNorm(int measure) const
{
    return measure == 0 && m_general && m_general->isEn50160();
}

// Recomputes the permitted threshold ranges from the nominal voltage, clamps current, transducer
// ratio and frequency. It runs once from the constructor and then on each signal of the general
// section, so it must also work when m_general is null.
void Vtl15CpsEventOverridable::slotGeneralChanged()
{
    // Mains type, channels and firmware levels decide the recorded value types too.
    m_checkedValueTypesBasis.order = -1;
    const double nominalVoltage = m_general ? m_general->nominalVoltageOfMains() : 0.0;
    double nominalCurrent =
        m_general ? m_general->clampsNominalCurrent(m_general->clampsType()) : kUnknownCurrentA;
    // A NaN maximum would make range comparisons false, so it is replaced before it reaches the
    // limits.
    if (std::isnan(nominalCurrent))
        nominalCurrent = kUnknownCurrentA;
    const double ratio = m_general ? m_general->voltageTransducer().ratio() : 1.0;

    for (const LimitRow& row : limitRows()) {
        double minimum = row.minimum;
        double maximum = row.maximum;
        double step = row.step;
        switch (row.scale) {
        case Scale::Fixed: break;
        case Scale::NominalVoltageMax: maximum = nominalVoltage; break;
        case Scale::NominalCurrentMax: maximum = nominalCurrent; break;
        case Scale::VoltageRatioAll:
            // All three values scale together, so the number of steps stays the same: a ratio of 2
            // turns 50 to 5000 in steps of 10 into 100 to 10000 in steps of 20.
            minimum *= ratio;
            maximum *= ratio;
            step *= ratio;
            break;
        }
        for (int measure : row.measures)
            m_events[std::size_t(eventIndex(measure))].setThresholdLimits(row.type, row.channel,
                                                                          minimum, maximum, step);
    }

    const int frequency = m_general ? m_general->nominalFrequencyCode() : 0;
    Vtl15CpsSingleEvent& frequencyEvent = m_events[std::size_t(eventIndex(4))];
    if (frequency == 1) {
        // The percent ranges differ so that both frequencies allow 40 to 70 Hz: at 60 Hz -33.3 and
        // +16.7 percent, at 50 Hz -20 and +40 percent.
        frequencyEvent.setThresholdLimits(Type::EventThresholdType_Min, kBoth, -100.0 / 3.0, 0,
                                          0.1);
        frequencyEvent.setThresholdLimits(Type::EventThresholdType_Max, kBoth, 0, 100.0 / 6.0, 0.1);
    } else if (frequency == 0 || frequency == 2) {
        frequencyEvent.setThresholdLimits(Type::EventThresholdType_Min, kBoth, -20, 0, 0.1);
        frequencyEvent.setThresholdLimits(Type::EventThresholdType_Max, kBoth, 0, 40, 0.1);
    } else {
        // An unknown frequency code leaves the limits of measure 4 as they were.
        qWarning() << "invalid frequency";
    }
}

} // namespace Vtl15
