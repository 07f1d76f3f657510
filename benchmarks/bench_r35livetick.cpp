// bench-links: vtl_communication_r35 vtl_testfakes vtl_simulator
// One live-mode tick of the measurements tab over a pseudo-terminal: the measurements and the
// time-plot operations of the R35 live handler, each through the USB serial link (login state,
// frame exchange, answer decoding) to the simulated R35 analyzer on the pty's other side
// (BM_LiveTick), reported per tick, with the median and the 99th percentile of the repetitions
// and their share of the 400 ms polling budget (aim: below 10 %). BM_PtyRoundTripReference is the
// yardstick: the same two request/answer frame pairs written and read by a plain loop on the same
// pty, to the same simulated analyzer. BM_FileDownload reads a 30-block file of the simulated
// analyzer's card through the files handler (containers of 3 blocks) in bytes per second;
// BM_PtyRawThroughput moves the same number of bytes over a pty with a plain write/read loop and
// no analyzer behind it, the ceiling it is measured against.

#include "FakeModule.h"
#include "SimR35Analyzer.h"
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
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IetR35Processor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSerialPort/QSerialPort>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Vtl15;

namespace {

constexpr double kPollingBudgetMs = 400.0;
const QString kModule = QStringLiteral("OQT-R35");
constexpr quint16 kPin = 123;
constexpr int kWaitMs = 1000;

// One simulated analyzer of the benchmark's model on a pseudo-terminal.
Vtl::SimOptions simulatorOptions()
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    Vtl::SimR35Identity identity;
    identity.pin = kPin;
    options.analyzers = {identity};
    return options;
}

// Writes the frame and reads its whole answer, as long as its size field says; false when the
// answer did not come.
bool exchangeFrame(QSerialPort& port, const QByteArray& frame)
{
    port.write(frame);
    port.waitForBytesWritten(kWaitMs);
    QByteArray answer;
    auto complete = [&answer] {
        return answer.size() >= 2
            && answer.size() >= (int(uchar(answer.at(0))) | (int(uchar(answer.at(1))) << 8));
    };
    while (!complete() && port.waitForReadyRead(kWaitMs))
        answer.append(port.readAll());
    return complete();
}

// The other side of a pseudo-terminal that answers every read with the same bytes, with no
// analyzer behind it: the ceiling of a transfer over a pty.
class BlobTerminal final
{
public:
    explicit BlobTerminal(const QByteArray& blob)
        : m_blob(blob)
        , m_master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        m_thread = std::thread([this] { run(); });
    }
    ~BlobTerminal()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    BlobTerminal(const BlobTerminal&) = delete;
    BlobTerminal& operator=(const BlobTerminal&) = delete;
    QString path() const { return m_path; }

private:
    void run()
    {
        constexpr int kPollMs = 10;
        char bytes[4096];
        while (!m_stop.load()) {
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, kPollMs) <= 0)
                continue;
            // Before the port opens, the master only reports the hang-up.
            if (!(fd.revents & POLLIN) || ::read(m_master, bytes, sizeof bytes) <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
                continue;
            }
            int offset = 0;
            while (offset < m_blob.size() && !m_stop.load()) {
                const ssize_t written =
                    ::write(m_master, m_blob.constData() + offset, size_t(m_blob.size() - offset));
                if (written > 0)
                    offset += int(written);
                else if (written < 0 && errno != EAGAIN && errno != EINTR)
                    break;
            }
        }
    }

    const QByteArray m_blob;
    int m_master = -1;
    QString m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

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
    Vtl::SimThread simulator(simulatorOptions());
    liveTicks(state, simulator.start() ? simulator.endpoint() : QString(), kPin);
    simulator.stop();
}

// The same frames, answered by the same simulated analyzer after a login, written and read by a
// plain loop.
void BM_PtyRoundTripReference(benchmark::State& state)
{
    Vtl::SimThread simulator(simulatorOptions());
    QSerialPort port;
    if (simulator.start())
        port.setPortName(simulator.endpoint());
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(kPin));
    if (port.portName().isEmpty() || !port.open(QIODevice::ReadWrite)
        || !exchangeFrame(port, login.request())) {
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
    std::vector<double> ticksMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const QByteArray& frame : frames) {
            if (!exchangeFrame(port, frame)) {
                state.SkipWithError("no answer");
                break;
            }
        }
        const auto end = std::chrono::steady_clock::now();
        ticksMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = percentile(ticksMs, 0.5);
    state.counters["p99_ms"] = percentile(ticksMs, 0.99);
    simulator.stop();
}

constexpr int kDownloadBlocks = 30;
constexpr int kBlockBytes = 4096;

void BM_FileDownload(benchmark::State& state)
{
    QTemporaryDir card;
    QFile file(card.filePath(QStringLiteral("DATA.PQR")));
    const QByteArray bytes(kDownloadBlocks * kBlockBytes, 'd');
    Vtl::SimThread simulator(simulatorOptions());
    if (!card.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !simulator.start()) {
        state.SkipWithError("no card");
        return;
    }
    file.close();
    simulator.analyzer()->setCardFolder(card.path());
    VtlTest::FakeModule module(kModule, QStringLiteral("R35"));
    Vtl15CagModuleFactory::instance()->installModule(&module);
    Link link;
    if (link.openPrivate(simulator.endpoint()) != Status_Ok
        || link.openPrivatePost(QVariant(kPin)) != Status_Ok) {
        state.SkipWithError("no session");
        Vtl15CagModuleFactory::instance()->removeModule(&module);
        return;
    }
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
    simulator.stop();
}

// The same bytes in one answer to a short request, read by a plain loop.
void BM_PtyRawThroughput(benchmark::State& state)
{
    const QByteArray blob(kDownloadBlocks * kBlockBytes, 'r');
    BlobTerminal terminal(blob);
    QSerialPort port;
    port.setPortName(terminal.path());
    if (terminal.path().isEmpty() || !port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const QByteArray request = Vtl15CtmR35TimePlot().request();
    for (auto _ : state) {
        port.write(request);
        port.waitForBytesWritten(kWaitMs);
        qint64 received = 0;
        while (received < blob.size() && port.waitForReadyRead(kWaitMs))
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
