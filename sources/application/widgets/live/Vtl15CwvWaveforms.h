#pragma once

#include "Vtl15CalWaveforms.h"
#include "Vtl15IwvLivePlot.h"
#include "ui_Vtl15CwvWaveforms.h"

namespace Vtl15 {

// The live view of the waveforms tab: draws, for every wire the model shows, the newest period of
// its voltage and current samples. GUI thread.
// Its form is the Designer form Vtl15CwvWaveforms.ui.
class Vtl15CwvWaveforms : public Vtl15IwvLivePlot
{
    Q_OBJECT

public:
    explicit Vtl15CwvWaveforms(QWidget* parent = nullptr);
    ~Vtl15CwvWaveforms() override = default;

    void updateValues() override;
    // The plot draws the channels the current measurement point shows for these wires.
    void setVisibleWires(Wires wires);

    Vtl15CwplWaveforms* plot() const { return m_ui.plot; }

private:
    Vtl15CalWaveforms m_presenter;
    Ui_Vtl15CwvWaveforms m_ui{};
};

} // namespace Vtl15
