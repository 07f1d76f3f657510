/*
 * Passes the parent on; all the behaviour is inherited from the composite plot.
 */
#include "Vtl15CwgpTariffPlot.h"

namespace Vtl15 {

Vtl15CwgpTariffPlot::Vtl15CwgpTariffPlot(QWidget* parent)
    : Vtl15CwgpCompositePlot(parent)
{
}

} // namespace Vtl15
