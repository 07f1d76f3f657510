// bench-links: vtl_engines_aggregates
// The merged time stamps of the table of all averagings: building the RAM-sorted list over three
// row files of 2,000,000 rows each (200 ms, 1 s and 3 s rows), a second table on the same cache,
// and seeks in the merged rows; against, in the same run, a std::merge of the same time stamps
// held in vectors and std::lower_bound over the merged vector. The build reports the memory of
// the lists it keeps.

#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "CedSubFileDataStorage.h"
#include "RamSortingCache.h"
#include "RamSortingDateTimeReader.h"
#include "Vtl15CestExplicitDateTimeRow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

constexpr qint64 kRows = 2000000;
constexpr int kFiles = 3;
// Spans of the three row files in 100-us ticks: 200 ms, 1 s, 3 s.
constexpr quint64 kStepTicks[kFiles] = {2000, 10000, 30000};
// Each row's record starts with its span in ticks as a little-endian quint32; the other four bytes
// stay zero.
constexpr quint64 kRecordBytes = 8;
constexpr int kSeeks = 100000;
// 2026-01-01 00:00 UTC in 100-us ticks.
constexpr quint64 kFirstTick = 1767225600ull * 10000;

// Owns one generated index and data file pair, the storages opened on them, and the same time
// stamps in nanoseconds for the in-memory reference runs.
struct RowFile
{
    QString indexPath;
    QString dataPath;
    Vtl15::IedDataStoragePtr index;
    Vtl15::IedDataStoragePtr data;
    std::vector<qint64> times;

    // The storage references are dropped before the files are removed, so that this struct holds
    // neither file open at that point.
    ~RowFile()
    {
        index.clear();
        data.clear();
        QFile::remove(indexPath);
        QFile::remove(dataPath);
    }
};

// Generates the files on the first call and hands the same ones to later calls. Callers fetch them
// before their timing loop, so the generation is not measured, and the static vector keeps them
// until the program exits.
std::vector<std::unique_ptr<RowFile>>& rowFiles()
{
    static std::vector<std::unique_ptr<RowFile>> files;
    if (!files.empty())
        return files;
    for (int f = 0; f < kFiles; ++f) {
        auto file = std::make_unique<RowFile>();
        // The process id in the name keeps two runs on the same machine from writing to each
        // other's files.
        const QString base = QDir::temp().filePath(
            QStringLiteral("bench_ramsorting_%1_%2").arg(f).arg(qint64(::getpid())));
        file->indexPath = base + QStringLiteral("_B");
        file->dataPath = base + QStringLiteral("_D");
        {
            QFile data(file->dataPath);
            data.open(QIODevice::WriteOnly | QIODevice::Truncate);
            QByteArray record(int(kRecordBytes), '\0');
            qToLittleEndian<quint32>(quint32(kStepTicks[f]),
                                     reinterpret_cast<uchar*>(record.data()));
            QByteArray block;
            block.reserve(int(kRecordBytes) * 4096);
            for (qint64 r = 0; r < kRows; ++r) {
                block += record;
                // Writes in blocks of 4096 records (32768 bytes). 2,000,000 rows are 488 full
                // blocks and 1152 records, which the second condition writes out at the last row.
                if (block.size() >= int(kRecordBytes) * 4096 || r + 1 == kRows) {
                    data.write(block);
                    block.clear();
                }
            }
        }
        // Counts the distinct upper 32-bit halves of the keys, because both the index size and the
        // writer need that number before the first key is added. The 200 ms file has 2 of them
        // (4114 and 4115), the 3 s file has 15.
        QSet<quint32> highs;
        for (qint64 r = 0; r < kRows; ++r) {
            const quint64 key = kFirstTick + quint64(r + 1) * kStepTicks[f];
            highs.insert(quint32(key >> 32));
            // A tick is 100 us, hence the factor 100000 to nanoseconds. The largest value, about
            // 1.77e18, still fits a qint64.
            file->times.push_back(qint64(key * 100000));
        }
        {
            QFile index(file->indexPath);
            index.open(QIODevice::WriteOnly | QIODevice::Truncate);
            // The index gets its full size before the storage is opened on it.
            index.resize(
                qint64(Vtl15::CebBirchWriter::entrySize(quint64(kRows), quint64(highs.size()))));
        }
        file->index = Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(file->indexPath));
        Vtl15::CebBirchWriter writer(file->index, quint64(highs.size()), quint64(kRows));
        writer.begin();
        // Adds the keys in ascending order, by the same formula as the loop above, so that the
        // index and the times vector agree.
        for (qint64 r = 0; r < kRows; ++r)
            writer.add(kFirstTick + quint64(r + 1) * kStepTicks[f]);
        writer.end();
        file->data = Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(file->dataPath));
        files.push_back(std::move(file));
    }
    return files;
}

