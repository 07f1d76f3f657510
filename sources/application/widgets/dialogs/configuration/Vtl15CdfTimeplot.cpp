#include "Vtl15CdfTimeplot.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

Vtl15CdfTimeplot::Vtl15CdfTimeplot(QWidget* parent)
    : Vtl15CdfWireCurves("Vtl15CdfTimeplot", QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Timeplot"),
                         parent)
{
}

Vtl15CplCurvesUser& Vtl15CdfTimeplot::wireUser(Vtl15Cpl& liveMode, Wire wire) const
{
    return liveMode.timePlot().user(wire);
}

} // namespace Vtl15
