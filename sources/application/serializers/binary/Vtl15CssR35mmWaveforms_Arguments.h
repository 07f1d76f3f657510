#pragma once

#include "Vtl15IssR35mmWaveforms.h"

namespace Vtl15 {

// Codec of the waveform request (3 bytes): the data format's code (1, 2, 3), the channels (bits
// 0-3 voltage, 4-7 current: L1 1, L2 2, L3 4, N 8) and the number of mains periods.
class Vtl15CssR35mmWaveforms_Arguments final : public Vtl15IssR35mmWaveforms
{
public:
    explicit Vtl15CssR35mmWaveforms_Arguments(Vtl15CmmR35Waveforms* record);
    ~Vtl15CssR35mmWaveforms_Arguments() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
