/*
 * Works out the scale of the reactive-power chart from the limit and the data, in steps that build
 * on each other: the limit to draw, the voltage window, the largest power, a round label step, and
 * the unit prefix shared by labels and title. The base class then receives the finished window,
 * axes and limit lines and adds the measured points.
 */
#include "MicroinstallationsQuuGraphWidget.h"

#include "HorizontalAxisPainter.h"
#include "MeasurementResultFormatter.h"
#include "Series.h"
#include "SeriesPolylinePainter.h"
#include "VerticalAxisPainter.h"
#include "WorldDeviceLinearTranslator.h"

#include <cmath>

namespace {

constexpr int kPhases = 3;
constexpr int kVoltageDecimals = 2;
constexpr int kLabelOffsetPixels = 45;
constexpr int kSignificantDigits = 3;
const std::vector<int> kPowerPrefixes{PrefixNone, PrefixKilo, PrefixMega};
const QColor kLimitColour(0xD0, 0x00, 0x00);

// A round step (1, 2 or 5 times a power of ten) of at least span / count.
double niceStep(double span, int count)
{
    // The span must be positive, as the logarithm of 0 has no finite value. A span of 25000 over 8
    // gives 3125, so the decade is 1000; 1000 and 2000 are too small and 5000 is returned.
    const double raw = span / count;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * decade >= raw)
            return factor * decade;
    }
    // Reached when the step lies above five decades: 7000 gives 10000.
    return 10.0 * decade;
}

SeriesEntry limitLine(double xFrom, double xTo, double q, const char* name)
{
    // Two points at the same height make a level line; it ends at the given edges and does not
    // grow when the chart is zoomed out.
    SeriesEntry entry;
    entry.series = std::make_unique<Series>(std::vector<WorldPoint>{{xFrom, q}, {xTo, q}}, name);
    entry.painter = std::make_unique<SeriesPolylinePainter>(kLimitColour);
    return entry;
}

} // namespace

MicroinstallationsQuuGraphWidget::MicroinstallationsQuuGraphWidget(
    MicroinstallationsChartData chartData, double reactivePowerLimit, bool singlePhase, int variant,
    QWidget* parent)
    : MicroinstallationsGraphWidget(std::move(chartData), variant, kQuuMargins, parent)
{
    // Only the phase chart of a three-phase installation divides the limit: 30000 var become 10000
    // per phase. The total and a single-phase installation keep it whole.
    const bool perPhase = !singlePhase && variant == kVariantPhases;
    m_drawnLimit = std::abs(perPhase ? reactivePowerLimit / kPhases : reactivePowerLimit);
    // A limit that is NaN or infinite becomes 0, which further down means no limit lines.
    if (!std::isfinite(m_drawnLimit))
        m_drawnLimit = 0.0;

    const WorldRect bounds = dataBounds();
    WorldRect window{kVoltageFrom, kVoltageTo, 0.0, 0.0};
    if (std::isfinite(bounds.xFrom)) {
        // Data can widen the window but not narrow it: 0.82 gives floor(16.4) x 0.05 = 0.80, while
        // 1.03 leaves 0.85.
        window.xFrom =
            std::fmin(window.xFrom, std::floor(bounds.xFrom / kVoltageStep) * kVoltageStep);
        window.xTo = std::fmax(window.xTo, std::ceil(bounds.xTo / kVoltageStep) * kVoltageStep);
    }
    double largest = m_drawnLimit;
    if (std::isfinite(bounds.yFrom))
        largest = std::fmax(largest, std::fmax(std::abs(bounds.yFrom), std::abs(bounds.yTo)));
    // With neither a limit nor a power other than 0, the scale still needs a positive size for
    // niceStep.
    if (!(largest > 0.0))
        largest = 1.0;
    // For a largest power of 10000 the span is 25000 and the step 5000; the top is then ceil(12500
    // / 5000) x 5000 = 15000. The window mirrors it below, which puts zero in the middle.
    const double step = niceStep(2.0 * kPowerHeadroom * largest, kPowerLabels);
    const double top = std::ceil(kPowerHeadroom * largest / step) * step;
    window.yFrom = -top;
    window.yTo = top;
    // The labels share the unit prefix of the largest one: kvar for the larger installations.
    const MeasurementThreshold threshold =
        MeasurementResultFormatter::automatic(kPowerPrefixes, kSignificantDigits, false)
            .thresholdFor(top);
    const MeasurementResultFormatter formatter =
        MeasurementResultFormatter::fixed(threshold.decimals, threshold.prefix);
    // The lookup with at would throw for a prefix without a symbol, so its presence is tested
    // first.
    const QString prefix = MeasurementResultFormatter::prefixSymbols().count(threshold.prefix)
        ? MeasurementResultFormatter::prefixSymbols().at(threshold.prefix)
        : QString();

    auto vertical = std::make_unique<VerticalAxisPainter>(
        QStringLiteral("Q [%1var]").arg(prefix).toUtf8().toStdString(),
        axisLabels(-top, top, step, formatter), window.xFrom, true, QColor(Qt::black),
        kLabelOffsetPixels);
    auto horizontal = std::make_unique<HorizontalAxisPainter>(
        "U/U<sub>ref</sub>", axisLabels(window.xFrom, window.xTo, kVoltageStep, kVoltageDecimals),
        -top, true);
    std::vector<SeriesEntry> lines;
    if (m_drawnLimit > 0.0) {
        lines.push_back(limitLine(window.xFrom, window.xTo, m_drawnLimit, "+Q<sub>max</sub>"));
        lines.push_back(limitLine(window.xFrom, window.xTo, -m_drawnLimit, "-Q<sub>max</sub>"));
    }
    buildPlot(window, std::make_unique<WorldDeviceLinearTranslator>(), std::move(vertical),
              std::move(horizontal), std::move(lines));
}
