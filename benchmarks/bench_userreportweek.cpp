// bench-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation vtl_models_analysis vtl_reports_user
// bench-test-env: VTL_BENCH_DAYS=1
// The user report of a week of 10-minute rows of every quantity the simulator's card records
// (imported as a user's import runs), in the HTML form the measurements preview gives it, saved
// as the report window saves it: as HTML (the reference) and as PDF (A4, 150 dpi) in the same run,
// from the same table reader over the same rows, each writer reading every cell once and writing
// its file through the same kind of save file into the same folder (both warm: the archive is
// opened and read once before either is timed). Reports each time, the PDF's time against the
// HTML's, the PDF's pages and both files' bytes. With VTL_BENCH_DAYS the recording has that many
// days instead of 7.

#include "AggregateTableReaders.h"
#include "BenchImportedCard.h"
#include "HtmlReportGenerator.h"
#include "PdfReportGenerator.h"
#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmaAggregatedDataHtml.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Vtl15;
using namespace VtlBench;
using Columns = QVector<Vtl15CmgValueTypeWithUnit>;

constexpr int kWeekDays = 7;
constexpr int kPointStandard = 1;
constexpr int kReportResolutionDpi = 150;
constexpr quint64 kRowPeriodNs = 600ull * 1000000000;

int weekDays()
{
    bool ok = false;
    const int days = qEnvironmentVariableIntValue("VTL_BENCH_DAYS", &ok);
    return ok && days > 0 ? days : kWeekDays;
}

// The imported recording and every quantity of its 10-minute rows, kept for the run.
struct Recording
{
    QTemporaryDir folder;
    QSharedPointer<Vtl15CeaArchiverTRVAR20> archive;
    Vtl15CmtDateTimeRange range;
    Columns columns;
    bool ok = false;

    explicit Recording(int days)
        : range(recordingRange(days))
    {
        archive = importedCardArchive(folder, QStringLiteral("week.trvar20"), days, range);
        if (!archive)
            return;
        const Vtl15CestSchemaProvider provider(*archive, kPointStandard);
        if (!provider.a1Schema())
            return;
        // Every recorded quantity of the 10-minute rows the measurements preview shows.
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            if (isTenMinuteQuantity(file))
                columns.append(Vtl15CmgValueTypeWithUnit(file.column.valueType(),
                                                         Averaging(file.column.averaging()), 0));
        }
        ok = !columns.isEmpty();
    }
};

const Recording& recording()
{
    static const Recording week(weekDays());
    return week;
}

// The HTML form of the table the report window is given: the reader over the whole recording
// from one row period before its first row, the time flags shown, no extra columns.
std::shared_ptr<Vtl15CmaAggregatedDataHtml> htmlTable(const Recording& data)
{
    const Vtl15CestSchemaProvider provider(*data.archive, kPointStandard);
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    const Vtl15SmstAveragingChoice choice(Averaging_10min, false);
    const Vtl15CmtDateTimeRange range(
        Vtl15CmtDateTime(data.range.begin().nanoseconds() - kRowPeriodNs), data.range.end());
    std::shared_ptr<Vtl15IestTableReader> reader(
        createTableReader(*data.archive, provider, choice, files.files(), data.columns, range,
                          qQNaN(), qQNaN(), QSharedPointer<RamSortingCache>()));
    if (!reader)
        return nullptr;
    return std::make_shared<Vtl15CmaAggregatedDataHtml>(reader, nullptr, 0, true, 0, 0, 0, 0, 0,
                                                        false, true, kPointStandard);
}

Reports::ReportsDataUser reportUser()
{
    return Reports::ReportsDataUser(QStringLiteral("Point 1"), QStringLiteral("OQT-R69P"),
                                    QStringLiteral("1.0"), QStringLiteral("WA0000"));
}

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Latin-1 text stops at the first zero byte: the binary streams' zeros become blanks.
    return QString::fromLatin1(file.readAll().replace('\0', ' '))
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

// The table of the imported week, or null with the benchmark told why.
std::shared_ptr<Vtl15CmaAggregatedDataHtml> weekTable(benchmark::State& state)
{
    const Recording& data = recording();
    if (!data.ok) {
        state.SkipWithError("the week could not be imported");
        return nullptr;
    }
    auto table = htmlTable(data);
    if (!table)
        state.SkipWithError("no table reader");
    return table;
}

double g_htmlSeconds = 0;

void BM_WeekUserReportHtml(benchmark::State& state)
{
    const auto table = weekTable(state);
    if (!table)
        return;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("week.html"));
    // Warm: the rows read once before the writers are timed.
    Reports::HtmlReportGenerator warm(table, reportUser(), Reports::ReportAdditionalData(),
                                      QLocale::c());
    benchmark::DoNotOptimize(warm.html(Reports::ReportAdditionalData()).size());
    double seconds = 0;
    for (auto _ : state) {
        Reports::HtmlReportGenerator generator(table, reportUser(), Reports::ReportAdditionalData(),
                                               QLocale::c());
        QElapsedTimer timer;
        timer.start();
        if (!generator.writeHtml(path, generator.additionalData())) {
            state.SkipWithError("the HTML was not written");
            return;
        }
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    g_htmlSeconds = seconds / double(state.iterations());
    state.counters["rows"] = table->rowCount();
    state.counters["columns"] = table->columnCount(1);
    state.counters["html_s"] = g_htmlSeconds;
    state.counters["html_bytes"] = double(QFileInfo(path).size());
}

void BM_WeekUserReportPdf(benchmark::State& state)
{
    const auto table = weekTable(state);
    if (!table)
        return;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("week.pdf"));
    double seconds = 0;
    for (auto _ : state) {
        // The printer the report window's PDF save makes.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(kReportResolutionDpi);
        printer.setOutputFileName(path);
        Reports::PdfReportGenerator generator(table, reportUser(), Reports::ReportAdditionalData(),
                                              QLocale::c());
        QElapsedTimer timer;
        timer.start();
        if (!generator.print(printer, QString(), folder.path(), generator.additionalData())) {
            state.SkipWithError("the PDF was not printed");
            return;
        }
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    const double pdfSeconds = seconds / double(state.iterations());
    state.counters["rows"] = table->rowCount();
    state.counters["pdf_s"] = pdfSeconds;
    state.counters["pdf_pages"] = pdfPages(path);
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
    if (g_htmlSeconds > 0)
        state.counters["pdf_per_html"] = pdfSeconds / g_htmlSeconds;
}

} // namespace

BENCHMARK(BM_WeekUserReportHtml)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeekUserReportPdf)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The PDF writer needs fonts: a GUI application, on the offscreen platform unless told.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return VtlBench::runRecordedDayBenchmarks<QGuiApplication>(argc, argv, true);
}
