/*
 * Supplies the limits and step sizes for the hysteresis, transducer and minimum-current inputs.
 * Each method builds a new range from constants, in the order minimum, maximum, step, so no call
 * depends on an earlier one.
 */
#include "Vtl15CpsRange.h"

namespace Vtl15 {

namespace {

constexpr double kHysteresisMaximumPercent = 10.0;
constexpr double kHysteresisStepPercent = 0.5;
constexpr double kVoltageTransducerMaximumV = 1000000.0;
constexpr double kCurrentTransducerMaximumA = 100000.0;
constexpr double kTransducerRatioMinimum = 0.01;
constexpr double kMinimumCurrentMaximumA = 0.5;
constexpr double kMinimumCurrentStepA = 0.01;

} // namespace

// In percent: 0 to 10 in steps of 0.5 gives 21 values, 0 included.
DiscreteRange Vtl15CpsRange::hysteresisRange() const
{
    return DiscreteRange(0.0, kHysteresisMaximumPercent, kHysteresisStepPercent);
}

DiscreteRange Vtl15CpsRange::voltageTransducerPrimaryRange() const
{
    return DiscreteRange(1.0, kVoltageTransducerMaximumV, 1.0);
}

DiscreteRange Vtl15CpsRange::voltageTransducerSecondaryRange() const
{
    return DiscreteRange(1.0, kVoltageTransducerMaximumV, 1.0);
}

// Unlike the primary and secondary ranges, which start at 1, the ratio may go below 1, but its
// lower bound stays above zero.
DiscreteRange Vtl15CpsRange::voltageTransducerRatioRange() const
{
    return DiscreteRange(kTransducerRatioMinimum, kVoltageTransducerMaximumV, 1.0);
}

DiscreteRange Vtl15CpsRange::currentTransducerPrimaryRange() const
{
    return DiscreteRange(1.0, kCurrentTransducerMaximumA, 1.0);
}

DiscreteRange Vtl15CpsRange::currentTransducerSecondaryRange() const
{
    return DiscreteRange(1.0, kCurrentTransducerMaximumA, 1.0);
}

DiscreteRange Vtl15CpsRange::currentTransducerRatioRange() const
{
    return DiscreteRange(kTransducerRatioMinimum, kCurrentTransducerMaximumA, 1.0);
}

// In amperes: 0 to 0.5 in steps of 0.01 gives 51 values.
DiscreteRange Vtl15CpsRange::minimumCurrentRange() const
{
    return DiscreteRange(0.0, kMinimumCurrentMaximumA, kMinimumCurrentStepA);
}

} // namespace Vtl15
