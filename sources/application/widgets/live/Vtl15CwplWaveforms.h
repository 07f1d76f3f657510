#pragma once

#include "Vtl15IwplWaveforms.h"

namespace Vtl15 {

// The plot of the live waveforms plot of the voltage and current channels: one period, built with the channels L1N, L1L2, L1, L2N, L2L3, L2, L3N, L3L1, L3, NPE and N.
// The live view chooses the drawn channels. GUI thread.
class Vtl15CwplWaveforms : public Vtl15IwplWaveforms
{
    Q_OBJECT

public:
    explicit Vtl15CwplWaveforms(QWidget* parent = nullptr);
    ~Vtl15CwplWaveforms() override;
};

} // namespace Vtl15
