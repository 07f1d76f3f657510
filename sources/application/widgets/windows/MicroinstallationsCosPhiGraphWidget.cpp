/*
 * Prepares the window, axes and characteristic line of the power-factor chart and gives them to
 * the base class, which adds the measured points. The base takes the data first, so its bounds can
 * be read here before the plot is built.
 */
#include "MicroinstallationsCosPhiGraphWidget.h"

#include "HorizontalAxisPainter.h"
#include "Series.h"
#include "SeriesPolylinePainter.h"
#include "VerticalAxisPainter.h"
#include "WorldDeviceCosPhiTranslator.h"

#include <cmath>

namespace {

constexpr double kScaleEdge = WorldDeviceCosPhiTranslator::kFoldedLimit;
constexpr int kPowerDecimals = 1;
constexpr int kLabelOffsetPixels = 45;
const QColor kCharacteristicColour(0xD0, 0x00, 0x00);

// The folded scale's labels: 0.90 and 0.95 above 1, -0.95 and -0.90 below it.
std::map<double, std::string> cosPhiLabels()
{
    // The keys are places on the folded scale, the texts are written out with a decimal comma. The
    // map sorts by number, which is not the order from bottom to top.
    return {{kScaleEdge, "0,90"},
            {0.95, "0,95"},
            {1.0, "1,00"},
            {-0.95, "-0,95"},
            {-kScaleEdge, "-0,90"}};
}

} // namespace

MicroinstallationsCosPhiGraphWidget::MicroinstallationsCosPhiGraphWidget(
    MicroinstallationsChartData chartData, int variant, QWidget* parent)
    : MicroinstallationsGraphWidget(std::move(chartData), variant, kMargins, parent)
{
    const WorldRect bounds = dataBounds();
    WorldRect window{0.0, kPowerTo, -kScaleEdge, kScaleEdge};
    // The bound is NaN without a finite point, and the window then stays at 1.1. Data can only
    // widen it, to a whole step: 1.23 gives ceil(12.3) x 0.1 = 1.3, while 0.8 changes nothing.
    if (std::isfinite(bounds.xTo))
        window.xTo = std::fmax(window.xTo, std::ceil(bounds.xTo / kPowerStep) * kPowerStep);

    auto vertical = std::make_unique<VerticalAxisPainter>(
        "cos(φ)", cosPhiLabels(), window.xFrom, true, QColor(Qt::black), kLabelOffsetPixels);
    auto horizontal = std::make_unique<HorizontalAxisPainter>(
        "P/P<sub>n</sub>", axisLabels(window.xFrom, window.xTo, kPowerStep, kPowerDecimals),
        -kScaleEdge, true);
    std::vector<SeriesEntry> lines;
    SeriesEntry characteristic;
    characteristic.series = std::make_unique<Series>(
        std::vector<WorldPoint>{{0.0, 1.0}, {kCharacteristicKnee, 1.0}, {1.0, kScaleEdge}},
        "cos(φ)(P)");
    characteristic.painter = std::make_unique<SeriesPolylinePainter>(kCharacteristicColour);
    lines.push_back(std::move(characteristic));
    buildPlot(window, std::make_unique<WorldDeviceCosPhiTranslator>(), std::move(vertical),
              std::move(horizontal), std::move(lines));
}
