#pragma once

#include "Vtl15IssR35mmWaveforms.h"

namespace Vtl15 {

// Codec of the waveform answer: the frequency code, the frequency value, one float scale per
// requested channel (voltages first), then one block of samples per channel, the valid samples
// first (a block holds the stream count of samples, the valid count depends on the frequency the
// answer itself names).
class Vtl15CssR35mmWaveforms_Results final : public Vtl15IssR35mmWaveforms
{
public:
    explicit Vtl15CssR35mmWaveforms_Results(Vtl15CmmR35Waveforms* record);
    ~Vtl15CssR35mmWaveforms_Results() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
