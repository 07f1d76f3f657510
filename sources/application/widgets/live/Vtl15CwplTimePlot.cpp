/*
 * Builds the live time plot on the default channels and, if a styler exists, marks it as changed
 * for print.
 */
#include "Vtl15CwplTimePlot.h"

#include "LivePlotChannels.h"
#include "Vtl15CesStyler.h"

namespace Vtl15 {

Vtl15CwplTimePlot::Vtl15CwplTimePlot(QWidget* parent)
    : Vtl15IwplTimePlot(parent)
{
    initialize(LivePlotChannels::defaultChannels());
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

Vtl15CwplTimePlot::~Vtl15CwplTimePlot() = default;

} // namespace Vtl15
