#pragma once

#include "IAxisPainter.h"
#include "ISeriesPainter.h"
#include "IWorldDeviceTranslator.h"
#include "PlotGeometry.h"
#include "Series.h"

#include <memory>
#include <vector>

// One series of a plot with the painter that draws it; both owned.
struct SeriesEntry
{
    std::unique_ptr<Series> series;
    std::unique_ptr<ISeriesPainter> painter;
};

// One plot of a plot widget: its world window, its translator, up to two axis painters (the
// charts put the vertical one first) and its series. A plot without a translator is not drawn.
struct GraphPlot
{
    WorldRect worldRect;
    std::unique_ptr<IWorldDeviceTranslator> translator;
    std::unique_ptr<IAxisPainter> firstAxis;
    std::unique_ptr<IAxisPainter> secondAxis;
    std::vector<SeriesEntry> series;
};

// The plots of a chart, owned by the chart widget; the plot and legend widgets only point to it.
// Null entries are skipped by the plot widget.
using GraphPlotList = std::vector<std::unique_ptr<GraphPlot>>;
