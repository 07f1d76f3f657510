#include "Vtl15CwsPlot.h"

namespace Vtl15 {

Vtl15CwsPlot::Vtl15CwsPlot(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsPlot"));
    setWindowTitle(tr("Plot"));
}

} // namespace Vtl15
