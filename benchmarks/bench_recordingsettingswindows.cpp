// bench-links: vtl_widgets_screens vtl_models_catalogue
// The advanced recording-settings screen over an OQT-R35's settings, offscreen at 1024 x 720:
// BM_OpenScreenWithEveryPage builds the screen and shows each of its eight windows once, so that
// every settings page is built, loaded and painted; BM_OpenBareWindowReference shows and paints a
// plain window of the same size, the yardstick in the same run (counter "x bare": how many bare
// windows one screen costs). BM_SwitchPages goes to the next window (and each of its tabs) and
// paints it, against BM_SwitchBarePagesReference over plain pages in a stacked widget.

#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IwiRecordingSettingsWindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace Vtl15;

const QSize kScreenSize(1024, 720);
constexpr int kWindowCount = 8;

double gBareOpenMs = 0.0;

double elapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Shows every window of the screen once: the pages of the lazily built windows are made then.
void showEveryWindow(Vtl15CwsRecordingSettings& screen)
{
    for (int index = 0; index < screen.stackedWidget()->count(); ++index) {
        screen.stackedWidget()->setCurrentIndex(index);
        screen.stackedWidget()->currentWidget()->repaint();
    }
}

void BM_OpenBareWindowReference(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QWidget window;
        window.resize(kScreenSize);
        window.show();
        window.repaint();
        total += elapsedMs(start);
    }
    gBareOpenMs = state.iterations() > 0 ? total / double(state.iterations()) : 0.0;
}
BENCHMARK(BM_OpenBareWindowReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenScreenWithEveryPage(benchmark::State& state)
{
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Vtl15CwsRecordingSettings screen;
        screen.resize(kScreenSize);
        screen.show();
        showEveryWindow(screen);
        total += elapsedMs(start);
    }
    if (state.iterations() > 0 && gBareOpenMs > 0.0)
        state.counters["x bare"] = total / double(state.iterations()) / gBareOpenMs;
}
BENCHMARK(BM_OpenScreenWithEveryPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SwitchPages(benchmark::State& state)
{
    Vtl15CwsRecordingSettings screen;
    screen.resize(kScreenSize);
    screen.show();
    showEveryWindow(screen);
    QList<QPair<int, int>> pages;
    for (int index = 0; index < screen.stackedWidget()->count(); ++index) {
        auto* window =
            screen.stackedWidget()->widget(index)->findChild<Vtl15IwiRecordingSettingsWindow*>();
        const int tabs = window && window->tabWidget() ? window->tabWidget()->count() : 1;
        for (int tab = 0; tab < tabs; ++tab)
            pages.append({index, tab});
    }
    int next = 0;
    for (auto _ : state) {
        const QPair<int, int> page = pages.at(next);
        next = (next + 1) % pages.size();
        screen.stackedWidget()->setCurrentIndex(page.first);
        auto* window =
            screen.stackedWidget()->currentWidget()->findChild<Vtl15IwiRecordingSettingsWindow*>();
        if (window && window->tabWidget())
            window->tabWidget()->setCurrentIndex(page.second);
        screen.stackedWidget()->currentWidget()->repaint();
    }
}
BENCHMARK(BM_SwitchPages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SwitchBarePagesReference(benchmark::State& state)
{
    QStackedWidget stack;
    for (int index = 0; index < kWindowCount; ++index)
        stack.addWidget(new QWidget());
    stack.resize(kScreenSize);
    stack.show();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % stack.count();
        stack.setCurrentIndex(next);
        stack.currentWidget()->repaint();
    }
}
BENCHMARK(BM_SwitchBarePagesReference)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!installProgramModels(false))
        return 1;
    Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                   ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                                   .currentMeasurementPoint()
                                   .general();
    general.setAnalyzer(
        Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R35")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
