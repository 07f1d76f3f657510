// bench-links: vtl_engines_general
// The tick generator of the history time axes on a 4000-pixel area, at scales whose step is found
// early (500 ms) and at scales that reach the last candidates (day, month and year steps), where
// every finer candidate measures its sample label first.

#include "Vtl15CegDateIterator.h"
#include "Vtl15IwhTickDrawer.h"
#include "Vtl15IwhTimeScale.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

namespace {

using Vtl15::Vtl15CegDateIterator;

// 2021-03-04 05:06:07.250 UTC
constexpr qint64 kStartNs = 1614834367250000000LL;
constexpr int kAreaWidthPx = 4000;
constexpr int kAreaHeightPx = 30;
constexpr double kNsPerSecond = double(Vtl15CegDateIterator::kSecondNs);
constexpr double kNsPerDay = double(Vtl15CegDateIterator::kDayNs);

class FixedScale final : public Vtl15::Vtl15IwhTimeScale
{
public:
    explicit FixedScale(double pixelsPerNs)
        : m_pixelsPerNs(pixelsPerNs)
    {
    }

    double scale() const override { return m_pixelsPerNs; }
    qint64 offset() const override { return kStartNs; }

private:
    double m_pixelsPerNs;
};

// Counts the ticks and keeps the labels alive, as a view would use them.
class CountingDrawer final : public Vtl15::Vtl15IwhTickDrawer
{
public:
    void drawTick(QPainter*, const QRect& rRect, const QString& rLabel, int iOdd,
                  int iIndexModulo) override
    {
        ticks += 1;
        benchmark::DoNotOptimize(rLabel.size() + rRect.width() + iOdd + iIndexModulo);
    }

    qint64 ticks = 0;
};

void runDraw(benchmark::State& state, double pixelsPerNs)
{
    QImage image(kAreaWidthPx, kAreaHeightPx, QImage::Format_ARGB32);
    QPainter painter(&image);
    const FixedScale scale(pixelsPerNs);
    CountingDrawer drawer;
    const QRect area(0, 0, kAreaWidthPx, kAreaHeightPx);
    for (auto _ : state) {
        Vtl15CegDateIterator iterator(&painter, area, &scale, &drawer, 0);
        benchmark::DoNotOptimize(iterator.draw());
    }
    state.counters["ticks/draw"] =
        benchmark::Counter(double(drawer.ticks), benchmark::Counter::kAvgIterations);
}

void BM_DrawHalfSeconds(benchmark::State& state)
{
    runDraw(state, 100.0 / kNsPerSecond);
}
BENCHMARK(BM_DrawHalfSeconds);

void BM_DrawDays(benchmark::State& state)
{
    runDraw(state, 12.0 / kNsPerDay);
}
BENCHMARK(BM_DrawDays);

void BM_DrawMonths(benchmark::State& state)
{
    runDraw(state, 1.0 / kNsPerDay);
}
BENCHMARK(BM_DrawMonths);

void BM_DrawYears(benchmark::State& state)
{
    runDraw(state, 0.05 / kNsPerDay);
}
BENCHMARK(BM_DrawYears);

void BM_DrawNothingFits(benchmark::State& state)
{
    runDraw(state, 0.01 / kNsPerDay);
}
BENCHMARK(BM_DrawNothingFits);

} // namespace

int main(int argc, char** argv)
{
    // Label widths need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
