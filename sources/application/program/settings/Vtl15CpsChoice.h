#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IpsRecordingCapabilities;

// The values a user may choose from on the settings pages of a measurement point, computed on
// each call from the general section and the analyzer model's recording capabilities. Emits nothing.
class Vtl15CpsChoice : public Vtl15Ipg
{
    Q_OBJECT

public:
    // general is the point's general section (not owned, may be null: model lists are empty).
    explicit Vtl15CpsChoice(const Vtl15CpsGeneral* general, QObject* parent = nullptr);
    ~Vtl15CpsChoice() override = default;

    // Holds no values of its own: copies nothing.
    Vtl15CpsChoice& operator=(const Vtl15CpsChoice&) { return *this; }

    // The model's recording capabilities (not owned; null: the model's lists are empty).
    void setRecordingCapabilities(const Vtl15IpsRecordingCapabilities* recordingCapabilities)
    {
        m_recordingCapabilities = recordingCapabilities;
    }
    // The capabilities given, else those of the general section's analyzer.
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const;

    QList<quint8> mainsTypes() const;
    QList<quint8> averagingTimes() const;
    QList<quint8> additionalAveragingTimes() const;
    QList<int> thdCalculations() const;
    QList<quint8> startModes() const;
    QList<int> transientsSamplingFrequencies() const;
    // 0 50 Hz, 1 60 Hz, and 2 DC for the analyzer types that measure DC.
    QList<quint8> nominalFrequencies() const;
    // Nominal voltage codes in volts.
    QList<int> nominalVoltages() const;
    // 0 (no clamps) first when the mains system and the norm allow it, then the model's types.
    QList<quint8> clampsTypes() const;
    // Averaging codes 1 to 6 below the main averaging; [1] for half-period averaging, all six
    // when the main averaging is longer.
    QList<quint8> shortAveragingTimes() const;
    // Built-in norm files of the norm families the model can record.
    QStringList norms() const;
    // Module names of every installed model and of the models offered to the user (the
    // program's installed model list; empty before the models are installed).
    QStringList installedAnalyzers() const;
    QStringList offeredAnalyzers() const;

private:
    bool isDcAnalyzer() const;
    bool isNoClampsAllowed() const;

    const Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IpsRecordingCapabilities* m_recordingCapabilities = nullptr;
};

} // namespace Vtl15
