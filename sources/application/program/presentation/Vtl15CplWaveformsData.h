#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The live waveform samples of one wire: voltage and current samples, their sampling rates
// (samples per second) and the mains frequency. Every setter emits signalDataChanged() only on a
// change.
class Vtl15CplWaveformsData : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CplWaveformsData(QObject* parent = nullptr);
    Vtl15CplWaveformsData(const Vtl15CplWaveformsData& other);
    ~Vtl15CplWaveformsData() override = default;

    // Copies every value without a signal.
    Vtl15CplWaveformsData& operator=(const Vtl15CplWaveformsData& other);

    // No samples, rates and frequency 0; signalDataChanged().
    void clear();

    const QVector<float>& voltageSamples() const { return m_voltageSamples; }
    void setVoltageSamples(const QVector<float>& samples);
    const QVector<float>& currentSamples() const { return m_currentSamples; }
    void setCurrentSamples(const QVector<float>& samples);
    double voltageSamplingRate() const { return m_voltageSamplingRate; }
    void setVoltageSamplingRate(double samplesPerSecond);
    double currentSamplingRate() const { return m_currentSamplingRate; }
    void setCurrentSamplingRate(double samplesPerSecond);
    double frequency() const { return m_frequency; }
    void setFrequency(double hertz);

private:
    void store(QVector<float>& field, const QVector<float>& samples);
    void store(double& field, double value);

    QVector<float> m_voltageSamples;
    QVector<float> m_currentSamples;
    double m_voltageSamplingRate = 0.0;
    double m_currentSamplingRate = 0.0;
    double m_frequency = 0.0;
};

} // namespace Vtl15
