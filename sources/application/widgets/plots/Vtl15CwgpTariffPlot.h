#pragma once

#include "Vtl15CwgpCompositePlot.h"

namespace Vtl15 {

// The composite plot of the energy-cost report's cost graphs. It is the composite plot itself
// under a name of its own: the report creates one without a parent, hides the range chooser and
// the waveform strip, shows a tariff graph in it and draws its viewport into the report's picture
// (TariffPlotPictures). No meta-object of its own: it reports itself as the composite plot. GUI
// thread.
class Vtl15CwgpTariffPlot final : public Vtl15CwgpCompositePlot
{
public:
    explicit Vtl15CwgpTariffPlot(QWidget* parent);
};

} // namespace Vtl15
