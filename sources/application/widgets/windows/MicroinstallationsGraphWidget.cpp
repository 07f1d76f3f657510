/*
 * Holds one plot, its two visible ranges and the widgets that show them. A derived constructor
 * hands over the data, may read its bounds back, and then calls buildPlot, which creates the plot
 * and resets both ranges. After that the cursor controller works on the ranges through pointers,
 * and its signal makes applyRanges copy them into the plot and repaint. The graph and legend also
 * point at the plot list, so the list must stay in place as long as they live.
 */
#include "MicroinstallationsGraphWidget.h"

#include "GraphWidget.h"
#include "LegendWidget.h"
#include "MeasurementResultFormatter.h"
#include "RangeModifierCursorController.h"
#include "Series.h"
#include "SeriesDotPainter.h"

#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// L1, L2, L3, then the total.
const QColor kSeriesColours[] = {QColor(0x8B, 0x45, 0x13), QColor(Qt::black),
                                 QColor(0x80, 0x80, 0x80), QColor(0x00, 0x4C, 0xB3)};
// Steps of the axis labels left out beyond this many.
constexpr int kMaximumLabels = 100;
// The windows may be zoomed out to this many times their width.
constexpr double kRangeLimitFactor = 10.0;

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

MicroinstallationsGraphWidget::MicroinstallationsGraphWidget(MicroinstallationsChartData data,
                                                             int variant,
                                                             const DeviceMargins& margins,
                                                             QWidget* parent)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_variant(variant)
{
    // Without this flag a child widget leaves its background to its parent, and the white brush
    // would have no effect.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setBrush(QPalette::Window, QBrush(Qt::white));
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both widgets get the address of the list, which is still empty here; buildPlot changes its
    // contents, not its place.
    m_graph = new GraphWidget(&m_plots, margins, this);
    m_legend = new LegendWidget(&m_plots, this);
    // The entries have no size of their own: the chart gives the legend its height.
    m_legend->setFixedHeight(kLegendHeightPx);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_legend);
    m_cursorController = new RangeModifierCursorController(m_graph, this);
    m_cursorController->addHorizontalRange(&m_horizontal);
    m_cursorController->addVerticalRange(&m_vertical);
    connect(m_cursorController, &RangeModifierCursorController::expectedRangeChanged, this,
            &MicroinstallationsGraphWidget::applyRanges);
}

// Qt deletes child widgets in the QWidget base destructor, which runs after the members are gone.
// Left to that, the widgets would for a while point at a destroyed plot list. The controller goes
// before the graph because it was given a pointer to it.
MicroinstallationsGraphWidget::~MicroinstallationsGraphWidget()
{
    // The plot and legend widgets point into the plot list: they go first.
    delete m_cursorController;
    delete m_legend;
    delete m_graph;
}

QColor MicroinstallationsGraphWidget::seriesColour(int index)
{
    constexpr int count = int(sizeof(kSeriesColours) / sizeof(kSeriesColours[0]));
    // The % operator keeps the sign, so the count is added once more: index -1 gives -1 + 4 = 3,
    // the last colour, and index 5 gives 1.
    return kSeriesColours[((index % count) + count) % count];
}

std::map<double, std::string> MicroinstallationsGraphWidget::axisLabels(double low, double high,
                                                                        double step, int decimals)
{
    return axisLabels(low, high, step, MeasurementResultFormatter::fixed(decimals, PrefixNone));
}

std::map<double, std::string>
MicroinstallationsGraphWidget::axisLabels(double low, double high, double step,
                                          const MeasurementResultFormatter& formatter)
{
    std::map<double, std::string> labels;
    // Yields an empty map for a step that is zero, negative or NaN, for limits that are not finite
    // and for a reversed range.
    if (!(step > 0.0) || !std::isfinite(low) || !std::isfinite(high) || high < low)
        return labels;
    // The small allowance absorbs rounding in the division: a quotient of 17.0000000000001 would
    // otherwise go up to 18 and drop the label at the lower edge.
    const double first = std::ceil(low / step - 1e-9);
    for (int i = 0; i <= kMaximumLabels; ++i) {
        // Multiplying from the index keeps rounding errors from adding up over the steps. As i
        // runs from 0 to 100, at most 101 labels come out.
        const double value = (first + i) * step;
        // The same allowance at the upper edge keeps a label that rounding puts just above it.
        if (value > high + step * 1e-9)
            break;
        // No "-0,00" for the label at zero.
        const double shown = std::abs(value) < step * 1e-9 ? 0.0 : value;
        const MeasurementResult result = formatter.format(shown);
        // Just the number is taken from the result; a caller whose formatter scales with a prefix
        // has to show that prefix in the axis title.
        labels[shown] = utf8(result.number);
    }
    return labels;
}

