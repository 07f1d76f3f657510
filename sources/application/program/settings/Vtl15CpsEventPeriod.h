#pragma once

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

#include <QtCore/QPair>
#include <QtCore/QString>

#include <array>

namespace Vtl15 {

class Vtl15CpsAdditional;
class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// Length and pretrigger of the records an analyzer takes around an event (waveform, RMS trace,
// transients, ripple-control signals), stored as counts of a unit that depends on the record
// type and offered in time. Lives in the GUI thread with its point; the setter emits
// signalDataChanged once per real change.
class Vtl15CpsEventPeriod : public Vtl15Ipg
{
public:
    enum DataType {
        DataType_Oscillogram = 0,
        DataType_Rms = 1,
        DataType_Transients = 2,
        DataType_ControlSignals = 3
    };
    enum Parameter {
        Parameter_Length = 0,
        Parameter_Pretrigger = 1
    };

    // general and additional are the point's sections (not owned, may be null).
    Vtl15CpsEventPeriod(const Vtl15CpsGeneral* general, const Vtl15CpsAdditional* additional,
                        QObject* parent = nullptr);
    Vtl15CpsEventPeriod(const Vtl15CpsEventPeriod&) = delete;
    ~Vtl15CpsEventPeriod() override = default;

    // Copies the counts without a signal.
    Vtl15CpsEventPeriod& operator=(const Vtl15CpsEventPeriod& other);

    // The model's recording capabilities (not owned; null: periods configurable, model limits 0 and model
    // units NaN).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;
    // Whether the analyzer model lets the event periods be set; false without a model.
    bool isSupported() const;

    // Stores a count without clamping; "Invalid dataType" or "Invalid parameter" otherwise.
    void setEventPeriodValue(int dataType, int parameter, int count);
    // The stored count clamped to the current limits; 0 with a warning for invalid arguments.
    int eventPeriodValue(int dataType, int parameter) const;
    // Milliseconds for waveforms and RMS traces, the model's units for the others.
    double eventPeriodUnit(int dataType) const;
    double eventPeriod(int dataType, int parameter) const;
    // Stores round(time / unit); nothing when the unit is not a positive number.
    void setEventPeriod(int dataType, int parameter, double time);
    // (minimum, maximum) count.
    QPair<int, int> eventPeriodLimits(int dataType, int parameter) const;
    DiscreteRange eventPeriodRange(int dataType, int parameter) const;

    // Settings-file text of a data type ("DTOscillogram" ...); empty for an invalid type.
    static QString dataTypeName(int dataType);
    // The data type of a settings-file text; -1 when unknown.
    static int dataTypeFromName(const QString& name);

private:
    static constexpr int kDataTypeCount = 4;
    static constexpr int kParameterCount = 2;

    double periodUnit() const;
    bool isConfigurable() const;
    QPair<int, int> lengthLimits(int dataType) const;
    QPair<int, int> pretriggerLimits(int dataType) const;
    int clamped(int dataType, int parameter) const;

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15CpsAdditional* m_additional = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
    std::array<std::array<int, kParameterCount>, kDataTypeCount> m_counts{
        {{{6, 2}}, {{30, 5}}, {{2000, 1800}}, {{20, 0}}}};
};

} // namespace Vtl15
