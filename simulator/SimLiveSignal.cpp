#include "SimLiveSignal.h"

#include <cmath>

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
