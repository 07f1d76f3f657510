/*
 * Reads the on state and the two threshold magnitudes of event measure 0 straight from the event
 * section at each call.
 */
#include "VoltageEventSettingsAccessor.h"

#include "Vtl15CpsEventOverridable.h"

#include <cmath>

namespace Vtl {

namespace {

constexpr int kVoltageMeasure = 0;
constexpr int kDipThreshold = 1;
constexpr int kSwellThreshold = 2;
constexpr int kFirstPhaseChannel = 0;

} // namespace

VoltageEventSettingsAccessor::VoltageEventSettingsAccessor(
    const Vtl15::Vtl15CpsEventOverridable& event)
    : m_event(event)
{
}

bool VoltageEventSettingsAccessor::isChecked() const
{
    return m_event.isEventChecked(kVoltageMeasure);
}

double VoltageEventSettingsAccessor::dipThresholdMagnitude() const
{
    // The sign is dropped, so a stored threshold of -10 or 10 reads as 10; NaN passes through
    // std::fabs and stays NaN.
    return std::fabs(m_event.eventThreshold(kVoltageMeasure, kDipThreshold, kFirstPhaseChannel));
}

double VoltageEventSettingsAccessor::swellThresholdMagnitude() const
{
    return std::fabs(m_event.eventThreshold(kVoltageMeasure, kSwellThreshold, kFirstPhaseChannel));
}

} // namespace Vtl
