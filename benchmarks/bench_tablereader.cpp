// bench-links: vtl_engines_aggregates vtl_models_plots
// Rows per second through the table reader (one explicit date-time row, eight int16 columns,
// seekNext and value per column) against the raw decode of the same A1 data in the same run
// (the data entry read through the same 10 MB windows, the keys walked in the index, the eight
// fields decoded). Data: a year of 10-minute rows (52,560) and a week of 200-ms rows (3,024,000).
// The first screen of a time plot over the same rows, against the table reader's walk: the plot
// thread computes the aggregated plot data of the whole recording, then every column is reduced
// to a plot 1,000 pixels wide.

#include "BirchKeys.h"
#include "CebBirchReader.h"
#include "CebBirchWriter.h"
#include "CedSubFileDataStorage.h"
#include "RowFields.h"
#include "Vtl15CestDateTimePlotThread.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestTableReader.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmstInt16ColumnModel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <benchmark/benchmark.h>

#include <atomic>
#include <map>
#include <memory>

#include <unistd.h>

namespace {

constexpr int kColumns = 8;
// A record is four leading bytes and then the columns, 4 + 2 * 8 = 20 bytes. The writer in
// storedOf, the column models in tableOf and the raw decode each place column c at 4 + 2 * c, so a
// change of layout has to reach all three.
constexpr quint64 kRecordBytes = 4 + 2 * kColumns;
// Rounded down to whole records so that no row straddles two windows. Here 20 divides 10,000,000
// and a window holds 500,000 rows; with nine columns (22 bytes) it would shrink to 9,999,990
// bytes.
constexpr quint64 kWindowBytes = 10000000 / kRecordBytes * kRecordBytes;
constexpr qint64 kYearOfTenMinutes = 52560;
constexpr qint64 kWeekOf200Ms = 3024000;
constexpr unsigned kScreenPixels = 1000;
// 2026-01-01 00:00 UTC in 100-us ticks.
constexpr quint64 kFirstTick = 1767225600ull * 10000;

// One recording on disk: an index file with the row times, a data file with the records, and the
// storages opened over them.
struct Stored
{
    QString indexPath;
    QString dataPath;
    Vtl15::IedDataStoragePtr index;
    Vtl15::IedDataStoragePtr data;
    quint64 stepTicks = 0;

    // The storages are let go before their files are removed. storedOf keeps the recordings in a
    // static map, so this runs at program exit.
    ~Stored()
    {
        index.clear();
        data.clear();
        QFile::remove(indexPath);
        QFile::remove(dataPath);
    }
};

// Builds the recording at the first request for a row count and hands out the same one afterwards.
// The benchmarks call it before their loops, so writing the files is not timed. The map keeps
// ownership.
Stored& storedOf(qint64 rows)
{
    static std::map<qint64, std::unique_ptr<Stored>> built;
    std::unique_ptr<Stored>& stored = built[rows];
    if (stored)
        return *stored;
    stored = std::make_unique<Stored>();
    // A tick is 100 us, so 6,000,000 make ten minutes and 2,000 make 200 ms. A row count other
    // than the year's gets the 200-ms step.
    stored->stepTicks = rows == kYearOfTenMinutes ? 6000000 : 2000;
    const QString base = QDir::temp().filePath(
        QStringLiteral("bench_tablereader_%1_%2").arg(rows).arg(qint64(::getpid())));
    stored->indexPath = base + QStringLiteral("_B");
    stored->dataPath = base + QStringLiteral("_D");
    {
        // The file closes at the end of this block, which flushes the buffered records before the
        // storage opens the path below.
        QFile file(stored->dataPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QByteArray record(int(kRecordBytes), '\0');
        uchar* bytes = reinterpret_cast<uchar*>(record.data());
        qToLittleEndian<quint32>(quint32(stored->stepTicks), bytes);
        for (qint64 r = 0; r < rows; ++r) {
            // The mask keeps the values within 0 to 16383, so the cast never turns negative: row
            // 16383 holds 16383 in column 0 and 0 in column 1.
            for (int c = 0; c < kColumns; ++c)
                qToLittleEndian<qint16>(qint16((r + c) & 0x3FFF), bytes + 4 + 2 * c);
            file.write(record);
        }
    }
    // The index size depends on how many different upper 32-bit halves the keys have, so these are
    // counted first. One half spans 2^32 ticks, nearly five days: the week touches 3 of them, the
    // year 75.
    QSet<quint32> highs;
    for (qint64 r = 0; r < rows; ++r)
        highs.insert(quint32((kFirstTick + quint64(r + 1) * stored->stepTicks) >> 32));
    const quint64 size = Vtl15::CebBirchWriter::entrySize(quint64(rows), quint64(highs.size()));
    {
        QFile file(stored->indexPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.resize(qint64(size));
    }
    stored->index = Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(stored->indexPath));
    // The counts go in the opposite order to entrySize above, highs before rows. Both are quint64,
    // so a swap would still compile.
    Vtl15::CebBirchWriter writer(stored->index, quint64(highs.size()), quint64(rows));
    writer.begin();
    // The keys must follow the same formula as the count of highs above. Row 0 lies one step after
    // kFirstTick, which BM_PlotFirstScreen repeats for the start of its range.
    for (qint64 r = 0; r < rows; ++r)
        writer.add(kFirstTick + quint64(r + 1) * stored->stepTicks);
    writer.end();
    stored->data = Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(stored->dataPath));
    return *stored;
}

// The table reader over the stored rows, eight int16 columns, attached.
std::unique_ptr<Vtl15::Vtl15CestTableReader> tableOf(const Stored& stored)
{
    auto* row = new Vtl15::Vtl15CestExplicitDateTimeRow(
        stored.index, stored.data, Vtl15::Vtl15CmtDateTimeSpan(stored.stepTicks * 100000), 0);
    QVector<Vtl15::Vtl15ImstAggregateColumnModel*> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.append(new Vtl15::Vtl15CmstInt16ColumnModel(
            row->rowDataReference(), Vtl15::Vtl15CmgValueTypeWithUnit(), 4 + 2 * c));
    auto reader = std::make_unique<Vtl15::Vtl15CestTableReader>(
        QVector<Vtl15::Vtl15IestRowReader*>{row}, columns,
        Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime::minimum(),
                                     Vtl15::Vtl15CmtDateTime::maximum()));
    reader->attach();
    return reader;
}

