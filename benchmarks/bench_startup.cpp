// bench-links: vtl_agents_application vtl_testhttp
// Start-up time of the program to its painted main window on the offscreen platform, against a
// minimal Qt Widgets program (bench_startup_reference, built beside this benchmark with the same
// flags) that shows an empty QMainWindow and returns at its first paint. Both are fresh processes
// started the same way, with the same environment and temporary home, and both are timed up to
// the line each writes on its error output at the main window's first paint (the program writes
// it when VTL_STARTUP_PROBE is set); the program is then ended with SIGTERM outside the timing.
// Each reports the median of its starts. The program's runs also give it as a multiple of the
// median of the minimal program's starts made between its own, outside the timing ("x minimal":
// both meet the same load of a shared machine), and of the minimal program's own run before
// ("x minimal run"), so the reference runs first. The program runs once with
// no update server (a loopback port nobody listens on) and once with one that takes the
// connection and never answers: the update checks run on a worker, so both take the same time.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>

#include "TestHttpServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kStarts = 15;
const char kProgramPaintedLine[] = "vantrel: the main window is painted";
const char kReferencePaintedLine[] = "main window painted";

QString gFolder;
// A start that failed ends the benchmark with a failure status, so that its test run shows it.
bool gFailed = false;
// The minimal program's median start, once its benchmark has run.
std::optional<double> gReferenceMedianMs;

// Starts the process and waits for the line on its error output. The waits watch that channel:
// on the standard output they would sleep their whole slice however early the line came.
bool startUntil(QProcess& process, const QString& program, const QByteArray& line,
                const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(program, QStringList());
    if (!process.waitForStarted(kStartTimeoutMs))
        return false;
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains(line) && timer.elapsed() < kStartTimeoutMs) {
        process.waitForReadyRead(100);
        output += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning)
            return output.contains(line);
    }
    return output.contains(line);
}

// A loopback URL where nobody listens: the port was free a moment ago.
QString noServerUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

// The same for both programs: the minimal one reads none of it, but starts in the same world.
QProcessEnvironment environmentFor(const QTemporaryDir& home, const QString& updateServer)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VTL_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VTL_UPDATE_SERVER"), updateServer);
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    return environment;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One start up to the painted line, in milliseconds; what follows it (the program's end) is
// outside the benchmark's timing when state is given. Nothing when the start failed.
std::optional<double> timeStart(const QString& program, const QByteArray& line,
                                const QProcessEnvironment& environment, bool terminate,
                                benchmark::State* state = nullptr)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    const bool painted = startUntil(process, program, line, environment);
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    if (state)
        state->PauseTiming();
    if (terminate && process.state() != QProcess::NotRunning)
        ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(kStartTimeoutMs);
    if (state)
        state->ResumeTiming();
    return painted ? std::optional<double>(elapsedMs) : std::nullopt;
}

// Times each start; before each, outside the timing, the minimal program starts once when
// referenceStartsMs is given and its time goes there. Returns the median start in milliseconds,
// or nothing when a start failed.
std::optional<double> runStarts(benchmark::State& state, const QString& program,
                                const QByteArray& line, const QString& updateServer, bool terminate,
                                std::vector<double>* referenceStartsMs = nullptr)
{
    QTemporaryDir home;
    const QProcessEnvironment environment = environmentFor(home, updateServer);
    std::vector<double> startsMs;
    for (auto _ : state) {
        if (referenceStartsMs) {
            state.PauseTiming();
            const std::optional<double> reference = timeStart(
                gFolder + "/bench_startup_reference", kReferencePaintedLine, environment, false);
            state.ResumeTiming();
            if (reference)
                referenceStartsMs->push_back(*reference);
        }
        const std::optional<double> elapsedMs =
            timeStart(program, line, environment, terminate, &state);
        if (!elapsedMs) {
            state.SkipWithError("the program did not paint its main window");
            gFailed = true;
            return std::nullopt;
        }
        startsMs.push_back(*elapsedMs);
    }
    const double result = median(startsMs);
    state.counters["median ms"] = result;
    return result;
}

void BM_MinimalMainWindow(benchmark::State& state)
{
    gReferenceMedianMs = runStarts(state, gFolder + "/bench_startup_reference",
                                   kReferencePaintedLine, noServerUrl(), false);
}
BENCHMARK(BM_MinimalMainWindow)->Unit(benchmark::kMillisecond)->Iterations(kStarts)->UseRealTime();

// "x minimal" is against the minimal program's starts interleaved with the program's, so that
// both meet the same load of a shared machine; "x minimal run" against the minimal program's own
// benchmark before.
void runProgram(benchmark::State& state, const QString& updateServer)
{
    std::vector<double> referenceStartsMs;
    const std::optional<double> result =
        runStarts(state, gFolder + "/../sources/vantrel/vantrel", kProgramPaintedLine, updateServer,
                  true, &referenceStartsMs);
    if (result && !referenceStartsMs.empty() && median(referenceStartsMs) > 0)
        state.counters["x minimal"] = *result / median(referenceStartsMs);
    if (result && gReferenceMedianMs && *gReferenceMedianMs > 0)
        state.counters["x minimal run"] = *result / *gReferenceMedianMs;
}

void BM_ProgramToMainWindow(benchmark::State& state)
{
    runProgram(state, noServerUrl());
}
BENCHMARK(BM_ProgramToMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStarts)
    ->UseRealTime();

void BM_ProgramToMainWindowSilentUpdateServer(benchmark::State& state)
{
    VtlTest::TestHttpServer server;
    if (!server.start()) {
        state.SkipWithError("no loopback port for the update server");
        gFailed = true;
        return;
    }
    server.setSilent(true);
    runProgram(state, server.rootUrl().toString());
}
BENCHMARK(BM_ProgramToMainWindowSilentUpdateServer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStarts)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    gFolder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return gFailed ? 1 : 0;
}
