// bench-links: vtl_agents_application vtl_testhttp
// Start-up time of the program to its shown main window on the offscreen platform (a first
// instance with a temporary home, ended with SIGTERM once the window is up), against a bare
// QApplication start of this same program as the reference. Both report starts/s. The program
// runs once with no update server (a loopback port nobody listens on) and once with one that takes
// the connection and never answers: the update checks run on a worker, so both take the same time.

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>

#include "TestHttpServer.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStartTimeoutMs = 30000;
const char kBareSwitch[] = "--bare-application";
const char kReadyLine[] = "ready";

QString gSelf;

// Starts the process and waits for the line on its error output. The waits watch that channel:
// on the standard output they would sleep their whole slice however early the line came.
bool startUntil(QProcess& process, const QString& program, const QStringList& arguments,
                const QByteArray& line, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);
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

QProcessEnvironment environmentFor(const QTemporaryDir& home,
                                   const QString& updateServer = noServerUrl())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("vtl.agents.application.debug=true"));
    environment.insert(QStringLiteral("VTL_UPDATE_SERVER"), updateServer);
    return environment;
}

void runToMainWindow(benchmark::State& state, const QString& updateServer)
{
    QTemporaryDir home;
    const QString program = QFileInfo(gSelf).absolutePath() + "/../sources/vantrel/vantrel";
    for (auto _ : state) {
        QProcess process;
        if (!startUntil(process, program, {}, "main window shown",
                        environmentFor(home, updateServer))) {
            state.SkipWithError("the program did not show its main window");
            break;
        }
        state.PauseTiming();
        ::kill(pid_t(process.processId()), SIGTERM);
        process.waitForFinished(kStartTimeoutMs);
        state.ResumeTiming();
    }
    state.counters["starts/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ProgramToMainWindow(benchmark::State& state)
{
    runToMainWindow(state, noServerUrl());
}
BENCHMARK(BM_ProgramToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ProgramToMainWindowSilentUpdateServer(benchmark::State& state)
{
    VtlTest::TestHttpServer server;
    if (!server.start()) {
        state.SkipWithError("no loopback port for the update server");
        return;
    }
    server.setSilent(true);
    runToMainWindow(state, server.rootUrl().toString());
}
BENCHMARK(BM_ProgramToMainWindowSilentUpdateServer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

void BM_BareApplication(benchmark::State& state)
{
    QTemporaryDir home;
    for (auto _ : state) {
        QProcess process;
        if (!startUntil(process, gSelf, {QString::fromLatin1(kBareSwitch)}, kReadyLine,
                        environmentFor(home))) {
            state.SkipWithError("the bare application did not start");
            break;
        }
        state.PauseTiming();
        process.waitForFinished(kStartTimeoutMs);
        state.ResumeTiming();
    }
    state.counters["starts/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareApplication)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kBareSwitch) == 0) {
        QApplication application(argc, argv);
        std::fprintf(stderr, "%s\n", kReadyLine);
        return 0;
    }
    QCoreApplication application(argc, argv);
    gSelf = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
