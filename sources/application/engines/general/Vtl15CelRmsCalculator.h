#pragma once

#include "Vtl15SmgrDot.h"

namespace Vtl15 {

// RMS values of a waveform sampled 256 times per mains period: one value per period-long window,
// a new window every half period, the first starting at a zero crossing of the fundamental within
// the first half period. Stateless; any thread.
class Vtl15CelRmsCalculator
{
public:
    static constexpr int kWindowSamples = 256;
    static constexpr int kStepSamples = 128;

    virtual ~Vtl15CelRmsCalculator() = default;

    static int samplesPerPeriod() { return kWindowSamples; }
    // Index of the first window's first sample, 0 to 128, from the phase of the fundamental in
    // the first 256 samples (0 when the phase is not a number); 0 for fewer samples.
    static int startOffset(const Vtl15SmgrDots& samples);
    // One dot per window: the time key of its last sample and its RMS. Fewer than 256 samples
    // give the warning "not enougth samples to calculate rms" and no dots.
    static Vtl15SmgrDots rmsSeries(const Vtl15SmgrDots& samples);
};

} // namespace Vtl15
