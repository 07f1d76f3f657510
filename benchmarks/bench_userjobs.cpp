// bench-links: vtl_testjourney vtl_simulator
// Two of the user's jobs taken from the main window, as the journey tests take them, against the
// telegram round trips each job needs, measured in the same run on the same link:
// BM_ConnectToStatusWindow runs Connect (the OQT-R35 on its cable chosen, its PIN typed, the
// summary accepted) until the Control window shows its serial number; BM_DownloadToAnalysis runs
// Connect, Analysis, point 1 read and the recorded day imported until the analysis is open. Each
// counts the telegrams the simulated analyzer received during the job ("round_trips") and
// reports the job's time ("job_ms") beside that many round trips of one identification
// telegram sent straight through the model's USB link to the same analyzer ("round_trips_ms",
// from BM_RoundTrip's mean, run first) and the share of the job they take ("link_pct"). The
// download's file reads carry larger answers than the identification, so its link share is a
// floor. BM_FullScan times the scan the wizard starts, alone. The Connect job also reports the part until the wizard closed ("wizard_ms").

#include "ScriptedRunWidgets.h"
#include "SimModels.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IctR35SerialUsb.h"
#include "VtlTest.h"

#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr quint16 kPin = 123;
constexpr int kJobTimeoutMs = 120000;
constexpr int kRoundTripsPerIteration = 20;

VtlTest::JourneyProgram* gProgram = nullptr;
std::unique_ptr<Vtl::SimThread> gSimulator;
QString gSerial;
QString gPort;
// The mean of one identification round trip, from BM_RoundTrip; 0 before it ran.
double gRoundTripMs = 0.0;
int gSavedRecordings = 0;

Vtl15CwsMain* mainWindow()
{
    return Vtl15CagUserInterface::instance()->mainWindow();
}

bool startSimulator()
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = gProgram->portRegistry();
    options.cardFolder = gProgram->home() + QStringLiteral("/analyzer-card");
    options.identityKey = Vtl15::defaultAnalyzerKey();
    options.recordingDays = 1;
    Vtl::SimR35Identity r35;
    r35.model = QStringLiteral("OQT-R35");
    r35.serialNumber = QString::fromLatin1(Vtl::simModel(r35.model).defaultSerialNumber);
    r35.pin = kPin;
    options.analyzers = {r35};
    gSerial = r35.serialNumber;
    gSimulator = std::make_unique<Vtl::SimThread>(options);
    if (!gSimulator->start())
        return false;
    gPort = gSimulator->endpoint();
    return true;
}

// The model's own USB link, opened straight at the analyzer's port.
class Link final : public Vtl15IctR35SerialUsb
{
public:
    Link()
        : Vtl15IctR35SerialUsb(QStringLiteral("OQT-R35"))
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR35SerialUsb::closePrivate;
    using Vtl15IctR35SerialUsb::openPrivate;
};

void reportAgainstLink(benchmark::State& state, double jobMs, int telegrams)
{
    const double linkMs = telegrams * gRoundTripMs;
    state.counters["job_ms"] = jobMs;
    state.counters["round_trips"] = telegrams;
    state.counters["round_trips_ms"] = linkMs;
    state.counters["link_pct"] = jobMs > 0.0 ? 100.0 * linkMs / jobMs : 0.0;
}

bool statusWindowShows(const QString& serial)
{
    return QTest::qWaitFor(
        [&serial] {
            Vtl15CwsStatus* status = Vtl15CagUserInterface::instance()->statusScreen();
            if (!status || !status->isVisible())
                return false;
            for (QLabel* label : status->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().contains(serial))
                    return true;
            }
            return false;
        },
        kJobTimeoutMs);
}

