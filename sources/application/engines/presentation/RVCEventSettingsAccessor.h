#pragma once

namespace Vtl15 {
class Vtl15CpsEventOverridable;
class Vtl15CpsGeneral;
class Vtl15CpsOscillogramOverridable;
} // namespace Vtl15

namespace Vtl {

// What the voltage page of the recording settings asks of a point's rapid-voltage-change event
// (measure type 37): whether it can be set, whether the norm fixes it, whether it is on and
// whether its waveforms are logged. Holds references to the point's sections, which outlive it;
// kept for one load of the page, on the GUI thread.
class RVCEventSettingsAccessor
{
public:
    RVCEventSettingsAccessor(const Vtl15::Vtl15CpsGeneral& general,
                             const Vtl15::Vtl15CpsEventOverridable& event,
                             const Vtl15::Vtl15CpsOscillogramOverridable& oscillogram);

    bool isAvailable() const;
    // EN 50160 recording with a norm whose frequency-without-sync, voltage-percentile or
    // micro-installation parameters ask for the event.
    bool isForcedByNorm() const;
    bool isChecked() const;
    bool isWaveformLoggingChecked() const;

private:
    const Vtl15::Vtl15CpsGeneral& m_general;
    const Vtl15::Vtl15CpsEventOverridable& m_event;
    const Vtl15::Vtl15CpsOscillogramOverridable& m_oscillogram;
};

} // namespace Vtl
