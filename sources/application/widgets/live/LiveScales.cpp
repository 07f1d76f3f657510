/*
 * Applies scale choices to a plot's vertical ranges and supplies the line width and nominal values
 * for the live plots. The scale functions work on the ranges held by the graph's commander, while
 * the nominal values come from the current point's settings at each call, so a caller has to ask
 * again after those change.
 */
#include "LiveScales.h"

#include "LivePresentation.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgpCompositePlot.h"

namespace Vtl15 {

void applyLiveScale(Vtl15CwgpCompositePlot* plot, int measureType, bool automatic, double maximum)
{
    applyLiveScale(plot, measureType, automatic, 0.0, maximum);
}

void applyLiveScale(Vtl15CwgpCompositePlot* plot, int measureType, bool automatic, double minimum,
                    double maximum)
{
    Vtl15CegrGraph* graph = plot ? plot->graph() : nullptr;
    Vtl15CmgrVerticalRangeCommander* commander = graph ? graph->verticalRangeCommander() : nullptr;
    if (!commander)
        return;
    for (Vtl15CmgrVerticalRange* range : commander->ranges()) {
        // Ends the walk instead of skipping: in the order voltage, current, no waveform, voltage,
        // the last range keeps its scale even when voltage is asked for.
        if (!range->waveform())
            break;
        if (int(range->valueType().measureType()) != measureType)
            continue;
        // With automatic scaling, minimum and maximum are ignored and the range's earlier limits
        // are not overwritten here.
        range->setAutoScale(automatic);
        if (!automatic)
            range->setRange(Vtl15CmgrDoubleRange(minimum, maximum));
    }
    // One repaint after the walk covers all changed ranges; it also happens when none matched.
    plot->updateViewport();
}

int livePlotPenWidth(bool version)
{
    return version ? PlotLine::version()
                   : Vtl15CagPresenterAnalysisConfiguration::instance()
                         ->configuration()
                         ->plotLine()
                         .thickness();
}

double liveNominalVoltage()
{
    // The mains type decides which nominal voltage is asked for, so both are taken from the same
    // settings object.
    const Vtl15CpsGeneral& general = liveCurrentPointGeneral();
    return general.effectiveNominalVoltage(
        Vtl15CpsGeneral::mainsTypeHasNeutral(general.mainsType()));
}

double liveNominalCurrent()
{
    const Vtl15CpsGeneral& general = liveCurrentPointGeneral();
    return general.clampsNominalCurrent(general.clampsType());
}

} // namespace Vtl15
