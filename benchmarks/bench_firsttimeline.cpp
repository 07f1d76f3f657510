// bench-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation vtl_models_plots vtl_engines_graphs
// bench-test-env: VTL_BENCH_DAYS=31
// The first time plot of a year of 10-minute rows of every quantity the simulator's card records
// (but the TDD and the THD calculated from its currents, whose values follow the reference
// currents the plot is asked with), over the whole recording, right after the import's end, as a
// user meets it: the import ran as a user's import runs (through the importer thread, with the
// watch of its rows and the step the program installs, which make the overview of the point's
// whole table from its rows as the import writes them and hold it for the user's cache folder
// before the import ends), then, at once, the measurements
// preview opens the plot: the table reader of the columns, the plot thread's aggregated plot data
// over the overviews of the user's cache folder (the plot's own, of which there is none yet, and
// the table's the import made), and the first screen: the time plot's graph built over the plot
// data as the preview builds it (one plot model per series, asked for its bounds) and painted
// once into an image whose plot area is 1,000 pixels wide (scales, grid and every series' line
// of the whole range), as the screen shows it first (the paint alone reported apart as
// first_paint_ms); the image stands for the analysis window's backing store, made and painted
// before the plot opens. The plot takes its series from the table's overview and keeps no overview of
// its own, so every iteration is such a first opening; an iteration whose plot data read a row
// fails (a first screen finer than the overview's finest groups, of a recording of a few weeks,
// draws rows). The analysis window starts the graph engine's painting threads as it opens, after
// the import and before the archive is bound, and paints a time plot's scales out of sight there
// (ScaleWarmUp, reported apart as scale_warm_up_ms). The font system is loaded before the import, as the program's windows have
// loaded it by then. The point's settings
// and schema are read once, right after the import, when the archive is bound and before the
// user picks the columns, as the preview reads them (reported apart as schema_ms); the schema's
// columns are taken at every plot, as the preview takes them. The import's wall time is
// reported as import_ms, and what making the overviews by reading the tables back from the
// archive takes alone as overview_making_alone_ms (the making without the rows' watch, run once
// more into a folder of its own after the plots, the writing of their files included: what the
// import spared itself by watching its rows). Against the first plot, in the same run: one
// sequential read of the time indexes of
// those columns' rows (every key walked; the goal is at most twice its time), the same with every
// byte of the rows' data entries read as well, and the table reader's own walk of the columns
// (every value read). All of them are warm: the archive and the overview were written in the
// same run and stay in the page cache. Each is timed once per iteration, beside the others. The
// goal counter first_over_index_read is of the first opening, the one right after the import,
// against the median of the index reads; the other figures are the medians of the iterations
// (three), and their ratios are of the medians. Reports the times, their ratios, and where the
// first plot's time went: in the medians and, as first_opening_*, in the first opening (reader,
// plot data, graph, paint).
// Then zooms into a day and into a week in the middle of the recording, each painted as the graph
// paints (per series the bounds, then the samples of the visible range): the rows of the plot data
// read against the rows of the visible range, per series.
// With VTL_BENCH_DAYS the recording has that many days instead of 365; with VTL_BENCH_SCREEN the
// first screen's picture is saved to that PNG file, to compare a change of the painting by its
// pixels.

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "BenchImportedCard.h"
#include "CebBirchReader.h"
#include "ImportSourceModules.h"
#include "ImportedArchiveOverviews.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "ScaleWarmUp.h"
#include "StripPainting.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestDateTimePlotThread.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QElapsedTimer>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Vtl15;
using namespace VtlBench;
using Columns = QVector<Vtl15CmgValueTypeWithUnit>;

// The standard point's schema, as the measurements preview reads it.
constexpr int kPointStandard = 1;
constexpr unsigned kScreenPixels = 1000;
constexpr int kScreenHeight = 500;
constexpr quint64 kDayNs = 24ull * 3600 * 1000000000;

// The imported recording of the simulator's card and the columns of its 10-minute rows, kept for
// the run.
struct Recording
{
    QTemporaryDir folder;
    QSharedPointer<Vtl15CeaArchiverTRVAR20> archive;
    Vtl15CmtDateTimeRange range;
    Columns columns;
    // The time indexes the columns' rows are kept in, and the data entries beside them.
    QStringList indexes;
    QStringList entries;
    // The point's settings and schema, read once as the preview reads them when the archive is
    // bound, and the time that took.
    std::unique_ptr<Vtl15CestSchemaProvider> schema;
    double schemaSeconds = 0;
    // What painting the scales out of sight took at the window's opening.
    double scaleWarmUpSeconds = 0;
    // The import's wall time, to its end.
    double importSeconds = 0;
    // The reader's averaging choice for the columns, as the preview makes it.
    Vtl15SmstAveragingChoice choice;
    bool ok = false;