void BM_RoundTrip(benchmark::State& state)
{
    Link link;
    if (gPort.isEmpty() || link.openPrivate(gPort) != Status_Ok) {
        state.SkipWithError("the analyzer's port does not open");
        return;
    }
    Vtl15CtsR35AnalyzerInfo info;
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRoundTripsPerIteration; ++i) {
            if (link.processTelegram(&info, false) != Status_Ok) {
                state.SkipWithError("the analyzer did not answer");
                break;
            }
        }
        const auto end = std::chrono::steady_clock::now();
        totalMs += std::chrono::duration<double, std::milli>(end - start).count();
    }
    link.closePrivate(true);
    if (state.iterations() > 0)
        gRoundTripMs = totalMs / double(state.iterations() * kRoundTripsPerIteration);
    state.counters["round_trip_ms"] = gRoundTripMs;
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConnectToStatusWindow(benchmark::State& state)
{
    VtlTest::MessageAnswers messages;
    double jobMs = 0.0;
    double wizardMs = 0.0;
    int telegrams = 0;
    for (auto _ : state) {
        gSimulator->counter()->reset();
        const auto start = std::chrono::steady_clock::now();
        if (!VtlTest::connectFromMainWindow(gSerial, QString::number(kPin))) {
            state.SkipWithError("the analyzer did not connect");
            break;
        }
        wizardMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        mainWindow()->action(QStringLiteral("actionStartStop"))->trigger();
        if (!statusWindowShows(gSerial)) {
            state.SkipWithError("the Control window did not show the analyzer");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        jobMs += std::chrono::duration<double, std::milli>(end - start).count();
        telegrams += gSimulator->counter()->total();
        state.PauseTiming();
        const bool disconnected = VtlTest::disconnectFromMainWindow();
        state.ResumeTiming();
        if (!disconnected) {
            state.SkipWithError("the analyzer stayed connected");
            break;
        }
    }
    if (state.iterations() > 0) {
        reportAgainstLink(state, jobMs / double(state.iterations()),
                          int(telegrams / state.iterations()));
        // Of the job, the part until the wizard closed over the accepted summary.
        state.counters["wizard_ms"] = wizardMs / double(state.iterations());
    }
}
BENCHMARK(BM_ConnectToStatusWindow)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The full scan the wizard starts, alone: the part of Connect before the user can choose.
void BM_FullScan(benchmark::State& state)
{
    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    if (!commander) {
        state.SkipWithError("no transfer commander");
        return;
    }
    for (auto _ : state)
        commander->scan();
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// Point 1 read into the analysis, as the user does it from the data retrieval page on.
bool readPointIntoAnalysis()
{
    mainWindow()->action(QStringLiteral("actionAnalyze"))->trigger();
    Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
    if (!screen
        || !QTest::qWaitFor(
            [screen] { return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval; },
            kJobTimeoutMs))
        return false;
    auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
    if (!retrieval
        || !QTest::qWaitFor([retrieval] { return retrieval->pointCheckBox(0)->isEnabled(); },
                            kJobTimeoutMs))
        return false;
    if (!retrieval->pointCheckBox(0)->isChecked())
        retrieval->pointCheckBox(0)->click();
    auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
    if (!read || !read->isEnabled())
        return false;
    read->click();
    if (!QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                         kJobTimeoutMs))
        return false;
    Vtl15CwvTimelineSelector* selector = screen->timelineSelector();
    if (!selector
        || !QTest::qWaitFor([selector] { return bool(selector->projection()); }, kJobTimeoutMs))
        return false;
    selector->projection()->selectLine(0);
    selector->slotAccepted();
    return QTest::qWaitFor(
        [screen] {
            // A notice of invalid records would wait for the user's OK.
            auto* notice = screen->findChild<Vtl15CwvImportDatabaseData*>();
            if (notice && notice->isVisible())
                VtlTest::clickButton(notice, "toolButton_ok");
            return screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded();
        },
        kJobTimeoutMs);
}

void BM_DownloadToAnalysis(benchmark::State& state)
{
    VtlTest::MessageAnswers messages;
    VtlTest::FileAnswers files;
    double jobMs = 0.0;
    int telegrams = 0;
    for (auto _ : state) {
        files.choose(gProgram->home() + QStringLiteral("/bench-%1.oqtR35").arg(++gSavedRecordings));
        gSimulator->counter()->reset();
        const auto start = std::chrono::steady_clock::now();
        if (!VtlTest::connectFromMainWindow(gSerial, QString::number(kPin))) {
            state.SkipWithError("the analyzer did not connect");
            break;
        }
        if (!readPointIntoAnalysis()) {
            state.SkipWithError("the recording did not open as an analysis");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        jobMs += std::chrono::duration<double, std::milli>(end - start).count();
        telegrams += gSimulator->counter()->total();
        state.PauseTiming();
        const bool disconnected = VtlTest::disconnectFromMainWindow();
        state.ResumeTiming();
        if (!disconnected) {
            state.SkipWithError("the analyzer stayed connected");
            break;
        }
    }
    if (state.iterations() > 0)
        reportAgainstLink(state, jobMs / double(state.iterations()),
                          int(telegrams / state.iterations()));
}
BENCHMARK(BM_DownloadToAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    VtlTest::prepareEnvironment();
    VtlTest::JourneyProgram program;
    // The program takes only its name; the benchmark's switches stay here.
    int programArgc = 1;
    if (!program.start(programArgc, argv))
        return 1;
    gProgram = &program;
    int status = 1;
    if (startSimulator()) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        status = 0;
    } else {
        qWarning("the simulated analyzer did not start");
    }
    gSimulator.reset();
    program.stop();
    return status;
}
