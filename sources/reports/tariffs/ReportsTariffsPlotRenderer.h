#pragma once

#include <QtCore/QSize>
#include <QtGui/QImage>

namespace Vtl15 {

class Vtl15CegrGraphTariff;

// Draws the cost graph of one tariff as the picture of the energy-cost report. The report is
// built below the widgets, so it asks through this interface; the widget library implements it
// with its tariff plot and the user-interface controller installs that when the analysis screen
// comes up. Without an installed renderer the report leaves its cost plots out. GUI thread.
class ReportsTariffsPlotRenderer
{
public:
    virtual ~ReportsTariffsPlotRenderer() = default;

    // The graph (not owned; alive for the call, its waveforms and areas set) drawn at the size on
    // a white ground; a null image when it cannot be drawn.
    virtual QImage render(Vtl15CegrGraphTariff* graph, const QSize& size) const = 0;

    // The program's renderer; null until it is installed. The installed object is not owned and
    // stays alive while the program runs.
    static const ReportsTariffsPlotRenderer* installed();
    static void setInstalled(const ReportsTariffsPlotRenderer* renderer);
};

} // namespace Vtl15
