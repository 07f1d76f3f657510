#pragma once

#include "GraphPlot.h"

#include <QtWidgets/QWidget>

class QGridLayout;

// Lists every named series of a chart's plot list (the one its plot widget draws) with the
// painter's symbol and the series name, five entries to a row, on a white background. The
// entries point into the plot list: after the list changes, refresh before the legend is painted
// again. GUI thread only.
class LegendWidget : public QWidget
{
public:
    static constexpr int kColumns = 5;

    explicit LegendWidget(const GraphPlotList* plots, QWidget* parent = nullptr);

    // Rebuilds the entries (the replaced ones are deleted by the event loop) and returns the
    // number of rows. Null plots are skipped.
    int refresh();

private:
    const GraphPlotList* m_plots = nullptr;
    QGridLayout* m_grid = nullptr;
};
