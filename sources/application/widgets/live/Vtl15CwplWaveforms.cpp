/*
 * Builds the live waveforms plot on the default channels and, if a styler exists, marks it as
 * changed for print.
 */
#include "Vtl15CwplWaveforms.h"

#include "LivePlotChannels.h"
#include "Vtl15CesStyler.h"

namespace Vtl15 {

Vtl15CwplWaveforms::Vtl15CwplWaveforms(QWidget* parent)
    : Vtl15IwplWaveforms(parent)
{
    initialize(LivePlotChannels::defaultChannels());
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

Vtl15CwplWaveforms::~Vtl15CwplWaveforms() = default;

} // namespace Vtl15
