#pragma once

#include "Vtl15IwplTimePlot.h"

namespace Vtl15 {

// The plot of the live time plot of the voltage and current channels: the last five minutes, built with the channels L1N, L1L2, L1, L2N, L2L3, L2, L3N, L3L1, L3, NPE and N.
// The live view chooses the drawn channels. GUI thread.
class Vtl15CwplTimePlot : public Vtl15IwplTimePlot
{
    Q_OBJECT

public:
    explicit Vtl15CwplTimePlot(QWidget* parent = nullptr);
    ~Vtl15CwplTimePlot() override;
};

} // namespace Vtl15
