#pragma once

#include "Vtl15CpsEventUnitChoice.h"
#include "Vtl15CpsSingleEvent.h"
#include "Vtl15Ipg.h"

#include "Vtl15CmgValueMacroType.h"

#include <QtCore/QVector>

#include <array>
#include <memory>

namespace Norms {
class NormEventsData;
}

namespace Vtl15 {

class Vtl15CpsGeneral;

// Event section of a measurement point: which quantities raise events and at which thresholds,
// with the thresholds the norm imposes while the point records to a norm and the permitted
// ranges that follow the general section. Lives in the GUI thread with its point; a change of
// any event is relayed as one signalDataChanged. Measure codes outside the event table log
// "Invalid measure type": reads give NaN or false, writes change nothing.
class Vtl15CpsEventOverridable : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kEventCount = 44;

    // general is the point's general section (not owned, may be null: no event is available and
    // the limits that depend on nominal values stay 0).
    explicit Vtl15CpsEventOverridable(const Vtl15CpsGeneral* general, QObject* parent = nullptr);
    Vtl15CpsEventOverridable(const Vtl15CpsEventOverridable&) = delete;
    ~Vtl15CpsEventOverridable() override;

    // Copies the checked flags, thresholds, display units and norm event data (not the general
    // section) without a signal.
    Vtl15CpsEventOverridable& operator=(const Vtl15CpsEventOverridable& other);

    const Vtl15CpsGeneral* general() const { return m_general; }
    // Display units of the thresholds; its changes are relayed by this section.
    const Vtl15CpsEventUnitChoice& unitChoice() const { return m_unitChoice; }
    Vtl15CpsEventUnitChoice& unitChoice() { return m_unitChoice; }

    bool isEventAvailable(int measure) const;
    bool isEventCheckedStored(int measure) const;
    // Available and (stored, or forced by the norm recording).
    bool isEventChecked(int measure) const;
    // Stores only for an available event.
    void setEventChecked(int measure, bool checked);
    // Stores without the availability test (settings files, analyzer images).
    void setEventCheckedStored(int measure, bool checked);

    bool hasThresholdType(int measure, int type) const;
    bool isValidThresholdNumber(int measure, int number) const;
    bool hasNumberedThreshold(int measure, int type, int number) const;

    // Threshold number 0 of a slot, or the norm's threshold where the norm imposes it; NaN with a
    // warning when the measure lacks the type.
    double eventThreshold(int measure, int type, int channel) const;
    void setEventThreshold(int measure, int type, int channel, double value);
    double eventThresholdValue(int measure, int type, int channel, int number) const;
    void setEventThresholdValue(int measure, int type, int channel, int number, double value);
    const DiscreteRange& eventThresholdLimits(int measure, int type, int channel) const;

    // The threshold in physical units: volts for voltages and RVC, hertz for the frequency, the
    // selected display unit for harmonics; convert applies the display unit to control signals.
    double eventThresholdInUnits(int measure, int type, int channel, int number,
                                 bool convert) const;

    // Harmonic thresholds (measures 15, 16, 29, 30) relative to the fundamental ("%" unit)
    // rather than absolute; other measures log "Invalid measure type".
    bool isHarmonicThresholdRelative(int measure) const;
    void setHarmonicThresholdRelative(int measure, bool relative);
    // As isHarmonicThresholdRelative, but false for every other measure without a warning.
    bool isRelativeHarmonicThreshold(int measure) const;

    bool isThresholdFromNorm(int measure, int channel) const;
    double normThreshold(int measure, int type) const;
    // Whether a norm keeps the threshold: the voltage's second lower, lower and upper limits
    // (measure 0) and the RVC's limit and hysteresis (measure 37).
    static bool normKeepsThreshold(int measure, int type);
    // Event data of the norm loaded with the settings; when empty the norm the general section
    // names is asked on every call.
    std::shared_ptr<const Norms::NormEventsData> normEvents() const { return m_normEvents; }
    void setNormEvents(std::shared_ptr<const Norms::NormEventsData> events);

    // The voltage waveform is recorded with every voltage event of a norm recording.
    bool isWaveformForcedByNorm(int measure) const;

    // Value types of the events that are on, for the event lists: voltage events by kind (order 1
    // puts dips first), RVC, then every other event on its channels. Kept until a checked flag
    // or the general section changes, another order is asked for, or a value the general section
    // stores without a signal (firmware version and support, the named norm's content) differs.
    QVector<Vtl15CmgValueMacroType> checkedEventValueTypes(int order) const;

    // Index 0 to 43 of a measure's event; -1 for codes outside the table (no warning).
    static int eventIndex(int measure);

public slots:
    // Re-applies the threshold limits after a change of the general section.
    void slotGeneralChanged();

private:
    const Vtl15CpsSingleEvent* eventOf(int measure) const;
    Vtl15CpsSingleEvent* eventOf(int measure);
    const Norms::NormEventsData* currentNormEvents() const;

    double convertedWithChoice(int measure, double stored) const;

    const Vtl15CpsGeneral* m_general = nullptr;
    Vtl15CpsEventUnitChoice m_unitChoice;
    std::array<Vtl15CpsSingleEvent, kEventCount> m_events;
    std::shared_ptr<const Norms::NormEventsData> m_normEvents;
    // What a recorded-event list was built from besides the general section's signalled values.
    struct ValueTypesBasis
    {
        int order = -1; // -1: not built
        QString firmwareVersion;
        bool firmwareSupported = false;
        bool normVoltagePercentile = false;
        bool normFrequencyNoSync = false;

        bool operator==(const ValueTypesBasis& other) const;
    };
    ValueTypesBasis valueTypesBasis(int order) const;

    mutable QVector<Vtl15CmgValueMacroType> m_checkedValueTypes;
    mutable ValueTypesBasis m_checkedValueTypesBasis;
};

} // namespace Vtl15
