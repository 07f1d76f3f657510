#include "Vtl15CelRmsCalculator.h"

#include "HarmonicLines256.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

int Vtl15CelRmsCalculator::startOffset(const Vtl15SmgrDots& samples)
{
    if (samples.size() < kWindowSamples)
        return 0;
    double real[kSpectrumPoints];
    double imaginary[kSpectrumPoints];
    double phases[kSpectrumPoints];
    for (int i = 0; i < kSpectrumPoints; ++i)
        real[i] = samples.at(i).y;
    spectrum256(real, imaginary);
    phases256(real, imaginary, phases);
    const double a = phases[1] + kPi / 2;
    if (std::isnan(a))
        return 0;
    double b = std::fabs(a);
    while (b > kPi)
        b -= kPi;
    const double samplesPerRadian = double(kWindowSamples) / (2 * kPi);
    // An angle of pi/4 gives about 3/8 of a period, 96 samples, and -pi/4 gives about 32.
    return int(a >= 0 ? (kPi - b) * samplesPerRadian : b * samplesPerRadian);
}

Vtl15SmgrDots Vtl15CelRmsCalculator::rmsSeries(const Vtl15SmgrDots& samples)
{
    if (samples.size() < kWindowSamples) {
        qWarning() << "not enougth samples to calculate rms";
        return {};
    }
    const int start = startOffset(samples);
    // A window spans two steps, hence the - 1: 1000 samples from start 40 hold 7 whole steps and 6
    // windows, the last ending before index 936.
    const int windows = (samples.size() - start) / kStepSamples - 1;
    Vtl15SmgrDots dots;
    if (windows <= 0)
        return dots;
    dots.reserve(windows);
    for (int w = 0; w < windows; ++w) {
        const int first = start + kStepSamples * w;
        double sum = 0;
        for (int i = first; i < first + kWindowSamples; ++i)
            sum += samples.at(i).y * samples.at(i).y * (1.0 / kWindowSamples);
        dots.append({samples.at(first + kWindowSamples - 1).x, std::sqrt(sum)});
    }
    return dots;
}

} // namespace Vtl15
