// bench-links: vtl_testr26link vtl_communication_r26 vtl_testfakes vtl_simulator
// One live-mode tick of each tab of an R26 analyzer over a pseudo-terminal: the R26 live
// handler's operations of the tab (the time-plot and measurements tabs queue both the time-plot
// and the measurements operation) through a plain serial exchange to the simulated R26 analyzer
// on the pty's other side, logged in with its PIN, with request building, answer decoding and the
// cluster copies. Each
// reports, per tick, the median and the 99th percentile of the repetitions and the 99th
// percentile's share of the 400 ms polling budget (aim: below 10 %). BM_R26PtyRoundTripReference
// is the yardstick, in the same run: the measurements tab's two request/answer frame pairs
// written and read by a plain loop on the same kind of pty.

#include "FakeModule.h"
#include "R26TestLink.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CclR26.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace Vtl15;

namespace {

constexpr double kPollingBudgetMs = 400.0;
const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 7;
// How long the reference loop waits for more bytes of an answer it measures.
constexpr int kAnswerGapMs = 200;

enum Tab {
    Tab_Waveforms,
    Tab_Timeplot,
    Tab_Measurements,
    Tab_Phasor,
    Tab_Harmonics,
    Tab_AnalyzerStatus
};

double percentile(const std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t index = size_t(fraction * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

void report(benchmark::State& state, const std::vector<double>& ticksMs)
{
    const double p99 = percentile(ticksMs, 0.99);
    state.counters["median_ms"] = percentile(ticksMs, 0.5);
    state.counters["p99_ms"] = p99;
    state.counters["p99_budget_pct"] = 100.0 * p99 / kPollingBudgetMs;
}

// One simulated R26 analyzer of the benchmark's model on a pseudo-terminal.
Vtl::SimOptions simulatorOptions(const QTemporaryDir& ports)
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = ports.filePath(QStringLiteral("ports"));
    Vtl::SimR35Identity identity;
    identity.model = kModule;
    identity.serialNumber = QStringLiteral("260123");
    identity.pin = kPin;
    options.analyzers = {identity};
    return options;
}

// The login with the analyzer's PIN, which opens its live telegrams.
void setLoginPin(Vtl15CtcR26ConnectionBegin& login)
{
    Vtl15CmsR26Pin pin;
    pin.setCode(kPin);
    login.setPin(pin);
}

// Writes the frame and reads its answer until the line stays quiet; the answer's byte count, or
// -1 when nothing came.
int measuredAnswer(int fd, const QByteArray& frame)
{
    if (::write(fd, frame.constData(), size_t(frame.size())) != frame.size())
        return -1;
    int received = 0;
    char bytes[4096];
    pollfd poller{fd, POLLIN, 0};
    while (::poll(&poller, 1, kAnswerGapMs) > 0) {
        const ssize_t count = ::read(fd, bytes, sizeof bytes);
        if (count <= 0)
            break;
        received += int(count);
    }
    return received > 0 ? received : -1;
}

// The operations one tick of the tab queues.
std::vector<std::unique_ptr<Vtl15Imo>> tickOf(Tab tab)
{
    std::vector<std::unique_ptr<Vtl15Imo>> operations;
    const Wires all = Wire_L1 | Wire_L2 | Wire_L3 | Wire_N;
    switch (tab) {
    case Tab_Waveforms:
        operations.push_back(
            std::make_unique<Vtl15CmotWaveforms>(Wire_L1 | Wire_L2 | Wire_L3, true, 3));
        break;
    case Tab_Timeplot:
    case Tab_Measurements:
        operations.push_back(std::make_unique<Vtl15CmotTimePlot>(all, true));
        operations.push_back(std::make_unique<Vtl15CmotMeasurements>(all, true, false, false));
        break;
    case Tab_Phasor: operations.push_back(std::make_unique<Vtl15CmotPhasor>(all, true)); break;
    case Tab_Harmonics:
        operations.push_back(std::make_unique<Vtl15CmotHarmonics>(Wire_L1, 0));
        break;
    case Tab_AnalyzerStatus:
        operations.push_back(std::make_unique<Vtl15CmotAnalyzerStatus>());
        break;
    }
    return operations;
}

void BM_R26LiveTick(benchmark::State& state)
{
    QTemporaryDir ports;
    Vtl::SimThread simulator(simulatorOptions(ports));
    VtlTest::R26TestLink link(ports.isValid() && simulator.start() ? simulator.endpoint()
                                                                   : QString());
    Vtl15CtcR26ConnectionBegin login;
    setLoginPin(login);
    if (!link.isOpen() || link.process(&login) != Status_Ok) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    VtlTest::FakeModule module(kModule, QStringLiteral("R26"));
    Vtl15CagModuleFactory::instance()->installModule(&module);
    Vtl15CclR26 live(&link);
    live.operationProcessor().setConnectionCheck([] { return true; });
    live.operationProcessor().setModuleSource([] { return kModule; });
    const std::vector<std::unique_ptr<Vtl15Imo>> operations = tickOf(Tab(state.range(0)));

    std::vector<double> ticksMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (const auto& operation : operations)
            ok = live.execute(*operation) == Status_Ok && ok;
        const auto end = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("live operation failed");
            break;
        }
        ticksMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    report(state, ticksMs);
    Vtl15CagModuleFactory::instance()->removeModule(&module);
    simulator.stop();
}

// The measurements tab's frames, answered by the same simulated analyzer, written and read by a
// plain loop.
void BM_R26PtyRoundTripReference(benchmark::State& state)
{
    QTemporaryDir ports;
    Vtl::SimThread simulator(simulatorOptions(ports));
    const int fd = ports.isValid() && simulator.start()
        ? ::open(simulator.endpoint().toLocal8Bit().constData(), O_RDWR | O_NOCTTY)
        : -1;
    if (fd < 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    termios raw{};
    tcgetattr(fd, &raw);
    cfmakeraw(&raw);
    tcsetattr(fd, TCSANOW, &raw);

    Vtl15CmmR26BaseParameters shared;
    shared.setFrameType(Vtl15CmmR26BaseParameters::kFrameShared);
    Vtl15CtmR26BaseParametersGet timePlot;
    timePlot.setBaseParameters(shared);
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    Vtl15CmmR26LiveModeHarmonicsPhase values;
    values.setPhase(phase);
    Vtl15CtmR26LiveGet measurements;
    measurements.setLiveValues(values);
    const QByteArray frames[] = {timePlot.request(), measurements.request()};
    // The answers' sizes, measured once after the login.
    Vtl15CtcR26ConnectionBegin login;
    setLoginPin(login);
    const bool loggedIn = measuredAnswer(fd, login.request()) > 0;
    const int answers[] = {loggedIn ? measuredAnswer(fd, frames[0]) : -1,
                           loggedIn ? measuredAnswer(fd, frames[1]) : -1};
    if (answers[0] < 0 || answers[1] < 0) {
        state.SkipWithError("no answer");
        ::close(fd);
        return;
    }

    std::vector<double> ticksMs;
    char bytes[4096];
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int i = 0; i < 2 && ok; ++i) {
            ok = ::write(fd, frames[i].constData(), size_t(frames[i].size())) == frames[i].size();
            int received = 0;
            while (ok && received < answers[i]) {
                pollfd poller{fd, POLLIN, 0};
                ok = ::poll(&poller, 1, 1000) > 0;
                const ssize_t count = ok ? ::read(fd, bytes, sizeof bytes) : 0;
                received += int(count > 0 ? count : 0);
            }
        }
        const auto end = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("no answer");
            break;
        }
        ticksMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    report(state, ticksMs);
    ::close(fd);
    simulator.stop();
}

} // namespace

BENCHMARK(BM_R26LiveTick)
    ->ArgName("tab")
    ->DenseRange(Tab_Waveforms, Tab_AnalyzerStatus)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_R26PtyRoundTripReference)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
