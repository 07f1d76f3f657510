#include "SimLiveSignal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Vtl {
namespace SimLiveSignal {

using Vtl15::Wire;

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isPhase(Wire wire)
{
    return wire == Vtl15::Wire_L1 || wire == Vtl15::Wire_L2 || wire == Vtl15::Wire_L3;
}

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// The ratio of a group in one of the signal's group lists, 0 when the list does not hold it.
template <std::size_t N>
double groupRatio(const int (&groups)[N], const double (&ratios)[N], int group)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (groups[i] == group)
            return ratios[i];
    }
    return 0.0;
}

// The root of the sum of the squared ratios: all groups together, as a share of the fundamental.
template <std::size_t N>
double totalRatio(const double (&ratios)[N])
{
    double sum = 0.0;
    for (const double ratio : ratios)
        sum += ratio * ratio;
    return std::sqrt(sum);
}

} // namespace

double voltageAngleDegrees(Wire wire)
{
    switch (wire) {
    case Vtl15::Wire_L2: return -120.0;
    case Vtl15::Wire_L3: return 120.0;
    default: return 0.0;
    }
}

double currentAngleDegrees(Wire wire)
{
    return isPhase(wire) ? voltageAngleDegrees(wire) - kCurrentLagDegrees : 0.0;
}

double voltageHarmonicRms(Wire wire, int order)
{
    if (!isPhase(wire))
        return 0.0;
    if (order == 1)
        return kVoltageFundamentalV;
    return order == 3 ? kVoltageFundamentalV * kVoltageThirdHarmonicRatio : 0.0;
}

double currentHarmonicRms(Wire wire, int order)
{
    if (!isPhase(wire))
        return 0.0;
    if (order == 1)
        return kCurrentFundamentalA;
    return order == 5 ? kCurrentFundamentalA * kCurrentFifthHarmonicRatio : 0.0;
}

double voltageInterharmonicRms(Wire wire, int group)
{
    return isPhase(wire) ? kVoltageFundamentalV
            * groupRatio(kVoltageInterharmonicGroups, kVoltageInterharmonicRatios, group)
                         : 0.0;
}

double currentInterharmonicRms(Wire wire, int group)
{
    return isPhase(wire) ? kCurrentFundamentalA
            * groupRatio(kCurrentInterharmonicGroups, kCurrentInterharmonicRatios, group)
                         : 0.0;
}

double voltageRms(Wire wire)
{
    const double h1 = voltageHarmonicRms(wire, 1);
    const double h3 = voltageHarmonicRms(wire, 3);
    return std::sqrt(h1 * h1 + h3 * h3);
}

double currentRms(Wire wire)
{
    const double h1 = currentHarmonicRms(wire, 1);
    const double h5 = currentHarmonicRms(wire, 5);
    return std::sqrt(h1 * h1 + h5 * h5);
}

double activePowerW(Wire wire)
{
    return voltageHarmonicRms(wire, 1) * currentHarmonicRms(wire, 1)
        * std::cos(radians(kCurrentLagDegrees));
}

double reactivePowerVar(Wire wire)
{
    return voltageHarmonicRms(wire, 1) * currentHarmonicRms(wire, 1)
        * std::sin(radians(kCurrentLagDegrees));
}

double lineVoltageRms(Wire wire)
{
    // A balanced system: the fundamentals 120 degrees apart differ by sqrt(3) times each.
    return isPhase(wire) ? std::sqrt(3.0) * voltageHarmonicRms(wire, 1) : 0.0;
}

double voltageThdOfFundamentalPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * voltageHarmonicRms(wire, 3) / voltageHarmonicRms(wire, 1) : 0.0;
}

double voltageThdOfRmsPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * voltageHarmonicRms(wire, 3) / voltageRms(wire) : 0.0;
}

double currentThdOfFundamentalPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * currentHarmonicRms(wire, 5) / currentHarmonicRms(wire, 1) : 0.0;
}

double currentThdOfRmsPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * currentHarmonicRms(wire, 5) / currentRms(wire) : 0.0;
}

double voltageTidOfFundamentalPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * totalRatio(kVoltageInterharmonicRatios) : 0.0;
}

double voltageTidOfRmsPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * totalRatio(kVoltageInterharmonicRatios)
            * voltageHarmonicRms(wire, 1) / voltageRms(wire)
                         : 0.0;
}

double currentTidOfFundamentalPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * totalRatio(kCurrentInterharmonicRatios) : 0.0;
}

double currentTidOfRmsPercent(Wire wire)
{
    return isPhase(wire) ? 100.0 * totalRatio(kCurrentInterharmonicRatios)
            * currentHarmonicRms(wire, 1) / currentRms(wire)
                         : 0.0;
}

double apparentPowerVa(Wire wire)
{
    return voltageRms(wire) * currentRms(wire);
}

double distortionPowerVa(Wire wire)
{
    const double s = apparentPowerVa(wire);
    const double p = activePowerW(wire);
    const double q = reactivePowerVar(wire);
    return std::sqrt(std::max(0.0, s * s - p * p - q * q));
}

namespace {

// The largest magnitude of a wave over one period, sampled finely enough for a crest factor.
double peakOfPeriod(double (*wave)(Wire, double), Wire wire)
{
    constexpr int kSamples = 2048;
    double peak = 0.0;
    for (int i = 0; i < kSamples; ++i)
        peak = std::max(peak, std::fabs(wave(wire, i / (kFrequencyHz * kSamples))));
    return peak;
}

} // namespace

double voltageCrestFactor(Wire wire)
{
    return isPhase(wire) ? peakOfPeriod(&voltageAt, wire) / voltageRms(wire) : 0.0;
}

double currentCrestFactor(Wire wire)
{
    return isPhase(wire) ? peakOfPeriod(&currentAt, wire) / currentRms(wire) : 0.0;
}

double currentKFactor(Wire wire)
{
    if (!isPhase(wire))
        return 0.0;
    const double h1 = currentHarmonicRms(wire, 1);
    const double h5 = currentHarmonicRms(wire, 5);
    return (h1 * h1 + 25.0 * h5 * h5) / (h1 * h1 + h5 * h5);
}

double voltageAt(Wire wire, double seconds)
{
    const double w = 2.0 * kPi * kFrequencyHz * seconds;
    const double phi = radians(voltageAngleDegrees(wire));
    return std::sqrt(2.0)
        * (voltageHarmonicRms(wire, 1) * std::sin(w + phi)
           + voltageHarmonicRms(wire, 3) * std::sin(3.0 * (w + phi)));
}

double currentAt(Wire wire, double seconds)
{
    const double w = 2.0 * kPi * kFrequencyHz * seconds;
    const double phi = radians(currentAngleDegrees(wire));
    return std::sqrt(2.0)
        * (currentHarmonicRms(wire, 1) * std::sin(w + phi)
           + currentHarmonicRms(wire, 5) * std::sin(5.0 * (w + phi)));
}

} // namespace SimLiveSignal
} // namespace Vtl
