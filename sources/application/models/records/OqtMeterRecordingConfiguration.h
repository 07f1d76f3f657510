#pragma once

#include "Clamps.h"
#include "ScheduleDateTime.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgR35Consts.h"
#include "Vtl15CmsR35ConfigurationFlags.h"
#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CmsR35Pretrigger.h"
#include "Vtl15CmsR35Transducer.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15Frequency.h"
#include "Vtl15Harmonics.h"
#include "Vtl15Mains.h"
#include "Vtl15NumericUtilities.h"
#include "Vtl15StartMode.h"
#include "Vtl15Wire.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// The recording configuration of one measurement point of an R35-family analyzer: name, nominal
// values, mains system, clamps and transducers per wire, averaging times, hystereses, start mode,
// registration intervals, pretriggers, configuration flags, measurement groups and current
// zeroing. A plain value: copied deeply, compared field by field (NaN-aware), printed to the log.
// Nothing here checks ranges; the codes are stored as given.
class OqtMeterRecordingConfiguration
{
public:
    // Selects the per-kind values (averaging time, transducers, hysteresis, pretrigger).
    enum ValueKind : int {
        ValueKind_General = 0,
        ValueKind_Voltage = 1,
        ValueKind_Current = 2,
        ValueKind_VoltageCurrent = 3,
        ValueKind_Waveforms = 4,
        ValueKind_Rms = 5
    };

    using ClampsMap = Vtl15CmgMap<Wire, Clamps>;
    using TransducerMap = Vtl15CmgMap<Wire, Vtl15CmsR35Transducer>;
    using IntervalMap = Vtl15CmgMap<Vtl15CmgR35Consts::RegIntervalNumber, Vtl15CmsTimeInterval>;
    using PretriggerMap = Vtl15CmgMap<ValueKind, Vtl15CmsR35Pretrigger>;

    OqtMeterRecordingConfiguration();
    OqtMeterRecordingConfiguration(const OqtMeterRecordingConfiguration& other) = default;
    OqtMeterRecordingConfiguration(OqtMeterRecordingConfiguration&& other) = default;
    // Copies every field; when copying the groups fails nothing is changed.
    OqtMeterRecordingConfiguration& operator=(const OqtMeterRecordingConfiguration& other);
    OqtMeterRecordingConfiguration& operator=(OqtMeterRecordingConfiguration&& other) = default;
    virtual ~OqtMeterRecordingConfiguration();

    virtual Vtl15CmsR35ConfigurationFlags& configurationFlags();
    const Vtl15CmsR35ConfigurationFlags& configurationFlags() const { return m_flags; }
    virtual void setConfigurationFlags(const Vtl15CmsR35ConfigurationFlags& flags);
    virtual Vtl15CmsR35Groups& groups();
    const Vtl15CmsR35Groups& groups() const { return m_groups; }
    virtual void setGroups(const Vtl15CmsR35Groups& groups);

    const QString& pointName() const { return m_pointName; }
    void setPointName(const QString& name) { m_pointName = name; }
    float nominalVoltage() const { return m_nominalVoltage; }
    void setNominalVoltage(float voltage) { m_nominalVoltage = voltage; }
    Frequency nominalFrequency() const { return m_nominalFrequency; }
    void setNominalFrequency(Frequency frequency) { m_nominalFrequency = frequency; }
    Mains mainsType() const { return m_mainsType; }
    void setMainsType(Mains mains) { m_mainsType = mains; }

    // The clamps of a current wire; 0 for a wire without an entry.
    Clamps clamps(Wire wire) const;
    void setClamps(Wire wire, Clamps clamps);
    const ClampsMap& clampsMap() const { return m_clamps; }

