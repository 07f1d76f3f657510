// bench-links: vtl_testr35peer vtl_communication_r35 vtl_testfakes vtl_simulator
// One live-mode tick of the measurements tab over a pseudo-terminal: the measurements and the
// time-plot operations of the R35 live handler, each through the USB serial link (login state,
// frame exchange, answer decoding) to an R35 analyzer on the pty's other side: the analyzer
// simulator in BM_LiveTickSimulator, the tests' lighter peer in BM_LiveTick. Both report per tick, with the median and the 99th percentile of the repetitions and their share
// of the 400 ms polling budget (aim: below 10 %). BM_PtyRoundTripReference is the yardstick: the
// same two request/answer frame pairs written and read by a plain loop on the same pty.
// BM_FileDownload reads a 30-block file through the files handler (containers of 3 blocks) in
// bytes per second; BM_PtyRawThroughput moves the same number of bytes over the pty with a plain
// write/read loop, the ceiling it is measured against.

#include "FakeModule.h"
#include "R35TestPeer.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IetR35Processor.h"

#include <QtCore/QCoreApplication>
#include <QtSerialPort/QSerialPort>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Vtl15;

namespace {

constexpr double kPollingBudgetMs = 400.0;
const QString kModule = QStringLiteral("OQT-R35");

class Link final : public Vtl15IctR35SerialUsb
{
public:
    Link()
        : Vtl15IctR35SerialUsb(kModule)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR35SerialUsb::closePrivate;
    using Vtl15IctR35SerialUsb::openPrivate;
    using Vtl15IctR35SerialUsb::openPrivatePost;
};

// The drivers' exchange straight through the link, as the transfer commander's transmit does it.
class Direct final : public Vtl15IetR35Processor
{
public:
    explicit Direct(Link& link)
        : m_link(link)
    {
    }
    Status process(Vtl15ItgR35* telegram) override
    {
        const Status sent = m_link.processTelegram(telegram, true);
        if (sent != Status_Ok)
            return sent;
        return telegram->errorCode() == Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok
            ? Status_Ok
            : Status_OperationError;
    }

private:
    Link& m_link;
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

// The measurements tab's two operations per tick through a link opened at the port.
void liveTicks(benchmark::State& state, const QString& port, int pin)
{
    VtlTest::FakeModule module(kModule, QStringLiteral("R35"));
    Vtl15CagModuleFactory::instance()->installModule(&module);
    Link link;
    if (port.isEmpty() || link.openPrivate(port) != Status_Ok
        || link.openPrivatePost(QVariant(pin)) != Status_Ok) {
        state.SkipWithError("no session");
        Vtl15CagModuleFactory::instance()->removeModule(&module);
        return;
    }
    Direct direct(link);
    Vtl15CclR35 live(&direct);
    live.operationProcessor().setConnectionCheck([] { return true; });
    Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false, false);
    Vtl15CmotTimePlot timePlot(Wire_L1 | Wire_L2 | Wire_L3, true);

    std::vector<double> ticksMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Status a = live.execute(measurements);
        const Status b = live.execute(timePlot);
        const auto end = std::chrono::steady_clock::now();
        if (a != Status_Ok || b != Status_Ok) {
            state.SkipWithError("live operation failed");
            break;
        }
        ticksMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double median = percentile(ticksMs, 0.5);
    const double p99 = percentile(ticksMs, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["p99_budget_pct"] = 100.0 * p99 / kPollingBudgetMs;
    link.closePrivate(true);
    Vtl15CagModuleFactory::instance()->removeModule(&module);
}

void BM_LiveTick(benchmark::State& state)
{
    VtlTest::R35TestPeer peer;
    liveTicks(state, peer.isValid() ? peer.slavePath() : QString(), 123);
}

void BM_LiveTickSimulator(benchmark::State& state)
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    Vtl::SimThread simulator(options);
    liveTicks(state, simulator.start() ? simulator.endpoint() : QString(), 0);
    simulator.stop();
}

// The same frames, answered by the same peer, written and read by a plain loop.
void BM_PtyRoundTripReference(benchmark::State& state)
{
    VtlTest::R35TestPeer peer;
    QSerialPort port;
    port.setPortName(peer.slavePath());
    if (!peer.isValid() || !port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    Vtl15CtmR35Parameters parameters;
    Vtl15CmmR35Parameters request;
    request.prepare(int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    request.setAggregateValues(Vtl15CmmR35AggregateValues());
    parameters.setRecord(request);
    Vtl15CtmR35TimePlot timePlot;
    const QByteArray frames[] = {parameters.request(), timePlot.request()};
    const QByteArray answers[] = {peer.analyzerReply(frames[0]).chunks.value(0),
                                  peer.analyzerReply(frames[1]).chunks.value(0)};
    std::vector<double> ticksMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 2; ++i) {
            port.write(frames[i]);
            port.waitForBytesWritten(1000);
            QByteArray answer;
            while (answer.size() < answers[i].size() && port.waitForReadyRead(1000))
                answer.append(port.readAll());
        }
        const auto end = std::chrono::steady_clock::now();
        ticksMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = percentile(ticksMs, 0.5);
    state.counters["p99_ms"] = percentile(ticksMs, 0.99);
}

constexpr int kDownloadBlocks = 30;
constexpr int kBlockBytes = 4096;

void BM_FileDownload(benchmark::State& state)
{
    VtlTest::R35TestPeer peer;
    VtlTest::FakeModule module(kModule, QStringLiteral("R35"));
    Vtl15CagModuleFactory::instance()->installModule(&module);
    Link link;
    if (!peer.isValid() || link.openPrivate(peer.slavePath()) != Status_Ok) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    peer.setFile(QStringLiteral("/DATA.PQR"), QByteArray(kDownloadBlocks * kBlockBytes, 'd'));
    Direct direct(link);
    Vtl15CmtcR35CapabilitiesSerialUsb capabilities;
    Vtl15CcfR35 files(&direct);
    files.setCapabilities(&capabilities);
    for (auto _ : state) {
        Vtl15CmotFileRead read(QStringLiteral("DATA.PQR"), 0, kDownloadBlocks);
        if (files.execute(read) != Status_Ok
            || read.data().size() != kDownloadBlocks * kBlockBytes) {
            state.SkipWithError("download failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kDownloadBlocks * kBlockBytes);
    link.closePrivate(true);
    Vtl15CagModuleFactory::instance()->removeModule(&module);
}

// The same bytes in one answer to a short request, read by a plain loop.
void BM_PtyRawThroughput(benchmark::State& state)
{
    VtlTest::R35TestPeer peer;
    const QByteArray blob(kDownloadBlocks * kBlockBytes, 'r');
    peer.setHandler([&blob](const QByteArray&) {
        VtlTest::R35TestPeer::Reply reply;
        reply.chunks << blob;
        return reply;
    });
    QSerialPort port;
    port.setPortName(peer.slavePath());
    if (!peer.isValid() || !port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const QByteArray request = Vtl15CtmR35TimePlot().request();
    for (auto _ : state) {
        port.write(request);
        port.waitForBytesWritten(1000);
        qint64 received = 0;
        while (received < blob.size() && port.waitForReadyRead(1000))
            received += port.readAll().size();
        if (received < blob.size()) {
            state.SkipWithError("short read");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * blob.size());
}

} // namespace

BENCHMARK(BM_FileDownload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PtyRawThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveTickSimulator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveTick)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PtyRoundTripReference)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
