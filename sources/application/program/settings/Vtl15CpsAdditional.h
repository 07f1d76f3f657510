#pragma once

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// Recording options of a measurement point that belong to no quantity: THD calculation, start
// mode, point name and number, event hysteresis, transient capture and the two ripple-control
// signal frequencies. Lives in the GUI thread with its point; every signalling setter emits
// signalDataChanged once per real change.
class Vtl15CpsAdditional : public Vtl15Ipg
{
public:
    // general is the point's general section (not owned, may be null: then nothing is forced and
    // the frequency range is the empty one).
    explicit Vtl15CpsAdditional(const Vtl15CpsGeneral* general, QObject* parent = nullptr);
    ~Vtl15CpsAdditional() override = default;

    // Copies all values (not the general section or recordingCapabilities) without a signal.
    Vtl15CpsAdditional& operator=(const Vtl15CpsAdditional& other);

    // The model's recording capabilities that offers THD modes and sampling frequencies (not owned; null:
    // the stored values are in force).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    const Vtl15CpsGeneral* general() const { return m_general; }

    // Effective THD mode: 1 when forced, else the stored mode fitted to the model's list.
    int thdCalculation() const;
    int thdCalculationStored() const { return m_thdCalculation; }
    void setThdCalculation(int mode);
    bool isThdCalculationForced() const;

    quint8 startMode() const { return m_startMode; }
    void setStartMode(quint8 mode);
    QString pointName() const { return m_pointName; }
    void setPointName(const QString& name);
    // 1-based number read from the analyzer; plain write, no signal.
    int pointNumber() const { return m_pointNumber; }
    void setPointNumber(int number) { m_pointNumber = number; }
    double hysteresis() const { return m_hysteresis; }
    void setHysteresis(double hysteresis);

    // Effective sampling frequency code: the stored code fitted to the model's list.
    int transientsSamplingFrequency() const;
    int transientsSamplingFrequencyStored() const { return m_transientsSamplingFrequency; }
    void setTransientsSamplingFrequency(int code);
    quint8 transientsDetectionMethod() const { return m_transientsDetectionMethod; }
    void setTransientsDetectionMethod(quint8 method);

    double controlSignalUR1Frequency() const { return m_controlSignalUR1Frequency; }
    void setControlSignalUR1Frequency(double hertz);
    double controlSignalUR2Frequency() const { return m_controlSignalUR2Frequency; }
    void setControlSignalUR2Frequency(double hertz);
    // Signal 1 gives UR2, any other number UR1.
    double controlSignalFrequency(int signalNumber) const;
    // 5 to 3000 Hz in 0.01 Hz steps for a valid nominal frequency; (0, 0, 1) otherwise.
    DiscreteRange controlSignalFrequencyRange() const;

    // The stored value when the list holds it; else the last list element below it (searching
    // from the end); else the list's last element; the stored value for an empty list.
    static int fitToList(int stored, const QList<int>& offered);

private:
    template <typename T>
    void assignSignalling(T& field, const T& value);
    void assignDouble(double& field, double value);

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
    int m_thdCalculation = 1;
    quint8 m_startMode = 1;
    QString m_pointName;
    int m_pointNumber = 0;
    double m_hysteresis = 0.0;
    int m_transientsSamplingFrequency = 0;
    quint8 m_transientsDetectionMethod = 0;
    double m_controlSignalUR1Frequency = 5.0;
    double m_controlSignalUR2Frequency = 5.0;
};

} // namespace Vtl15
