#pragma once

#include "Vtl15Wire.h"

namespace Vtl {

// The synthetic three-phase signal behind every live answer: a balanced 50 Hz system whose
// voltages carry a 5 % third harmonic and whose currents lag by 30 degrees and carry a 10 %
// fifth harmonic. RMS values, harmonics and phase angles are known in closed form, so a test can
// check what a live view shows. L1 is the reference (voltage angle 0), L2 at -120 and L3 at +120
// degrees; N carries nothing. Beside the harmonics the analyzer reports a few interharmonic
// groups of some tenths of a percent of the fundamental; they are left out of the instantaneous
// values and the RMS values, whose figures they would move by less than 0.001 %.
namespace SimLiveSignal {

constexpr double kFrequencyHz = 50.0;
constexpr double kVoltageFundamentalV = 230.0;
constexpr double kCurrentFundamentalA = 5.0;
constexpr double kVoltageThirdHarmonicRatio = 0.05;
constexpr double kCurrentFifthHarmonicRatio = 0.10;
constexpr double kCurrentLagDegrees = 30.0;
// The interharmonic groups the signal carries and their share of the fundamental: voltage 0.3 %
// in group 1 and 0.2 % in group 4, current 0.4 % in group 2 and 0.2 % in group 6.
constexpr int kVoltageInterharmonicGroups[] = {1, 4};
constexpr double kVoltageInterharmonicRatios[] = {0.003, 0.002};
constexpr int kCurrentInterharmonicGroups[] = {2, 6};
constexpr double kCurrentInterharmonicRatios[] = {0.004, 0.002};
// A steady supply's flicker severities.
constexpr double kShortTermFlicker = 0.2;
constexpr double kLongTermFlicker = 0.2;
constexpr double kTemperatureCelsius = 24.5;

// The fundamental's voltage angle of a wire in degrees (0 for N and anything else).
double voltageAngleDegrees(Vtl15::Wire wire);
double currentAngleDegrees(Vtl15::Wire wire);
// True RMS values, harmonics included; 0 for N.
double voltageRms(Vtl15::Wire wire);
double currentRms(Vtl15::Wire wire);
// Amplitude (RMS) of harmonic order n of a wire's voltage or current; 0 for other orders.
double voltageHarmonicRms(Vtl15::Wire wire, int order);
double currentHarmonicRms(Vtl15::Wire wire, int order);
// Amplitude (RMS) of interharmonic group g (0-50: the group above harmonic order g) of a wire's
// voltage or current; 0 for other groups and for N.
double voltageInterharmonicRms(Vtl15::Wire wire, int group);
double currentInterharmonicRms(Vtl15::Wire wire, int group);
// Active and reactive power of a phase (fundamental only; the harmonics share no order).
double activePowerW(Vtl15::Wire wire);
double reactivePowerVar(Vtl15::Wire wire);
// Phase-to-phase RMS voltage from a wire to the next (L1-L2, L2-L3, L3-L1): the fundamentals'
// difference, the third harmonics being in phase on every wire; 0 for N.
double lineVoltageRms(Vtl15::Wire wire);
// Total harmonic distortion in percent of the fundamental and of the RMS value; 0 for N.
double voltageThdOfFundamentalPercent(Vtl15::Wire wire);
double voltageThdOfRmsPercent(Vtl15::Wire wire);
double currentThdOfFundamentalPercent(Vtl15::Wire wire);
double currentThdOfRmsPercent(Vtl15::Wire wire);
// Total interharmonic distortion (all groups together) in percent of the fundamental and of the
// RMS value; 0 for N.
double voltageTidOfFundamentalPercent(Vtl15::Wire wire);
double voltageTidOfRmsPercent(Vtl15::Wire wire);
double currentTidOfFundamentalPercent(Vtl15::Wire wire);
double currentTidOfRmsPercent(Vtl15::Wire wire);
// Apparent power (RMS voltage times RMS current) and the distortion power that S holds beside
// P and Q.
double apparentPowerVa(Vtl15::Wire wire);
double distortionPowerVa(Vtl15::Wire wire);
// Peak over RMS of a period; 0 for N.
double voltageCrestFactor(Vtl15::Wire wire);
double currentCrestFactor(Vtl15::Wire wire);
// The K factor of the current (sum of h^2 I_h^2 over the sum of I_h^2); 0 for N.
double currentKFactor(Vtl15::Wire wire);
// Instantaneous values at t seconds.
double voltageAt(Vtl15::Wire wire, double seconds);
double currentAt(Vtl15::Wire wire, double seconds);

} // namespace SimLiveSignal
} // namespace Vtl
