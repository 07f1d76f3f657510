/*
 * Keeps the thresholds of one event in a flat array addressed by type and side, and turns a
 * channel number into a side through a table. Reads and writes check the type first, then handle
 * the both-sides channel, and only then look up a single side. A read with a bad type or channel
 * logs a warning and answers from the first slot, while such a write changes nothing. Slot changes
 * reach listeners through the event's own signal, connected once in the constructor.
 */
#include "Vtl15CpsSingleEvent.h"

#include "SettingsLogging.h"

#include <QtCore/QDebug>

#include <array>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kPhaseSide = 0;
constexpr int kNeutralSide = 1;
constexpr int kNoSide = -1;

// Side of the channels 0 to 14: phases and phase pairs, the total and the phase currents on the
// phase side; N-PE voltage (3) and N current (10) on the neutral side; PE channels have none.
constexpr std::array<int, 15> kSideOfChannel = {
    {kPhaseSide, kPhaseSide, kPhaseSide, kNeutralSide, kPhaseSide, kPhaseSide, kPhaseSide,
     kPhaseSide, kPhaseSide, kPhaseSide, kNeutralSide, kNoSide, kNoSide, kNoSide, kPhaseSide}};

// NaN is unequal to itself under ==, so a pair of NaN values is matched explicitly; otherwise two
// sides that both give NaN would count as different.
bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameRange(const DiscreteRange& a, const DiscreteRange& b)
{
    return sameValue(a.minimum(), b.minimum()) && sameValue(a.maximum(), b.maximum())
        && sameValue(a.step(), b.step());
}

} // namespace

Vtl15CpsSingleEvent::Vtl15CpsSingleEvent(QObject* parent)
    : Vtl15Ipg(parent)
{
    // Function-pointer connections: a settings document holds some two thousand of these, and
    // the text form looks each signal and slot up by name, which made building a document slow.
    for (Vtl15CpsSingleEventThreshold& threshold : m_slots)
        connect(&threshold, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsSingleEvent& Vtl15CpsSingleEvent::operator=(const Vtl15CpsSingleEvent& other)
{
    if (this == &other)
        return *this;
    m_checked = other.m_checked;
    // The values go into the existing slots, so the connections made in the constructor stay in
    // force.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i] = other.m_slots[i];
    return *this;
}

void Vtl15CpsSingleEvent::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit signalDataChanged();
}

int Vtl15CpsSingleEvent::sideOf(int channel)
{
    // Channel 254 lies outside the table and would give no side here, which is why callers handle
    // the both-sides channel before they ask.
    if (channel < 0 || channel >= int(kSideOfChannel.size()))
        return kNoSide;
    return kSideOfChannel[std::size_t(channel)];
}

bool Vtl15CpsSingleEvent::isValidType(int type) const
{
    if (type >= 0 && type < kThresholdTypeCount)
        return true;
    qWarning() << "Invalid index";
    return false;
}

const DiscreteRange& Vtl15CpsSingleEvent::thresholdLimits(int type, int channel) const
{
    if (!isValidType(type))
        return m_slots.front().limits();
    if (channel == kBothSidesChannel) {
        const DiscreteRange& phase = slot(type, kPhaseSide).limits();
        // One range can answer for both sides only when minimum, maximum and step all agree.
        if (sameRange(phase, slot(type, kNeutralSide).limits()))
            return phase;
        qWarning() << "invalid call";
        return m_slots.front().limits();
    }
    const int side = sideOf(channel);
    if (side < 0) {
        qWarning() << "Invalid index";
        return m_slots.front().limits();
    }
    // Type 2 on channel 10 gives side 1 and so slot 2 * 2 + 1 = 5.
    return slot(type, side).limits();
}

void Vtl15CpsSingleEvent::setThresholdLimits(int type, int channel, double minimum, double maximum,
                                             double step)
{
    if (!isValidType(type))
        return;
    if (channel == kBothSidesChannel) {
        slot(type, kPhaseSide).setLimits(minimum, maximum, step);
        slot(type, kNeutralSide).setLimits(minimum, maximum, step);
        return;
    }
    const int side = sideOf(channel);
    if (side < 0) {
        qWarning() << "Invalid index";
        return;
    }
    slot(type, side).setLimits(minimum, maximum, step);
}

double Vtl15CpsSingleEvent::thresholdValue(int type, int channel, int number) const
{
    if (!isValidType(type))
        return m_slots.front().value(0);
    if (channel == kBothSidesChannel) {
        const double phase = slot(type, kPhaseSide).value(number);
        // A number outside the slots' range gives NaN on both sides, which counts as agreement, so
        // NaN is returned without the warning below.
        if (sameValue(phase, slot(type, kNeutralSide).value(number)))
            return phase;
        qWarning() << "invalid call";
        return m_slots.front().value(number);
    }
    const int side = sideOf(channel);
    if (side < 0) {
        qWarning() << "Invalid index";
        return m_slots.front().value(0);
    }
    return slot(type, side).value(number);
}

void Vtl15CpsSingleEvent::setThresholdValue(int type, int channel, int number, double value)
{
    if (!isValidType(type))
        return;
    if (channel == kBothSidesChannel) {
        // Both sides are written with this event's relay held back, then one change is
        // announced when either side changed (also when only the neutral side differed).
        const Vtl15CpsSingleEventThreshold& phase = slot(type, kPhaseSide);
        // Checking the phase side is enough for both, because setThresholdNumbers gives every slot
        // the same numbers.
        if (number < phase.firstNumber() || number > phase.lastNumber()) {
            qCDebug(lcProgramSettings) << "invalid threshold number";
            return;
        }
        // Must be worked out before the writes, which replace the old values. The negated equality
        // makes NaN count as a change, as it does in the slot's own setValue.
        const bool changed =
            !(phase.value(number) == value) || !(slot(type, kNeutralSide).value(number) == value);
        {
            // Silences this event only until the inner block ends, so the emit after it gets
            // through.
            const QSignalBlocker blocker(this);
            slot(type, kPhaseSide).setValue(number, value);
            slot(type, kNeutralSide).setValue(number, value);
        }
        if (changed)
            emit signalDataChanged();
        return;
    }
    const int side = sideOf(channel);
    if (side < 0) {
        qWarning() << "Invalid index";
        return;
    }
    slot(type, side).setValue(number, value);
}

// Resets the values of all slots to 0, so set the numbers before the values. A reversed range
// leaves every slot as it was.
void Vtl15CpsSingleEvent::setThresholdNumbers(int first, int last)
{
    for (Vtl15CpsSingleEventThreshold& threshold : m_slots)
        threshold.setNumbers(first, last);
}

} // namespace Vtl15
