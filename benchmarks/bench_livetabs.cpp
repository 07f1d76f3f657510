// bench-links: vtl_widgets_live vtl_agents_core
// One live-mode tick as the screen's six tabs see it, offscreen at the screen's default size
// (760 x 660): new values in all six view models of the live presentation (as the adapters write
// them: 64 x 8 measurements, 51 harmonics and interharmonics per wire, 3 periods of waveforms per
// wire, a phasor, and one more time-plot sample of a 300 s history per wire), then every tab's
// redraw and a full paint of every tab (BM_LiveTickAllTabs). Its "budget%" counter is the share of
// the 400 ms poll it takes (aim: at most 10 %). BM_ModelsOnlyReference writes the same values
// without any view, the yardstick in the same run; BM_TabSwitch is the time to switch to the next
// tab and paint it.

#include "LiveGraphModel.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalCurves.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwInterharmonics.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15CwwTimePlot.h"
#include "Vtl15CwwWaveforms.h"

#include <QtCore/QDateTime>
#include <QtCore/QtMath>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace Vtl15;

constexpr double kPollMs = 400.0;
constexpr int kOrders = 51;
constexpr int kWaveformSamples = 3 * 256;
constexpr int kHistorySamples = 750;
const Wire kWires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

QVector<float> spectrum(float fundamental, int tick)
{
    QVector<float> values(kOrders);
    for (int order = 0; order < kOrders; ++order)
        values[order] = order == 0 ? 0.1f : fundamental / float(order * order) + 0.001f * tick;
    return values;
}

QVector<float> sine(float rms, double phase, int tick)
{
    QVector<float> samples(kWaveformSamples);
    for (int i = 0; i < kWaveformSamples; ++i)
        samples[i] = float(rms * M_SQRT2 * std::sin(2 * M_PI * i / 256.0 + phase + tick * 0.01));
    return samples;
}

// The values one poll of every kind brings.
void writeTick(int tick)
{
    Vtl15Cpl& model = live();
    Vtl15CplMeasurementsData& measurements = model.measurements().data();
    for (int measure = 0; measure < Vtl15CplMeasurementsData::kMeasureCount; ++measure) {
        for (int column = 0; column < Vtl15CplMeasurementsData::kPhaseCount; ++column)
            measurements.setValue(measure, column, 230.0f + measure + column + 0.01f * tick);
    }
    int index = 0;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(qint64(tick) * 400, Qt::UTC);
    for (const Wire wire : kWires) {
        const double phase = -2.0 * M_PI / 3.0 * index;
        Vtl15CplHarmonicsData& harmonics = model.harmonics().data(wire);
        harmonics.setVoltageValues(spectrum(230.0f, tick));
        harmonics.setCurrentValues(spectrum(10.0f, tick));
        harmonics.setVoltagePercentOfFundamental(spectrum(100.0f, tick));
        harmonics.setCurrentPercentOfFundamental(spectrum(100.0f, tick));
        Vtl15CplInterharmonicsData& interharmonics = model.interharmonics().data(wire);
        interharmonics.setVoltageValues(spectrum(2.0f, tick));
        interharmonics.setCurrentValues(spectrum(0.2f, tick));
        Vtl15CplWaveformsData& waveforms = model.waveforms().data(wire);
        waveforms.setVoltageSamplingRate(12800.0);
        waveforms.setCurrentSamplingRate(12800.0);
        waveforms.setVoltageSamples(sine(230.0f, phase, tick));
        waveforms.setCurrentSamples(sine(10.0f, phase - 0.5, tick));
        Vtl15CplPhasorData& phasor = model.phasor().data();
        phasor.setValue(Vtl15CplPhasorData::Measure_Voltage, wire, 230.0f + 0.01f * tick);
        phasor.setValue(Vtl15CplPhasorData::Measure_VoltageAngle, wire, float(phase));
        phasor.setValue(Vtl15CplPhasorData::Measure_Current, wire, 10.0f);
        phasor.setValue(Vtl15CplPhasorData::Measure_CurrentAngle, wire, float(phase - 0.5));
        Vtl15CplTimePlotData& history = model.timePlot().data(wire);
        if (history.count() >= kHistorySamples)
            history.clear();
        history.append(Vtl15CplTimePlotSampleSet(230.0f, 10.0f), now);
        ++index;
    }
}

struct Screen
{
    QTabWidget tabs;
    QList<Vtl15Iww*> widgets;

    Screen()
    {
        tabs.resize(760, 660);
        widgets = {new Vtl15CwwWaveforms(), new Vtl15CwwTimePlot(),  new Vtl15CwwMeasurements(),
                   new Vtl15CwwPhasor(),    new Vtl15CwwHarmonics(), new Vtl15CwwInterharmonics()};
        for (Vtl15Iww* widget : widgets)
            tabs.addTab(widget, QString());
        tabs.show();
        // Every tab shown once, so that the lazily built ones have their views.
        for (int tab = 0; tab < tabs.count(); ++tab) {
            tabs.setCurrentIndex(tab);
            QApplication::processEvents();
        }
        for (int tick = 0; tick < kHistorySamples - 1; ++tick)
            writeTick(tick);
    }
};

std::unique_ptr<Screen> gScreen;

Screen& screen()
{
    if (!gScreen) {
        LiveGraphModel::install(&live());
        Vtl15Cpl& model = live();
        model.waveforms().setWires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true);
        model.timePlot().setWires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true);
        model.harmonics().setHarmonicsWires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true);
        model.interharmonics().setWires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true);
        gScreen = std::make_unique<Screen>();
    }
    return *gScreen;
}

void reportBudget(benchmark::State& state, double milliseconds)
{
    if (state.iterations() == 0)
        return;
    state.counters["budget%"] = 100.0 * milliseconds / double(state.iterations()) / kPollMs;
}

void BM_LiveTickAllTabs(benchmark::State& state)
{
    Screen& shown = screen();
    QPixmap canvas(shown.tabs.size());
    int tick = kHistorySamples;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writeTick(tick++);
        for (Vtl15Iww* widget : shown.widgets) {
            widget->updateView();
            widget->render(&canvas);
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    reportBudget(state, total);
}
BENCHMARK(BM_LiveTickAllTabs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ModelsOnlyReference(benchmark::State& state)
{
    screen();
    int tick = kHistorySamples;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writeTick(tick++);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    reportBudget(state, total);
}
BENCHMARK(BM_ModelsOnlyReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TabSwitch(benchmark::State& state)
{
    Screen& shown = screen();
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % shown.tabs.count();
        shown.tabs.setCurrentIndex(tab);
        shown.tabs.currentWidget()->repaint();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gScreen.reset();
    LiveGraphModel::install(nullptr);
    return 0;
}
