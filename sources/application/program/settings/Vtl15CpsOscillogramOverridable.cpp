#include "Vtl15CpsOscillogramOverridable.h"

#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsOscillogramOverridable::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

constexpr quint8 kHalfPeriodAveraging = 1;
constexpr int kCurrentMeasure = 1;
constexpr int kVoltageMeasure = 0;

// Position of each measure with waveform logging in the flag arrays.
const Vtl15CmgMap<int, int>& measurePositions()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 0)   // MTVoltage
        << qMakePair(1, 1)   // MTCurrent
        << qMakePair(35, 2)  // MTVoltageTransient
        << qMakePair(49, 3)  // MTWaveShape
        << qMakePair(50, 4)  // MTPhaseJump
        << qMakePair(37, 5); // MTRVC
    return table;
}

// Position of a valid (source, measure) pair, or -1 after the warning.
int positionOf(int source, int measure)
{
    const auto it = measurePositions().constFind(measure);
    if (it == measurePositions().constEnd()) {
        qWarning() << "Invalid measure type" << measure;
        return -1;
    }
    if (source != Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic
        && source != Vtl15CpsOscillogramOverridable::OscillogramSource_Event) {
        qWarning() << "Invalid OscillogramSource";
        return -1;
    }
    return it.value();
}

} // namespace

Vtl15CpsOscillogramOverridable::Vtl15CpsOscillogramOverridable(
    const Vtl15CpsGeneral* general, const Vtl15CpsEventOverridable* events, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
    , m_events(events)
{
}

Vtl15CpsOscillogramOverridable&
Vtl15CpsOscillogramOverridable::operator=(const Vtl15CpsOscillogramOverridable& other)
{
    m_periodicChecked = other.m_periodicChecked;
    m_eventChecked = other.m_eventChecked;
    return *this;
}

const bool* Vtl15CpsOscillogramOverridable::flag(int source, int measure) const
{
    const int position = positionOf(source, measure);
    if (position < 0)
        return nullptr;
    const auto& flags = source == OscillogramSource_Periodic ? m_periodicChecked : m_eventChecked;
    return &flags[std::size_t(position)];
}

bool* Vtl15CpsOscillogramOverridable::flag(int source, int measure)
{
    return const_cast<bool*>(
        static_cast<const Vtl15CpsOscillogramOverridable*>(this)->flag(source, measure));
}

bool Vtl15CpsOscillogramOverridable::isPeriodicAvailable(int measure) const
{
    if (!m_general || !recordingCapabilities()
        || !recordingCapabilities()->isPeriodicWaveformSupported())
        return false;
    if (m_general->averagingTime(0) == kHalfPeriodAveraging)
        return false;
    return measure != kCurrentMeasure || m_general->clampsType() != 0;
}

bool Vtl15CpsOscillogramOverridable::isAvailable(int source, int measure) const
{
    if (positionOf(source, measure) < 0)
        return false;
    if (source == OscillogramSource_Periodic)
        return isPeriodicAvailable(measure);
    return m_events && m_events->isEventChecked(measure);
}

bool Vtl15CpsOscillogramOverridable::isForced(int source, int measure) const
{
    if (positionOf(source, measure) < 0 || source == OscillogramSource_Periodic)
        return false;
    return measure == kVoltageMeasure && m_general && m_general->isEn50160();
}

bool Vtl15CpsOscillogramOverridable::isCheckedStored(int source, int measure) const
{
    const bool* stored = flag(source, measure);
    return stored && *stored;
}

bool Vtl15CpsOscillogramOverridable::isChecked(int source, int measure) const
{
    const bool* stored = flag(source, measure);
    if (!stored || !isAvailable(source, measure))
        return false;
    return *stored || isForced(source, measure);
}

void Vtl15CpsOscillogramOverridable::setCheckedStored(int source, int measure, bool checked)
{
    bool* stored = flag(source, measure);
    if (!stored || *stored == checked)
        return;
    *stored = checked;
    emit signalDataChanged();
}

void Vtl15CpsOscillogramOverridable::setChecked(int source, int measure, bool checked)
{
    if (flag(source, measure) && isAvailable(source, measure))
        setCheckedStored(source, measure, checked);
}

} // namespace Vtl15
