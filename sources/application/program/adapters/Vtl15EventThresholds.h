#pragma once

#include "Vtl15CpsSingleEvent.h"
#include "Vtl15MeasureChannel.h"

namespace Vtl15 {

class Vtl15CpsEventOverridable;
class Vtl15CpsScaleOption;

// The threshold kinds and channels the event converters of every model address the event
// section with, and the display unit of a harmonic measure's thresholds.
namespace EventThresholds {

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kHysteresis = Vtl15CpsSingleEvent::EventThresholdType_Hysteresis;

constexpr int kPhaseVoltage = MeasureChannel_L1N;
constexpr int kNeutralVoltage = MeasureChannel_NPE;
constexpr int kPhaseCurrent = MeasureChannel_L1;
constexpr int kNeutralCurrent = MeasureChannel_N;
constexpr int kAnyChannel = MeasureChannel_Any;

// The display unit chosen for a harmonic measure. The choice is stored as a plain index, so it
// is checked against the units the measure offers; false (logged "Invalid index") when it lies
// outside them.
bool chosenScale(const Vtl15CpsEventOverridable& section, int measure, Vtl15CpsScaleOption& scale);

} // namespace EventThresholds

} // namespace Vtl15