    explicit Recording(int days)
        : range(recordingRange(days))
    {
        // The program's windows have drawn their texts before the user imports and plots: the
        // font system is loaded by then, not at the first plot.
        {
            QImage window(200, 40, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&window);
            painter.drawText(window.rect(), QStringLiteral("Get recorded data"));
        }
        archive = importedCardArchive(folder, QStringLiteral("year.trvar20"), days, range,
                                      &importSeconds);
        if (!archive)
            return;
        // The analysis window opens on the imported recording, starts the graph engine's
        // painting threads and paints a time plot's scales out of sight, before it binds the
        // archive.
        StripPainting::warmUp();
        QElapsedTimer timer;
        timer.start();
        ScaleWarmUp::run();
        scaleWarmUpSeconds = double(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        schema = std::make_unique<Vtl15CestSchemaProvider>(*archive, kPointStandard);
        schemaSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (!schema->a1Schema())
            return;
        // Every recorded quantity of the 10-minute rows a user can plot.
        const Vtl15CmstA1Files files(schema->a1Schema()->columns());
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const quint8 measure = quint8(file.column.valueType().measureType());
            if (!isTenMinuteQuantity(file) || measure == MTTDD
                || measure == quint8(MTCurrentTHDCalculated))
                continue;
            // In the units the preview shows them in when it opens.
            const Vtl15SmstColumnDescription& column = file.column;
            const Vtl15CmgValueTypeWithUnit shown(
                column.valueType(), Averaging(column.averaging()),
                Vtl15CestMeasurementsColumns::shownUnit(column.valueType(), 0, false));
            if (columns.contains(shown))
                continue;
            columns.append(shown);
            const QString index = a1EndIndexEntryName(column.a1Kind(), file.rowAveraging);
            if (!indexes.contains(index)) {
                indexes.append(index);
                entries.append(a1DataEntryName(column.a1Kind(), file.rowAveraging));
            }
        }
        choice = columnAveraging(*schema, columns, ColumnAveraging(Averaging_10min, false));
        ok = !columns.isEmpty();
    }
};

const Recording& recording()
{
    static const Recording year(recordedDays());
    return year;
}

// The range the preview plots for the whole recording: from one row period before its first row.
Vtl15CmtDateTimeRange plottedRange(const Recording& data)
{
    const quint64 period = 600ull * 1000000000;
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(data.range.begin().nanoseconds() - period),
                                 data.range.end());
}

// The reader the preview makes: over the point's settings and schema, read once, and the
// schema's columns taken for the plot.
std::shared_ptr<Vtl15IestTableReader> tableReader(const Recording& data,
                                                  const Vtl15CmtDateTimeRange& range)
{
    const Vtl15CestSchemaProvider& provider = *data.schema;
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    return std::shared_ptr<Vtl15IestTableReader>(
        createTableReader(*data.archive, provider, data.choice, files.files(), data.columns, range,
                          qQNaN(), qQNaN(), QSharedPointer<RamSortingCache>()));
}

// Every key of every time index of the columns, walked once: the reference of the first plot.
double oneIndexRead(const Recording& data, quint64& keys)
{
    QElapsedTimer timer;
    timer.start();
    quint64 sum = 0;
    keys = 0;
    for (const QString& name : data.indexes) {
        IedDataStoragePtr storage;
        if (data.archive->entry(name, storage) != Status_Ok)
            continue;
        CebBirchReader reader(storage);
        if (reader.attach() != Status_Ok)
            continue;
        for (quint64 key = reader.seek(0); key != kBirchInvalidKey; key = reader.next()) {
            sum += key;
            ++keys;
        }
    }
    benchmark::DoNotOptimize(sum);
    return double(timer.nsecsElapsed()) / 1e9;
}

// The index read, then every 8-byte word of the rows' data entries read through windows of
// 10 MB: the least any reader of the values has to read.
double oneRowsRead(const Recording& data)
{
    constexpr quint64 kWindowBytes = 10000000;
    QElapsedTimer timer;
    timer.start();
    quint64 keys = 0;
    oneIndexRead(data, keys);
    quint64 sum = 0;
    for (const QString& name : data.entries) {
        IedDataStoragePtr storage;
        if (data.archive->entry(name, storage) != Status_Ok)
            continue;
        const quint64 size = storage->size();
        for (quint64 start = 0; start < size; start += kWindowBytes) {
            const quint64 length = std::min(kWindowBytes, size - start);
            const uchar* window = storage->mapRead(start, length);
            if (!window)
                break;
            for (quint64 o = 0; o + 8 <= length; o += 8)
                sum += qFromLittleEndian<quint64>(window + o);
            storage->unmapRead(window);
        }
    }
    benchmark::DoNotOptimize(sum);
    return double(timer.nsecsElapsed()) / 1e9;
}

