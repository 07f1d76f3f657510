#pragma once

#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// The sample counts of the waveform answer: each channel's block holds the stream count of
// samples (periods x 205, or 103 at the half rate); of these the first valid count are samples
// (periods x 205 or 103 at 50 Hz and DC, 171 or 86 at 60 Hz).
namespace R35WaveformCounts {

struct Counts
{
    int sampleBytes = 0;
    int validCount = 0;
    int streamCount = 0;
};

// Status_ArgumentInvalid for a data format or frequency without a row.
Status of(Vtl15CmmR35Waveforms::DataFormat format, quint8 periods, Frequency frequency,
          Counts& counts);

} // namespace R35WaveformCounts
} // namespace Vtl15
