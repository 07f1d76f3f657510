#include "R35WaveformCounts.h"

namespace Vtl15 {
namespace R35WaveformCounts {

namespace {

// Per data format: sample size, valid samples per period at 50 Hz (and DC) and at 60 Hz, and
// samples per period in the stream.
struct Row
{
    Vtl15CmmR35Waveforms::DataFormat format;
    int sampleBytes;
    int valid50Hz;
    int valid60Hz;
    int stream;
};

constexpr Row kRows[] = {
    {Vtl15CmmR35Waveforms::DataFormat_Char, 1, 205, 171, 205},
    {Vtl15CmmR35Waveforms::DataFormat_Short, 2, 205, 171, 205},
    {Vtl15CmmR35Waveforms::DataFormat_CharHalfRate, 1, 103, 86, 103},
};

} // namespace

Status of(Vtl15CmmR35Waveforms::DataFormat format, quint8 periods, Frequency frequency,
          Counts& counts)
{
    if (frequency != Frequency_50Hz && frequency != Frequency_60Hz && frequency != Frequency_DC)
        return Status_ArgumentInvalid;
    for (const Row& row : kRows) {
        if (row.format != format)
            continue;
        counts.sampleBytes = row.sampleBytes;
        counts.validCount = periods * (frequency == Frequency_60Hz ? row.valid60Hz : row.valid50Hz);
        counts.streamCount = periods * row.stream;
        return Status_Ok;
    }
    return Status_ArgumentInvalid;
}

} // namespace R35WaveformCounts
} // namespace Vtl15
