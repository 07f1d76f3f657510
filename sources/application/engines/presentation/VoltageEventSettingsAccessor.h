#pragma once

namespace Vtl15 {
class Vtl15CpsEventOverridable;
} // namespace Vtl15

namespace Vtl {

// The voltage event (measure type 0) of a point as the voltage page asks it: whether it is on
// and the magnitudes of its dip and swell thresholds on channel 0 (the norm's values where the
// norm imposes them). Holds a reference to the event section, which outlives it; on the GUI
// thread.
class VoltageEventSettingsAccessor
{
public:
    explicit VoltageEventSettingsAccessor(const Vtl15::Vtl15CpsEventOverridable& event);

    bool isChecked() const;
    // NaN when the section has no such threshold.
    double dipThresholdMagnitude() const;
    double swellThresholdMagnitude() const;

private:
    const Vtl15::Vtl15CpsEventOverridable& m_event;
};

} // namespace Vtl