// The table reader of the columns walked once over the range, every value read.
double oneTableWalk(const Recording& data)
{
    QElapsedTimer timer;
    timer.start();
    const Vtl15CmtDateTimeRange range = plottedRange(data);
    const std::shared_ptr<Vtl15IestTableReader> reader = tableReader(data, range);
    double sum = 0;
    if (reader) {
        const int count = reader->columnCount();
        for (Vtl15CmtDateTime t = reader->seekFirstNotBefore(range.begin()); t.isValid();
             t = reader->seekNext()) {
            for (int c = 0; c < count; ++c) {
                const double value = reader->value(c);
                if (!std::isnan(value))
                    sum += value;
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    return double(timer.nsecsElapsed()) / 1e9;
}

// The overview files the preview gives the plot of the columns: the plot's own and the table's.
std::shared_ptr<Vtl15CmstRowOverviewFile> overviewFile(const Recording& data,
                                                       const Vtl15CmtDateTimeRange& range)
{
    return std::make_shared<Vtl15CmstRowOverviewFile>(
        data.archive->fileName(),
        Vtl15CmstRowOverviewFile::plotKey(kPointStandard, Averaging_10min, data.columns, range,
                                          qQNaN(), qQNaN()));
}

std::shared_ptr<Vtl15CmstRowOverviewFile> tableOverviewFile(const Recording& data)
{
    return std::make_shared<Vtl15CmstRowOverviewFile>(
        data.archive->fileName(),
        Vtl15CmstRowOverviewFile::tableKey(kPointStandard, Averaging_10min,
                                           data.choice.decorated()));
}

// The middle value; of an even count the mean of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Timeline
{
    std::shared_ptr<Vtl15CmstAggregatedPlotData> data;
    // The graph the preview shows, and its series' models.
    QSharedPointer<Vtl15CegrGraphAnalysisTimeplot> graph;
    QList<QSharedPointer<Vtl15CmstAggregatedBoundedDataPlotModel>> models;
    double readerSeconds = 0;
    double plotDataSeconds = 0;
    double screenSeconds = 0;
    double paintSeconds = 0;
    qint64 samples = 0;
    // The rows the plot data read before the first screen.
    quint64 rowsBeforeScreen = 0;
};

// One paint of every series over [from, to] as the graph paints it: the waveform's bounds (the
// whole range reduced to one sample), then the samples of the visible range.
qint64 paint(const Timeline& timeline, const Vtl15CmtDateTimeRange& range, qint64 from, qint64 to)
{
    qint64 samples = 0;
    for (const auto& model : timeline.models) {
        samples +=
            model->data(qint64(range.begin().nanoseconds()), qint64(range.end().nanoseconds()), 1)
                .size();
        samples += model->data(from, to, kScreenPixels).size();
    }
    return samples;
}

// The first plot, as the preview opens it and the graph shows it first.
Timeline firstTimeline(const Recording& data)
{
    Timeline timeline;
    const Vtl15CmtDateTimeRange range = plottedRange(data);
    // The screen is painted into the analysis window's backing store, which the window made and
    // painted before, as it showed its views: its pages are in memory when the plot is painted.
    static QImage screen = [] {
        QImage image(int(kScreenPixels) + Vtl15CegrGraph::kMarginLeftPx
                         + Vtl15CegrGraph::kMarginRightPx,
                     kScreenHeight + Vtl15CegrGraph::kMarginTopPx + Vtl15CegrGraph::kMarginBottomPx,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }();
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<Vtl15IestTableReader> reader = tableReader(data, range);
    timeline.readerSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (!reader)
        return timeline;
    timer.restart();
    timeline.data = std::make_shared<Vtl15CmstAggregatedPlotData>(reader, range);
    timeline.data->setOverviewFile(overviewFile(data, range));
    timeline.data->setTableOverviewFile(tableOverviewFile(data));
    std::atomic<bool> running{true};
    Vtl15CestDateTimePlotThread thread(timeline.data.get(), &running);
    thread.start();
    thread.wait();
    timeline.plotDataSeconds = double(timer.nsecsElapsed()) / 1e9;
    timeline.rowsBeforeScreen = timeline.data->rowsLoaded();
    timer.restart();
    // The graph as the preview builds it (every series' model, asked for its bounds), then its
    // first paint into the screen's image, the plot area kScreenPixels wide.
    static const Vtl15CpaPlot settings;
    timeline.graph = QSharedPointer<Vtl15CegrGraphAnalysisTimeplot>::create(
        Vtl15CegrGraphAnalysisTimeplot::PlotData{timeline.data}, range, qMakePair(0, 0),
        settings.backgroundColor(), settings.gridColor(), [](bool print) { return print ? 1 : 2; },
        settings);
    const qint64 built = timer.nsecsElapsed();
    const Vtl15CegrGraphAnalysisTimeplot& graph = *timeline.graph;
    const QSize size(int(kScreenPixels) + graph.marginLeft() + graph.marginRight(),
                     kScreenHeight + graph.marginTop() + graph.marginBottom());
    if (screen.size() != size)
        screen = QImage(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        timeline.graph->paint(&painter,
                              Vtl15CegeCoordinateMatrix(QRectF(screen.rect()), graph.sceneRect()));
    }
    timeline.screenSeconds = double(timer.nsecsElapsed()) / 1e9;
    timeline.paintSeconds = double(timer.nsecsElapsed() - built) / 1e9;
    const QString picture = qEnvironmentVariable("VTL_BENCH_SCREEN");
    if (!picture.isEmpty())
        screen.save(picture, "PNG");
    timeline.models = graph.dataModels();
    timeline.samples = paint(timeline, range, qint64(range.begin().nanoseconds()),
                             qint64(range.end().nanoseconds()));
    return timeline;
}

void BM_FirstTimeline(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const Recording& data = recording();
    if (!data.ok) {
        qInstallMessageHandler(previous);
        state.SkipWithError("recording not imported");
        return;
    }
    std::vector<double> timelineSeconds;
    std::vector<double> indexSeconds;
    std::vector<double> walkSeconds;
    std::vector<double> rowsSeconds;
    std::vector<double> readerSeconds;
    std::vector<double> plotDataSeconds;
    std::vector<double> screenSeconds;
    std::vector<double> paintSeconds;
    quint64 keys = 0;
    Timeline last;
    // The first opening, right after the import's end: the first iteration of the first run,
    // and its parts.
    static double firstSeconds = -1;
    static Timeline first;
    for (auto _ : state) {
        last = firstTimeline(data);
        if (firstSeconds < 0) {
            firstSeconds = last.readerSeconds + last.plotDataSeconds + last.screenSeconds;
            first.readerSeconds = last.readerSeconds;
            first.plotDataSeconds = last.plotDataSeconds;
            first.screenSeconds = last.screenSeconds;
            first.paintSeconds = last.paintSeconds;
        }
        // A screen finer than the overview's finest groups (of a recording of some weeks) draws
        // rows, as it should; the plot data itself reads none.
        if (!last.data || last.data->rowCount() == 0 || last.data->overview().isEmpty()
            || last.rowsBeforeScreen != 0) {
            state.SkipWithError("no plot data, or rows read where the import left the overview");
            break;
        }
        timelineSeconds.push_back(last.readerSeconds + last.plotDataSeconds + last.screenSeconds);
        readerSeconds.push_back(last.readerSeconds);
        plotDataSeconds.push_back(last.plotDataSeconds);
        screenSeconds.push_back(last.screenSeconds);
        paintSeconds.push_back(last.paintSeconds);
        state.PauseTiming();
        indexSeconds.push_back(oneIndexRead(data, keys));
        walkSeconds.push_back(oneTableWalk(data));
        rowsSeconds.push_back(oneRowsRead(data));
        state.ResumeTiming();
    }
    // What the making of the overviews by reading the tables back takes alone, their files
    // written: into a folder of its own, after the plots, so that the first one met the archive
    // as the import left it.
    static double importStepSeconds = -1;
    if (importStepSeconds < 0 && !timelineSeconds.empty()) {
        QTemporaryDir scratch;
        QElapsedTimer step;
        step.start();
        const Status made = makeTableOverviews(data.archive->fileName(), scratch.path());
        importStepSeconds = double(step.nsecsElapsed()) / 1e9;
        if (made != Status_Ok)
            state.SkipWithError("no overview made at the import");
    }
    qInstallMessageHandler(previous);
    if (timelineSeconds.empty())
        return;
    const double timeline = median(timelineSeconds);
    const double index = median(indexSeconds);
    const double walk = median(walkSeconds);
    const double rows = median(rowsSeconds);
    state.counters["days"] = double(recordedDays());
    state.counters["columns"] = double(data.columns.size());
    state.counters["indexes"] = double(data.indexes.size());
    state.counters["rows"] = last.data ? double(last.data->rowCount()) : 0;
    state.counters["import_ms"] = 1e3 * data.importSeconds;
    state.counters["overview_making_alone_ms"] = 1e3 * importStepSeconds;
    state.counters["schema_ms"] = 1e3 * data.schemaSeconds;
    state.counters["scale_warm_up_ms"] = 1e3 * data.scaleWarmUpSeconds;
    state.counters["index_keys"] = double(keys);
    state.counters["timeline_ms"] = 1e3 * timeline;
    state.counters["index_read_ms"] = 1e3 * index;
    state.counters["table_walk_ms"] = 1e3 * walk;
    state.counters["rows_read_ms"] = 1e3 * rows;
    // The goal: the first opening, right after the import, at most 2.
    state.counters["first_timeline_ms"] = 1e3 * firstSeconds;
    state.counters["first_over_index_read"] = index > 0 ? firstSeconds / index : 0;
    state.counters["timeline_over_index_read"] = index > 0 ? timeline / index : 0;
    state.counters["timeline_over_rows_read"] = rows > 0 ? timeline / rows : 0;
    state.counters["timeline_over_table_walk"] = walk > 0 ? timeline / walk : 0;
    state.counters["reader_ms"] = 1e3 * median(readerSeconds);
    state.counters["plot_data_ms"] = 1e3 * median(plotDataSeconds);
    state.counters["first_screen_ms"] = 1e3 * median(screenSeconds);
    state.counters["first_paint_ms"] = 1e3 * median(paintSeconds);
    state.counters["first_screen_samples"] = double(last.samples);
    // Where the first opening's time went.
    state.counters["first_opening_reader_ms"] = 1e3 * first.readerSeconds;
    state.counters["first_opening_plot_data_ms"] = 1e3 * first.plotDataSeconds;
    state.counters["first_opening_graph_ms"] = 1e3 * (first.screenSeconds - first.paintSeconds);
    state.counters["first_opening_paint_ms"] = 1e3 * first.paintSeconds;
}

// Arguments: days shown.
void BM_TimelineZoom(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const Recording& data = recording();
    if (!data.ok) {
        qInstallMessageHandler(previous);
        state.SkipWithError("recording not imported");
        return;
    }
    const Timeline timeline = firstTimeline(data);
    qInstallMessageHandler(previous);
    if (!timeline.data || timeline.models.isEmpty()) {
        state.SkipWithError("no plot data");
        return;
    }
    const Vtl15CmtDateTimeRange range = plottedRange(data);
    const quint64 shown = quint64(state.range(0)) * kDayNs;
    const quint64 middle =
        range.begin().nanoseconds() + (range.end().nanoseconds() - range.begin().nanoseconds()) / 2;
    // Every paint is of another range (the zoom moved by an hour), as a user's zooms are.
    const std::shared_ptr<Vtl15IestTableReader> counter = tableReader(data, range);
    constexpr int kRanges = 2;
    qint64 from[kRanges];
    qint64 to[kRanges];
    qint64 inRange = 0;
    for (int k = 0; k < kRanges; ++k) {
        from[k] = qint64(middle - shown / 2 + quint64(k) * kDayNs / 24);
        to[k] = from[k] + qint64(shown);
        inRange += counter->rowCountIn(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(from[k])),
                                                             Vtl15CmtDateTime(quint64(to[k]))));
    }
    const quint64 before = timeline.data->plotData().rowsRead();
    const quint64 loadedBefore = timeline.data->rowsLoaded();
    qint64 samples = 0;
    qint64 paints = 0;
    for (auto _ : state) {
        const int k = int(paints++ % kRanges);
        samples += paint(timeline, range, from[k], to[k]);
    }
    const double series = double(timeline.models.size());
    const double rowsRead =
        double(timeline.data->plotData().rowsRead() - before) / double(paints) / series;
    const double drawn = double(inRange) / kRanges;
    state.counters["days_shown"] = double(state.range(0));
    state.counters["rows_in_range"] = drawn;
    state.counters["rows_read_per_series"] = rowsRead;
    // The goal: about 1 (the rows of the range and one on each side).
    state.counters["read_over_drawn"] = drawn > 0 ? rowsRead / drawn : 0;
    // The rows the zooms read from the archive (once per paint for every series).
    state.counters["loaded_over_drawn"] =
        drawn > 0 ? double(timeline.data->rowsLoaded() - loadedBefore) / double(paints) / drawn : 0;
    state.counters["samples"] = double(samples) / double(paints);
}

} // namespace

BENCHMARK(BM_FirstTimeline)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TimelineZoom)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    return VtlBench::runRecordedDayBenchmarks<QGuiApplication>(argc, argv, true);
}