void BM_TableReader(benchmark::State& state)
{
    Stored& stored = storedOf(state.range(0));
    for (auto _ : state) {
        // Each iteration makes a new table, so building and attaching it is part of the measured
        // time.
        const std::unique_ptr<Vtl15::Vtl15CestTableReader> table = tableOf(stored);
        Vtl15::Vtl15CestTableReader& reader = *table;
        double sum = 0;
        qint64 rows = 0;
        for (Vtl15::Vtl15CmtDateTime t = reader.seekToIndex(0); t.isValid();
             t = reader.seekNext()) {
            for (int c = 0; c < kColumns; ++c)
                sum += reader.value(c);
            ++rows;
        }
        if (rows != state.range(0))
            state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RawA1Decode(benchmark::State& state)
{
    Stored& stored = storedOf(state.range(0));
    const quint64 dataSize = stored.data->size();
    for (auto _ : state) {
        Vtl15::CebBirchReader keys(stored.index);
        keys.attach();
        double sum = 0;
        quint64 keySum = 0;
        quint64 key = keys.seek(0);
        // The week's 60,480,000 bytes take seven windows, the last one of 480,000 bytes (24,000
        // rows); the year's 1,051,200 bytes fit in one.
        for (quint64 start = 0; start < dataSize; start += kWindowBytes) {
            const quint64 length = qMin(kWindowBytes, dataSize - start);
            const uchar* window = stored.data->mapRead(start, length);
            for (quint64 o = 0; o + kRecordBytes <= length; o += kRecordBytes) {
                keySum += key;
                // One step per record, also across window borders, keeps the key on the same row
                // as the record. The key fetched after the last record is not summed.
                key = keys.next();
                for (int c = 0; c < kColumns; ++c)
                    sum += Vtl15::rowInt16(window + o, 4 + 2 * c);
            }
            stored.data->unmapRead(window);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(keySum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlotFirstScreen(benchmark::State& state)
{
    Stored& stored = storedOf(state.range(0));
    const quint64 stepNs = stored.stepTicks * 100000;
    // The range runs from the time of row 0 to that of the last row, which is rows - 1 steps
    // later, not rows.
    const Vtl15::Vtl15CmtDateTime first((kFirstTick + stored.stepTicks) * 100000);
    const Vtl15::Vtl15CmtDateTimeRange recording(
        first, Vtl15::Vtl15CmtDateTime(first.nanoseconds() + quint64(state.range(0) - 1) * stepNs));
    for (auto _ : state) {
        Vtl15::Vtl15CmstAggregatedPlotData plot(tableOf(stored), recording);
        std::atomic<bool> running{true};
        Vtl15::Vtl15CestDateTimePlotThread thread(&plot, &running);
        thread.start();
        // The wait has to come before the results are read, and before plot and running, to which
        // the thread was given pointers, go out of scope.
        thread.wait();
        if (plot.plotData().times().size() != state.range(0))
            state.SkipWithError("rows missing");
        qint64 samples = 0;
        for (unsigned c = 0; c < plot.columnCount(); ++c)
            samples += plot.plotData()
                           .sampleRange(c, qint64(recording.begin().nanoseconds()),
                                        qint64(recording.end().nanoseconds()), kScreenPixels,
                                        plot.columnCount())
                           .size();
        benchmark::DoNotOptimize(samples);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_TableReader)->Arg(kYearOfTenMinutes)->Arg(kWeekOf200Ms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawA1Decode)->Arg(kYearOfTenMinutes)->Arg(kWeekOf200Ms)->Unit(benchmark::kMillisecond);
// Real time, because the aggregation runs on the plot thread, while the default clock counts the
// CPU time of the benchmark's own thread.
BENCHMARK(BM_PlotFirstScreen)->Arg(kWeekOf200Ms)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