WorldRect MicroinstallationsGraphWidget::dataBounds() const
{
    // A point counts only when both its coordinates are finite, so the four bounds are either all
    // finite or all NaN, and callers may test one of them. Points (0.9, -5) and (1.1, 3) give x
    // 0.9 to 1.1 and y -5 to 3.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    WorldRect bounds{nan, nan, nan, nan};
    for (const MicroinstallationsChartSeries& series : m_data) {
        for (const QPointF& point : series.points) {
            if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                continue;
            // fmin and fmax take the other argument while the bound is still NaN.
            bounds.xFrom = std::fmin(bounds.xFrom, point.x());
            bounds.xTo = std::fmax(bounds.xTo, point.x());
            bounds.yFrom = std::fmin(bounds.yFrom, point.y());
            bounds.yTo = std::fmax(bounds.yTo, point.y());
        }
    }
    return bounds;
}

void MicroinstallationsGraphWidget::buildPlot(const WorldRect& window,
                                              std::unique_ptr<IWorldDeviceTranslator> translator,
                                              std::unique_ptr<IAxisPainter> verticalAxis,
                                              std::unique_ptr<IAxisPainter> horizontalAxis,
                                              std::vector<SeriesEntry> referenceLines)
{
    auto plot = std::make_unique<GraphPlot>();
    plot->worldRect = window;
    plot->translator = std::move(translator);
    plot->firstAxis = std::move(verticalAxis);
    plot->secondAxis = std::move(horizontalAxis);
    // Reference lines come first in the series list, but the counter starts after them, so they do
    // not shift the colours of the measured series.
    plot->series = std::move(referenceLines);
    m_measuredSeries = 0;
    for (const MicroinstallationsChartSeries& chartSeries : m_data) {
        std::vector<WorldPoint> points;
        points.reserve(size_t(chartSeries.points.size()));
        // A point without a place on the chart (a missing value, a voltage over an unknown
        // reference) is left out rather than drawn at an undefined pixel.
        for (const QPointF& point : chartSeries.points) {
            if (std::isfinite(point.x()) && std::isfinite(point.y()))
                points.emplace_back(point.x(), point.y());
        }
        // A series whose points were all left out still gets its entry, which keeps the colours of
        // the following series in place.
        SeriesEntry entry;
        entry.series = std::make_unique<Series>(std::move(points), utf8(chartSeries.name));
        entry.painter = std::make_unique<SeriesDotPainter>(seriesColour(m_measuredSeries));
        plot->series.push_back(std::move(entry));
        ++m_measuredSeries;
    }
    // A second call replaces the former plot, so the list holds one and applyRanges can rely on
    // the front.
    m_plots.clear();
    m_plots.push_back(std::move(plot));

    const double width = std::abs(window.xTo - window.xFrom);
    const double height = std::abs(window.yTo - window.yFrom);
    // Sets both the outer limits and the visible part. A window from 0 to 1.1 is 1.1 wide and may
    // be moved or zoomed within -11 to 12.1.
    m_horizontal =
        ModifiableRange(window.xFrom - kRangeLimitFactor * width,
                        window.xTo + kRangeLimitFactor * width, window.xFrom, window.xTo);
    m_vertical = ModifiableRange(window.yFrom - kRangeLimitFactor * height,
                                 window.yTo + kRangeLimitFactor * height, window.yFrom, window.yTo);
    // Comes after the list is filled, because the legend reads its entries from there.
    m_legend->refresh();
    m_graph->update();
}

void MicroinstallationsGraphWidget::applyRanges()
{
    // The signal is connected in the constructor, before a derived chart has built its plot.
    if (m_plots.empty() || !m_plots.front())
        return;
    WorldRect& window = m_plots.front()->worldRect;
    window.xFrom = m_horizontal.range().first;
    window.xTo = m_horizontal.range().second;
    window.yFrom = m_vertical.range().first;
    window.yTo = m_vertical.range().second;
    // Only the window changes with a gesture; the axis labels and reference lines stay those made
    // for the first window.
    m_graph->update();
}
