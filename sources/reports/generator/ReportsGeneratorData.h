#pragma once

#include "Vtl15Averaging.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Reports {

// The electrical settings of the recording that a norm-report evaluation needs: mains type,
// nominal frequency and voltage with the voltage transducer, the averaging of the evaluation and
// the mains signalling frequencies. A value record built by the report window and read through a
// pointer by the evaluation on the norm-report thread.
class ReportsGeneratorData
{
public:
    // The ten-minute averaging code, fixed for the standard report.
    static constexpr quint8 kStandardAveraging = Vtl15::Averaging_10min;

    ReportsGeneratorData() = default;
    ReportsGeneratorData(const ReportsGeneratorData&) = default;
    ReportsGeneratorData& operator=(const ReportsGeneratorData&) = default;
    virtual ~ReportsGeneratorData() = default;

    virtual quint8 mainsType() const { return m_mainsType; }
    // 50 Hz for code 0, 60 Hz for code 1, NaN for any other code.
    virtual float nominalFrequency() const;
    // A transducer that is switched on and changes the voltage (primary differs from secondary)
    // gives its primary value for both forms; else the phase-to-neutral voltage of the nominal
    // voltage code, or the phase-to-phase one (twice the code for the split-phase system).
    virtual double nominalVoltage(bool phaseToNeutral) const;
    double nominalVoltageValue(bool phaseToNeutral) const;

    // Code 13 unless the averaging is free (mode 1) and the kind is not 1; a free averaging takes
    // the requested code when the analyzer offers it, else the nearest smaller offered code
    // (looking from the end of the list), else the last offered one.
    quint8 averagingCode(int kind) const;
    bool isStandardAveraging() const { return m_averagingMode != 1; }

    // The second signalling frequency for index 1, the first for every other index.
    double controlSignalFrequency(int index) const;
    double controlSignalUR1Frequency() const { return m_controlSignalUR1Frequency; }
    double controlSignalUR2Frequency() const { return m_controlSignalUR2Frequency; }

    QString pointName() const { return m_pointName; }
    quint8 nominalFrequencyCode() const { return m_nominalFrequencyCode; }
    quint8 requestedAveraging() const { return m_requestedAveraging; }
    qint32 nominalVoltageCode() const { return m_nominalVoltageCode; }
    bool transducerUsed() const { return m_transducerUsed; }
    bool transducerAvailable() const { return m_transducerAvailable; }
    double transducerPrimary() const { return m_transducerPrimary; }
    double transducerSecondary() const { return m_transducerSecondary; }
    double effectiveNominalFrequency() const { return m_effectiveNominalFrequency; }
    QList<quint8> availableAveraging() const { return m_availableAveraging; }
    qint32 averagingMode() const { return m_averagingMode; }
    // A capability of the default analyzer model (false for the R18 and R26 families); the
    // flicker evaluation reads it as its flag-validity option.
    bool modelFlag() const { return m_modelFlag; }
    // The recording's firmware is not older than the model's minimum; the control-signal
    // evaluation reads it as its option.
    bool firmwareAtLeastRequired() const { return m_firmwareAtLeastRequired; }
    bool flickerValidityOption() const { return m_modelFlag; }
    bool controlSignalOption() const { return m_firmwareAtLeastRequired; }

    // Every field at once, in field order.
    void set(const QString& pointName, quint8 mainsType, quint8 nominalFrequencyCode,
             quint8 requestedAveraging, qint32 nominalVoltageCode, bool transducerUsed,
             bool transducerAvailable, double transducerPrimary, double transducerSecondary,
             double effectiveNominalFrequency, const QList<quint8>& availableAveraging,
             qint32 averagingMode, double controlSignalUR1Frequency,
             double controlSignalUR2Frequency, bool modelFlag, bool firmwareAtLeastRequired);

private:
    QString m_pointName;
    quint8 m_mainsType = 0;
    quint8 m_nominalFrequencyCode = 0;
    quint8 m_requestedAveraging = Vtl15::Averaging_HalfPeriod;
    qint32 m_nominalVoltageCode = 0;
    bool m_transducerUsed = false;
    bool m_transducerAvailable = false;
    double m_transducerPrimary = 0.0;
    double m_transducerSecondary = 0.0;
    double m_effectiveNominalFrequency = 0.0;
    QList<quint8> m_availableAveraging;
    qint32 m_averagingMode = 0;
    double m_controlSignalUR1Frequency = 0.0;
    double m_controlSignalUR2Frequency = 0.0;
    bool m_modelFlag = false;
    bool m_firmwareAtLeastRequired = false;
};

} // namespace Reports
