/*
 * Holds one wire's samples, sampling rates and frequency, with a signal from a setter only when
 * the value differs. The setters go through the two store() overloads, which compare, write and
 * then emit, so a listener reads the new value. Copying is silent, whereas clear() signals once
 * after resetting all five fields, even if they were already empty.
 */
#include "Vtl15CplWaveformsData.h"

#include "LiveValues.h"

#include <cmath>

namespace Vtl15 {

Vtl15CplWaveformsData::Vtl15CplWaveformsData(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplWaveformsData::Vtl15CplWaveformsData(const Vtl15CplWaveformsData& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplWaveformsData& Vtl15CplWaveformsData::operator=(const Vtl15CplWaveformsData& other)
{
    // QVector shares its buffer until one side writes, so copying the samples is cheap.
    m_voltageSamples = other.m_voltageSamples;
    m_currentSamples = other.m_currentSamples;
    m_voltageSamplingRate = other.m_voltageSamplingRate;
    m_currentSamplingRate = other.m_currentSamplingRate;
    m_frequency = other.m_frequency;
    return *this;
}

void Vtl15CplWaveformsData::clear()
{
    m_voltageSamples.clear();
    m_currentSamples.clear();
    m_voltageSamplingRate = 0.0;
    m_currentSamplingRate = 0.0;
    m_frequency = 0.0;
    emit signalDataChanged();
}

void Vtl15CplWaveformsData::setVoltageSamples(const QVector<float>& samples)
{
    store(m_voltageSamples, samples);
}

void Vtl15CplWaveformsData::setCurrentSamples(const QVector<float>& samples)
{
    store(m_currentSamples, samples);
}

void Vtl15CplWaveformsData::setVoltageSamplingRate(double samplesPerSecond)
{
    store(m_voltageSamplingRate, samplesPerSecond);
}

void Vtl15CplWaveformsData::setCurrentSamplingRate(double samplesPerSecond)
{
    store(m_currentSamplingRate, samplesPerSecond);
}

void Vtl15CplWaveformsData::setFrequency(double hertz)
{
    store(m_frequency, hertz);
}

void Vtl15CplWaveformsData::store(QVector<float>& field, const QVector<float>& samples)
{
    if (sameLiveValues(field, samples))
        return;
    field = samples;
    emit signalDataChanged();
}

void Vtl15CplWaveformsData::store(double& field, double value)
{
    // NaN is unequal to itself, so without the second test a NaN stored repeatedly would signal
    // each time; a step from NaN to 50.0 still signals.
    if (field == value || (std::isnan(field) && std::isnan(value)))
        return;
    field = value;
    emit signalDataChanged();
}

} // namespace Vtl15
