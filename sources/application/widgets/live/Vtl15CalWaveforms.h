#pragma once

#include "Vtl15CalCurves.h"

#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CplWaveformsUser;

// The live waveforms view's way into the live-mode presentation: the held wire's settings, its
// samples and sampling rates. At 60 Hz nominal frequency the analyzer's period is 341 samples;
// the samples after them are not shown.
class Vtl15CalWaveforms : public Vtl15CalCurves
{
    Q_OBJECT

public:
    static constexpr int kSixtyHertzSampleCount = 341;

    Vtl15CalWaveforms() = default;
    ~Vtl15CalWaveforms() override = default;

    Vtl15CplWaveformsUser& user() const;
    double voltageSamplingRate() const;
    double currentSamplingRate() const;
    QVector<float> voltageSamples() const;
    QVector<float> currentSamples() const;

protected:
    Vtl15CplCurvesUser& curvesUser() const override;

private:
    static QVector<float> shown(const QVector<float>& samples);
};

} // namespace Vtl15
