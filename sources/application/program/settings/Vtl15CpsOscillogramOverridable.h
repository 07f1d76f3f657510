#pragma once

#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

class Vtl15CpsEventOverridable;
class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// Waveform logging of a measurement point: for which quantities waveforms are recorded
// periodically with the averaging, or with each event of the quantity. Lives in the GUI thread
// with its point; emits signalDataChanged once per real change of a stored choice.
class Vtl15CpsOscillogramOverridable : public Vtl15Ipg
{
    Q_OBJECT

public:
    enum OscillogramSource {
        OscillogramSource_Periodic = 0,
        OscillogramSource_Event = 1
    };
    static constexpr int kMeasureCount = 6;

    // general and events are the point's sections (not owned, may be null: nothing available).
    Vtl15CpsOscillogramOverridable(const Vtl15CpsGeneral* general,
                                   const Vtl15CpsEventOverridable* events,
                                   QObject* parent = nullptr);
    ~Vtl15CpsOscillogramOverridable() override = default;

    // Copies the stored choices without a signal.
    Vtl15CpsOscillogramOverridable& operator=(const Vtl15CpsOscillogramOverridable& other);

    // The model's recording capabilities (not owned; null: periodic logging is not offered).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    // A measure outside the waveform table logs "Invalid measure type" and the code, a source
    // other than 0 and 1 "Invalid OscillogramSource"; reads answer false, writes change nothing.
    bool isAvailable(int source, int measure) const;
    bool isForced(int source, int measure) const;
    bool isCheckedStored(int source, int measure) const;
    bool isChecked(int source, int measure) const;
    void setCheckedStored(int source, int measure, bool checked);
    // Stores only when available.
    void setChecked(int source, int measure, bool checked);

private:
    bool* flag(int source, int measure);
    const bool* flag(int source, int measure) const;
    bool isPeriodicAvailable(int measure) const;

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15CpsEventOverridable* m_events = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
    std::array<bool, kMeasureCount> m_periodicChecked{};
    std::array<bool, kMeasureCount> m_eventChecked{};
};

} // namespace Vtl15