    // The voltage transducers (L1, L2, L3 and the N-PE channel keyed Wire_PE) for
    // ValueKind_Voltage, the current transducers (L1, L2, L3, N) for ValueKind_Current, null for
    // any other kind.
    const TransducerMap* transducers(ValueKind kind) const;
    // A copy; an unset (NaN/NaN) transducer when the kind has no map or the wire no entry.
    Vtl15CmsR35Transducer transducer(ValueKind kind, Wire wire) const;
    // Inserts or replaces; ignored for a kind without a map.
    void setTransducer(ValueKind kind, Wire wire, const Vtl15CmsR35Transducer& transducer);

    // General, voltage or current averaging code for kinds 0, 1 and 2; 1 for any other kind.
    Averaging averagingTime(ValueKind kind) const;
    // Stores for kinds 0, 1 and 2; ignored otherwise.
    void setAveragingTime(ValueKind kind, Averaging averaging);

    // The general hysteresis for ValueKind_General, the voltage and current event hysteresis for
    // ValueKind_VoltageCurrent, NaN for any other kind.
    float hysteresis(ValueKind kind) const;
    // Stores for those two kinds; ignored otherwise.
    void setHysteresis(ValueKind kind, float hysteresis);

    StartMode startMode() const { return m_startMode; }
    void setStartMode(StartMode mode) { m_startMode = mode; }

    // A copy; for a number without an entry a shared default interval (made once, on first use).
    Vtl15CmsTimeInterval registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber number) const;
    void setRegistrationInterval(Vtl15CmgR35Consts::RegIntervalNumber number,
                                 const Vtl15CmsTimeInterval& interval);

    // A copy; for a kind without an entry a shared 0/0 default.
    Vtl15CmsR35Pretrigger pretrigger(ValueKind kind) const;
    void setPretrigger(ValueKind kind, const Vtl15CmsR35Pretrigger& pretrigger);

    const Vtl15CmsR35CurrentZeroing& currentZeroing() const { return m_currentZeroing; }
    void setCurrentZeroing(const Vtl15CmsR35CurrentZeroing& zeroing);

    Harmonics harmonics() const { return m_harmonics; }
    void setHarmonics(Harmonics harmonics) { m_harmonics = harmonics; }

    // A time span (year and month normally 0) that only the recording-configuration frames carry;
    // the per-model converters consult it when the start mode is 4.
    const OqtCommunication::ScheduleDateTime& startTimeSpan() const { return m_startTimeSpan; }
    void setStartTimeSpan(const OqtCommunication::ScheduleDateTime& span);

    // Field by field in declaration order; floats compare equal when both are NaN.
    friend bool operator==(const OqtMeterRecordingConfiguration& a,
                           const OqtMeterRecordingConfiguration& b);
    friend bool operator!=(const OqtMeterRecordingConfiguration& a,
                           const OqtMeterRecordingConfiguration& b)
    {
        return !(a == b);
    }

private:
    QString m_pointName;
    float m_nominalVoltage = invalidFloat();
    Frequency m_nominalFrequency = Frequency_50Hz;
    Mains m_mainsType = Mains_SinglePhase;
    ClampsMap m_clamps;
    TransducerMap m_voltageTransducers;
    TransducerMap m_currentTransducers;
    Averaging m_averagingGeneral = Averaging_Undefined;
    Averaging m_averagingVoltage = Averaging_Undefined;
    Averaging m_averagingCurrent = Averaging_Undefined;
    float m_hysteresisVoltageCurrent = 0.0f;
    float m_hysteresisGeneral = 0.0f;
    StartMode m_startMode = StartMode_Immediately;
    IntervalMap m_registrationIntervals;
    PretriggerMap m_pretriggers;
    Vtl15CmsR35ConfigurationFlags m_flags;
    Vtl15CmsR35Groups m_groups;
    Vtl15CmsR35CurrentZeroing m_currentZeroing;
    Harmonics m_harmonics = Harmonics_50;
    OqtCommunication::ScheduleDateTime m_startTimeSpan;
};

// "[Vtl15::Vtl15CmsR35Point]" and one labelled line per printed field.
QDebug operator<<(QDebug debug, const OqtMeterRecordingConfiguration& configuration);

} // namespace Vtl15
