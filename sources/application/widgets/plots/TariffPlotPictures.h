#pragma once

#include "ReportsTariffsPlotRenderer.h"

namespace Vtl15 {

// The energy-cost report's cost pictures: each tariff graph is shown in a tariff plot of its own,
// without its range chooser and waveform strip, and the plot's viewport is drawn at the picture's
// size. Installed by the user-interface controller when it creates the analysis screen. GUI
// thread.
class TariffPlotPictures final : public ReportsTariffsPlotRenderer
{
public:
    QImage render(Vtl15CegrGraphTariff* graph, const QSize& size) const override;

    // The one instance, registered as the installed renderer.
    static void install();
};

} // namespace Vtl15
