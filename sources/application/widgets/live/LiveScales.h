#pragma once

namespace Vtl15 {

class Vtl15CwgpCompositePlot;

// The scale choices of the live bar views' menus.

// Walks the vertical ranges of the plot's graph until the first one without a waveform and, for
// each range of the measure type, sets its automatic flag and, when not automatic, its range
// 0 .. maximum; then repaints. Nothing without a graph.
void applyLiveScale(Vtl15CwgpCompositePlot* plot, int measureType, bool automatic,
                    double maximum = 0.0);
// The same with the fixed range minimum .. maximum (the waveforms swing around zero).
void applyLiveScale(Vtl15CwgpCompositePlot* plot, int measureType, bool automatic, double minimum,
                    double maximum);

// The line width of the live plots: the analysis configuration's plot line thickness, or the
// plot line's version when asked for it.
int livePlotPenWidth(bool version);

// The nominal voltage of the current point (phase to neutral where its mains has a neutral),
// read afresh from the analyzer's settings.
double liveNominalVoltage();
// The nominal current of the current point's clamps, the transducer's ratio included.
double liveNominalCurrent();

} // namespace Vtl15
