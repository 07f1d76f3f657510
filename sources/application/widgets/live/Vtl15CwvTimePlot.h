#pragma once

#include "Vtl15CalTimePlot.h"
#include "Vtl15IwvLivePlot.h"
#include "ui_Vtl15CwvTimePlot.h"

namespace Vtl15 {

// The live view of the time-plot tab: draws, for every wire the model shows, the last minutes of
// its voltage and current history. GUI thread.
// Its form is the Designer form Vtl15CwvTimePlot.ui.
class Vtl15CwvTimePlot : public Vtl15IwvLivePlot
{
    Q_OBJECT

public:
    explicit Vtl15CwvTimePlot(QWidget* parent = nullptr);
    ~Vtl15CwvTimePlot() override = default;

    void updateValues() override;
    // The plot draws the channels the current measurement point shows for these wires.
    void setVisibleWires(Wires wires);

    Vtl15CwplTimePlot* plot() const { return m_ui.plot; }

private:
    Vtl15CalTimePlot m_presenter;
    Ui_Vtl15CwvTimePlot m_ui{};
};

} // namespace Vtl15
