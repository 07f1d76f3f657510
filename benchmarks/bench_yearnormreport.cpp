// bench-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation vtl_engines_events vtl_reports_evaluation vtl_norms
// bench-test-env: VTL_BENCH_DAYS=31
// The norm report (EN 50160, low voltage) over a year of 10-minute data of the simulator's card,
// imported as a user's import runs: the evaluation begins here when the report's choice is shown
// (NormReportEvaluation, started as the choice's NormReportAhead starts it), the program's latest
// start: it now begins earlier, when the analysis's recording is opened, and this bench does not
// time the way from the opening to the accept (bench_normreportfromopening does). The goal counter is the wait of a user who accepts
// the choice at once, from that accept to the evaluated data set (wait_at_once_s,
// wait_at_once_over_one_read; the goal is 1.5). Beside it,
// in a run of its own, the wait of a user who reads the choice for kReadingSeconds before
// accepting it (wait_after_reading_s), and the evaluation's own time from its start to its end,
// through the report data loader over the opened archive. All against a plain read of
// the bytes the evaluation reads in the same run: every byte of the
// time index and the rows of each stored file of the columns the evaluation read, and of the
// events' data and index, read once in 1 MiB pieces. A column the evaluation asked for in a
// reader the archive could not make (one the recording does not hold) was not read and is no
// part of the reference. Both are warm: the archive was written in the same run and lies in the
// page cache. Reports both times, their ratio, the bytes of the reference, the table readers the
// evaluation made and the columns it read.
// With VTL_BENCH_DAYS the recording has that many days instead of 365 (the test command's brief
// run takes a month: importing the year takes about a minute).

#include "ArchiveTableReaderSource.h"
#include "BenchNotedReads.h"
#include "BenchRecordedDays.h"
#include "ImportSourceModules.h"
#include "ModelModules.h"
#include "NormData.h"
#include "NormReportEvaluation.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "RecordedPointSource.h"
#include "ReportsDataLoader.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorData.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace Vtl15;
using namespace VtlBench;

// The imported recording of the simulator's card, kept for the run.
struct Recording
{
    QTemporaryDir folder;
    QSharedPointer<Vtl15CeaArchiverTRVAR20> archive;
    Vtl15CmtDateTimeRange range;
    bool ok = false;

    explicit Recording(int days)
        : range(recordingRange(days))
    {
        const QString card = folder.filePath(QStringLiteral("card"));
        const QString path = folder.filePath(QStringLiteral("year.trvar20"));
        if (!Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, identityKey())
            || !Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), identityKey(),
                                                 kFirstDay, days)
            || runImport(card, path, range) != Status_Ok)
            return;
        archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        ok = archive->open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) == Status_Ok;
    }
};

const Recording& recording()
{
    static const Recording year(recordedDays());
    return year;
}

// How long the user reads the report's choice (the norm, a dozen options and the preview of the
// norm's limits) before accepting it.
constexpr double kReadingSeconds = 1.0;

struct ReportRun
{
    Status status = Status_NotSet;
    // From the start of the evaluation to its end.
    double seconds = 0;
    // From the accept after the reading to the evaluation's end.
    double waitSeconds = 0;
    // What its table readers read, how many were asked for and, of seconds, the time spent
    // making them.
    NotedReads noted;
};

Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    QFile file(Norms::builtInNormPath(fileName));
    Norms::NormData norm = Norms::NormData::empty();
    if (file.open(QIODevice::ReadOnly))
        Norms::NormSerializer(norm).read(file.readAll());
    return norm;
}

