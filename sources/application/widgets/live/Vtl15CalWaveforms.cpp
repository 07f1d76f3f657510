/*
 * Forwards each request to the live model's waveforms for the current wire; both sample getters
 * also pass their data through one cut that depends on the nominal frequency.
 */
#include "Vtl15CalWaveforms.h"

#include "Vtl15Cpl.h"
#include "Vtl15CpsGeneral.h"

namespace Vtl15 {

namespace {

constexpr quint8 kSixtyHertzCode = 1;

} // namespace

Vtl15CplWaveformsUser& Vtl15CalWaveforms::user() const
{
    return liveModel().waveforms().user(wire());
}

Vtl15CplCurvesUser& Vtl15CalWaveforms::curvesUser() const
{
    return user();
}

double Vtl15CalWaveforms::voltageSamplingRate() const
{
    return liveModel().waveforms().data(wire()).voltageSamplingRate();
}

double Vtl15CalWaveforms::currentSamplingRate() const
{
    return liveModel().waveforms().data(wire()).currentSamplingRate();
}

QVector<float> Vtl15CalWaveforms::voltageSamples() const
{
    return shown(liveModel().waveforms().data(wire()).voltageSamples());
}

QVector<float> Vtl15CalWaveforms::currentSamples() const
{
    return shown(liveModel().waveforms().data(wire()).currentSamples());
}

QVector<float> Vtl15CalWaveforms::shown(const QVector<float>& samples)
{
    // The code is read on every call, so a change takes effect at the next request. Shorter input
    // is allowed: 200 samples come back whole, 512 as the first 341.
    if (currentPointGeneral().nominalFrequencyCode() == kSixtyHertzCode)
        return samples.mid(0, kSixtyHertzSampleCount);
    return samples;
}

} // namespace Vtl15
