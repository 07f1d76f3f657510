/*
 * Answers the voltage page's questions about event measure 37 by combining flags of the general,
 * event and oscillogram sections at each call; nothing is cached.
 */
#include "RVCEventSettingsAccessor.h"

#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsOscillogramOverridable.h"

namespace Vtl {

namespace {

constexpr int kRvcMeasure = 37;
// Waveforms logged after an event of the measure.
constexpr int kAfterEventSource = 1;

} // namespace

RVCEventSettingsAccessor::RVCEventSettingsAccessor(
    const Vtl15::Vtl15CpsGeneral& general, const Vtl15::Vtl15CpsEventOverridable& event,
    const Vtl15::Vtl15CpsOscillogramOverridable& oscillogram)
    : m_general(general)
    , m_event(event)
    , m_oscillogram(oscillogram)
{
}

bool RVCEventSettingsAccessor::isAvailable() const
{
    return m_event.isEventAvailable(kRvcMeasure);
}

bool RVCEventSettingsAccessor::isForcedByNorm() const
{
    // Outside EN 50160 the norm flags are not looked at, so a flag left set there does not force
    // the event.
    if (!m_general.isEn50160())
        return false;
    return m_general.isNormFrequencyNoSync() || m_general.isNormVoltagePercentile()
        || m_general.isNormMicroinstallations();
}

bool RVCEventSettingsAccessor::isChecked() const
{
    // Availability comes first, so an event that is checked but not available for the point reads
    // as off.
    return m_event.isEventAvailable(kRvcMeasure) && m_event.isEventChecked(kRvcMeasure);
}

bool RVCEventSettingsAccessor::isWaveformLoggingChecked() const
{
    return m_oscillogram.isAvailable(kAfterEventSource, kRvcMeasure)
        && m_oscillogram.isChecked(kAfterEventSource, kRvcMeasure);
}

} // namespace Vtl