// The three rows over the files, without row flags: equal time stamps are listed once.
std::vector<std::unique_ptr<Vtl15::Vtl15CestExplicitDateTimeRow>> rowsOverFiles()
{
    std::vector<std::unique_ptr<Vtl15::Vtl15CestExplicitDateTimeRow>> rows;
    int f = 0;
    for (const std::unique_ptr<RowFile>& file : rowFiles()) {
        // The span is passed in nanoseconds: 2000 ticks become 200,000,000 ns, which is 200 ms. It
        // is picked by position, so the file order must stay that of kStepTicks.
        rows.push_back(std::make_unique<Vtl15::Vtl15CestExplicitDateTimeRow>(
            file->index, file->data, Vtl15::Vtl15CmtDateTimeSpan(kStepTicks[f] * 100000), 0));
        ++f;
    }
    return rows;
}

// The pointers are borrowed: the rows must outlive each reader built from them.
QVector<Vtl15::Vtl15IestRowReader*>
sourcesOf(const std::vector<std::unique_ptr<Vtl15::Vtl15CestExplicitDateTimeRow>>& rows)
{
    QVector<Vtl15::Vtl15IestRowReader*> sources;
    for (const auto& row : rows)
        sources.append(row.get());
    return sources;
}

void BM_RamSortingBuild(benchmark::State& state)
{
    const auto rows = rowsOverFiles();
    qint64 merged = 0;
    for (auto _ : state) {
        // A new cache per iteration makes each pass build its lists again instead of finding them
        // ready.
        auto cache = QSharedPointer<Vtl15::RamSortingCache>::create();
        Vtl15::RamSortingDateTimeReader reader(sourcesOf(rows), cache);
        merged = reader.count();
        benchmark::DoNotOptimize(merged);
    }
    // The source lists and the merged list the cache keeps.
    const double bytes =
        double(kFiles * kRows + merged) * double(sizeof(Vtl15::RamSortingCache::Entry));
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
    state.counters["rows"] = double(merged);
    state.SetItemsProcessed(state.iterations() * kFiles * kRows);
}

// Merges in two steps, as std::merge takes two inputs. Unlike the merged rows it keeps equal time
// stamps, so the result has 6,000,000 entries.
void BM_MergeInMemoryReference(benchmark::State& state)
{
    const auto& files = rowFiles();
    for (auto _ : state) {
        std::vector<qint64> first;
        first.reserve(2 * kRows);
        std::merge(files[0]->times.begin(), files[0]->times.end(), files[1]->times.begin(),
                   files[1]->times.end(), std::back_inserter(first));
        std::vector<qint64> all;
        all.reserve(3 * kRows);
        std::merge(first.begin(), first.end(), files[2]->times.begin(), files[2]->times.end(),
                   std::back_inserter(all));
        benchmark::DoNotOptimize(all.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles * kRows);
}

void BM_RamSortingSecondTable(benchmark::State& state)
{
    const auto rows = rowsOverFiles();
    auto cache = QSharedPointer<Vtl15::RamSortingCache>::create();
    // Fills the cache outside the timing; the loop then measures a further reader on the same
    // sources and cache.
    Vtl15::RamSortingDateTimeReader first(sourcesOf(rows), cache);
    for (auto _ : state) {
        Vtl15::RamSortingDateTimeReader second(sourcesOf(rows), cache);
        benchmark::DoNotOptimize(second.count());
    }
}

std::vector<qint64> seekTargets(qint64 first, qint64 last)
{
    // The fixed seed gives both seek benchmarks the same targets, so their times can be compared.
    std::mt19937_64 random(27);
    std::uniform_int_distribution<qint64> pick(first, last);
    std::vector<qint64> targets(kSeeks);
    for (qint64& t : targets)
        t = pick(random);
    return targets;
}

void BM_RamSortingSeek(benchmark::State& state)
{
    const auto rows = rowsOverFiles();
    auto cache = QSharedPointer<Vtl15::RamSortingCache>::create();
    Vtl15::RamSortingDateTimeReader reader(sourcesOf(rows), cache);
    reader.open();
    const auto& files = rowFiles();
    // The 3 s file ends last, so its final stamp is the latest of all and no target lies beyond
    // the rows.
    const auto targets = seekTargets(files[0]->times.front(), files[2]->times.back());
    for (auto _ : state) {
        // Adding up the results gives each seek a use, so the compiler cannot drop the calls.
        quint64 sum = 0;
        for (qint64 t : targets)
            sum += reader.seekAtOrAfter(Vtl15::Vtl15CmtDateTime(quint64(t))).nanoseconds();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSeeks);
}

void BM_LowerBoundReference(benchmark::State& state)
{
    const auto& files = rowFiles();
    std::vector<qint64> all;
    for (const auto& file : files)
        all.insert(all.end(), file->times.begin(), file->times.end());
    // The files overlap in time, so the joined vector must be sorted before std::lower_bound may
    // search it. Duplicates stay in, which lengthens the vector but does not change the value
    // found.
    std::sort(all.begin(), all.end());
    const auto targets = seekTargets(files[0]->times.front(), files[2]->times.back());
    for (auto _ : state) {
        qint64 sum = 0;
        for (qint64 t : targets) {
            const auto it = std::lower_bound(all.begin(), all.end(), t);
            sum += it == all.end() ? 0 : *it;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSeeks);
}

} // namespace

BENCHMARK(BM_RamSortingBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeInMemoryReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RamSortingSecondTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RamSortingSeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LowerBoundReference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
