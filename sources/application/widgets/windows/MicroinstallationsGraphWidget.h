#pragma once

#include "GraphPlot.h"
#include "MeasurementResultFormatter.h"
#include "ModifiableRange.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

class GraphWidget;
class LegendWidget;
class RangeModifierCursorController;

// One series of a micro-installation characteristic chart: its name (rich text) and its points
// (x, y).
struct MicroinstallationsChartSeries
{
    QString name;
    QList<QPointF> points;
};

// The series of one chart: one per phase, or one for the total.
using MicroinstallationsChartData = QList<MicroinstallationsChartSeries>;

// Base of the micro-installation characteristic charts of the norm report: a plot widget above
// its legend, over one plot that the derived chart fills with its axes, reference lines and the
// measured points. The owned plot list outlives both widgets. The plot's windows follow the
// plot widget's gestures; the report draws the chart off screen at its fixed size. GUI thread.
class MicroinstallationsGraphWidget : public QWidget
{
    Q_OBJECT

public:
    // Variants: the measured phases, or the total of the installation.
    static constexpr int kVariantPhases = 0;
    static constexpr int kVariantTotal = 1;
    // The plot margins of a chart that names none.
    static constexpr DeviceMargins kMargins{110, 140, 60, 60};
    static constexpr int kLegendHeightPx = 60;

    ~MicroinstallationsGraphWidget() override;

    const GraphPlotList& plots() const { return m_plots; }
    GraphWidget* graphWidget() const { return m_graph; }
    LegendWidget* legendWidget() const { return m_legend; }
    int variant() const { return m_variant; }
    // The measured series drawn, in the order of the chart data.
    int measuredSeriesCount() const { return m_measuredSeries; }

    // The colour of the n-th measured series (L1, L2, L3 or the total).
    static QColor seriesColour(int index);
    // Labels at every step from the first multiple of step not below low to high, each value
    // as the formatter writes it (decimal comma, scaled to the formatter's prefix).
    static std::map<double, std::string> axisLabels(double low, double high, double step,
                                                    const MeasurementResultFormatter& formatter);
    // The same with the given decimals and no prefix.
    static std::map<double, std::string> axisLabels(double low, double high, double step,
                                                    int decimals);

protected:
    MicroinstallationsGraphWidget(MicroinstallationsChartData data, int variant,
                                  const DeviceMargins& margins, QWidget* parent);

    // Builds the plot: the derived chart's window, translator and axes, then the reference
    // lines it adds, then one dot series per chart series (of its finite points); refreshes the
    // legend.
    void buildPlot(const WorldRect& window, std::unique_ptr<IWorldDeviceTranslator> translator,
                   std::unique_ptr<IAxisPainter> verticalAxis,
                   std::unique_ptr<IAxisPainter> horizontalAxis,
                   std::vector<SeriesEntry> referenceLines);
    const MicroinstallationsChartData& data() const { return m_data; }
    // The bounding box (xFrom, xTo, yFrom, yTo) of every finite point; NaN without any.
    WorldRect dataBounds() const;

private:
    void applyRanges();

    MicroinstallationsChartData m_data;
    int m_variant = kVariantPhases;
    int m_measuredSeries = 0;
    GraphPlotList m_plots;
    ModifiableRange m_horizontal;
    ModifiableRange m_vertical;
    GraphWidget* m_graph = nullptr;
    LegendWidget* m_legend = nullptr;
    RangeModifierCursorController* m_cursorController = nullptr;
};