// One norm report as the report's choice and window run it: the evaluation starts on its worker
// when the choice is shown, the user accepts after reading it for readingSeconds (0: at once)
// and waits for what is left.
ReportRun normReport(const Recording& data, const Norms::NormData& norm, double readingSeconds)
{
    ReportRun run;
    const Vtl15CestGeneralPresentationProvider provider(*data.archive);
    const Vtl15CpsGeneral& general = provider.general();
    QElapsedTimer timer;
    timer.start();
    const Reports::ArchiveTableReaderSource archiveSource(
        data.archive, Vtl15CmgModelCatalogue::instance(),
        QSharedPointer<RamSortingCache>::create());
    Reports::NormReportEvaluation::Inputs inputs;
    inputs.loader = std::make_unique<ReportsDataLoader>(
        data.range, std::make_unique<NotingSource>(archiveSource, run.noted), qQNaN(), qQNaN(),
        Vtl15CestEventsE1TableReaderFactory(*data.archive, {}, general.passivePowerMethod())
            .create(data.range));
    inputs.generatorData.set(QStringLiteral("Point 1"), general.mainsType(), 0, 1, 230, false, true,
                             0.0, 0.0, 50.0, {}, 0, 0.0, 0.0, false, true);
    inputs.norm = norm;
    inputs.options.timeRange = data.range;
    inputs.options.rapidVoltageChanges = true;
    inputs.options.events = true;
    inputs.options.additionalAveraging = general.additionalAveragingTime();
    Reports::NormReportEvaluation evaluation(std::move(inputs));
    evaluation.start();
    // The user reads the choice; the evaluation's end is noted, to the millisecond, as it comes.
    const qint64 readingNs = qint64(readingSeconds * 1e9);
    qint64 endedNs = -1;
    while (timer.nsecsElapsed() < readingNs) {
        if (endedNs >= 0)
            QThread::msleep(1);
        else if (evaluation.wait(1))
            endedNs = timer.nsecsElapsed();
    }
    QElapsedTimer wait;
    wait.start();
    while (!evaluation.wait(1000)) { }
    run.waitSeconds = double(wait.nsecsElapsed()) / 1e9;
    if (endedNs < 0)
        endedNs = timer.nsecsElapsed();
    run.seconds = double(endedNs) / 1e9;
    run.status = evaluation.result();
    return run;
}

void BM_YearNormReport(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const Recording& data = recording();
    if (!data.ok) {
        qInstallMessageHandler(previous);
        state.SkipWithError("recording not imported");
        return;
    }
    const Norms::NormData norm = builtInNorm(QStringLiteral("en50160_lv_default.xml"));
    double reportSeconds = 0;
    double atOnceSeconds = 0;
    double waitSeconds = 0;
    double readSeconds = 0;
    quint64 readBytes = 0;
    ReportRun last;
    for (auto _ : state) {
        // The user who accepts at once: the first evaluation of the run, as the user meets it.
        const ReportRun atOnce = normReport(data, norm, 0);
        atOnceSeconds += atOnce.waitSeconds;
        state.PauseTiming();
        last = normReport(data, norm, kReadingSeconds);
        state.ResumeTiming();
        if (atOnce.status != Status_Ok || last.status != Status_Ok)
            state.SkipWithError("norm report failed");
        reportSeconds += atOnce.seconds;
        waitSeconds += last.waitSeconds;
        state.PauseTiming();
        const double read = oneSequentialRead(
            *data.archive, entriesRead(*data.archive, last.noted.columns), readBytes);
        if (read < 0)
            state.SkipWithError("an entry of the reference not found");
        readSeconds += read;
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    int columns = 0;
    for (const Columns& list : qAsConst(last.noted.columns))
        columns += list.size();
    const double iterations = double(state.iterations());
    state.counters["days"] = double(recordedDays());
    state.counters["report_s"] = reportSeconds / iterations;
    state.counters["one_read_s"] = readSeconds / iterations;
    state.counters["report_over_one_read"] = readSeconds > 0 ? reportSeconds / readSeconds : 0;
    // The goal: a user who accepts at once waits at most 1.5 times the plain read.
    state.counters["wait_at_once_s"] = atOnceSeconds / iterations;
    state.counters["wait_at_once_over_one_read"] =
        readSeconds > 0 ? atOnceSeconds / readSeconds : 0;
    state.counters["reading_s"] = kReadingSeconds;
    state.counters["wait_after_reading_s"] = waitSeconds / iterations;
    state.counters["wait_after_reading_over_one_read"] =
        readSeconds > 0 ? waitSeconds / readSeconds : 0;
    state.counters["table_readers"] = double(last.noted.readers);
    state.counters["reader_open_s"] = last.noted.openSeconds;
    state.counters["columns"] = double(columns);
    state.counters["read_MB"] = double(readBytes) / 1e6;
}

} // namespace

BENCHMARK(BM_YearNormReport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return VtlBench::runRecordedDayBenchmarks(argc, argv, true);
}
