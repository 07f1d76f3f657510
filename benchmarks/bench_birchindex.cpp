// bench-links: vtl_engines_archive
// Searches of the key-ordered index (lowerBound through the windows, two or three nodes of 4 KiB
// per search) against std::lower_bound over the same keys in memory, and a sequential walk of the
// index (next) against a walk over the vector.
// Key counts: 10^6; with VTL_BENCH_LARGE=1 also 10^8 (an index of 400 MB and 800 MB of keys).

#include "BirchKeys.h"
#include "CebBirchReader.h"
#include "CebBirchWriter.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

constexpr qint64 kDefaultKeys = 1000000;
constexpr qint64 kLargeKeys = 100000000;
// Keys are 10-second time stamps in 100 µs units.
constexpr quint64 kFirstKey = 17000000000000ull;
constexpr quint64 kKeyStep = 100000;

// Apply runs this while the benchmarks are registered, before main, so the variable has to be in
// the environment when the program starts; a value other than exactly 1 leaves only the small
// count.
void counts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kDefaultKeys);
    if (qgetenv("VTL_BENCH_LARGE") == "1")
        benchmark->Arg(kLargeKeys);
}

// The keys and their index entry, built once per count.
struct Index
{
    std::vector<quint64> keys;
    QString path;
    Vtl15::IedDataStoragePtr window;

    ~Index()
    {
        // The storage handle is let go before the file it reads is removed; without this line the
        // member would outlive the removal.
        window.clear();
        QFile::remove(path);
    }
};

// Google Benchmark may call a benchmark function several times to settle its iteration count, and
// four benchmarks share each count, so the index is built on the first call and kept until the
// static map is destroyed at exit, which also removes the file.
Index& indexOf(qint64 count)
{
    static std::map<qint64, std::unique_ptr<Index>> built;
    std::unique_ptr<Index>& index = built[count];
    if (index)
        return *index;
    index = std::make_unique<Index>();
    index->keys.resize(size_t(count));
    for (qint64 i = 0; i < count; ++i)
        index->keys[size_t(i)] = kFirstKey + quint64(i) * kKeyStep;
    // A segment is a run of keys with equal upper 32 bits. The keys ascend, so counting the
    // changes and starting at 1 for the first key is enough: a million keys run from upper half
    // 3958 to 3981, which gives 24 segments.
    quint64 segments = 1;
    for (size_t i = 1; i < index->keys.size(); ++i)
        segments += (index->keys[i] >> 32) != (index->keys[i - 1] >> 32);

    index->path = QDir::temp().filePath(
        QStringLiteral("bench_birchindex_%1_%2").arg(count).arg(qint64(::getpid())));
    const quint64 size = Vtl15::CebBirchWriter::entrySize(quint64(count), segments);
    {
        // The file gets its full size here, since the window below spans that many bytes from
        // offset 0; the block closes it before the shared file opens the same path.
        QFile file(index->path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.resize(qint64(size));
    }
    const auto shared = QSharedPointer<Vtl15::CedSharedFile>::create(index->path);
    shared->open(QIODevice::ReadWrite);
    index->window =
        Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(shared, 0, size, "B1"));
    // The segments come before the key count here, the reverse of entrySize above.
    Vtl15::CebBirchWriter writer(index->window, segments, quint64(count));
    writer.begin();
    for (quint64 key : index->keys)
        writer.add(key);
    writer.end();
    return *index;
}

std::vector<quint64> probesFor(const std::vector<quint64>& keys)
{
    // The fixed seed gives both search benchmarks the same probes for a given count.
    std::mt19937_64 random(11);
    std::vector<quint64> probes(4096);
    for (quint64& probe : probes)
        probe = keys.front() + random() % (keys.back() - keys.front() + kKeyStep);
    return probes;
}

void BM_BirchLowerBound(benchmark::State& state)
{
    Index& index = indexOf(state.range(0));
    const std::vector<quint64> probes = probesFor(index.keys);
    // Building the index and attaching the reader stay outside the timed loop, so only searches
    // are measured.
    Vtl15::CebBirchReader reader(index.window);
    reader.attach();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.lowerBound(probes[i++ % probes.size()]));
    state.SetItemsProcessed(state.iterations());
}

void BM_StdLowerBound(benchmark::State& state)
{
    Index& index = indexOf(state.range(0));
    const std::vector<quint64> probes = probesFor(index.keys);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            *std::lower_bound(index.keys.begin(), index.keys.end(), probes[i++ % probes.size()]));
    state.SetItemsProcessed(state.iterations());
}

void BM_BirchWalk(benchmark::State& state)
{
    Index& index = indexOf(state.range(0));
    Vtl15::CebBirchReader reader(index.window);
    reader.attach();
    for (auto _ : state) {
        quint64 sum = 0;
        // Every key is above 0, so the walk starts at the first one and ends at the invalid key.
        for (quint64 key = reader.seek(0); key != Vtl15::kBirchInvalidKey; key = reader.next())
            sum += key;
        benchmark::DoNotOptimize(sum);
    }
    // An item is one key here, but one whole search in the lower bound benchmarks, so rates
    // compare only within a pair.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VectorWalk(benchmark::State& state)
{
    Index& index = indexOf(state.range(0));
    for (auto _ : state) {
        quint64 sum = 0;
        for (quint64 key : index.keys)
            sum += key;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_BirchLowerBound)->Apply(counts);
BENCHMARK(BM_StdLowerBound)->Apply(counts);
BENCHMARK(BM_BirchWalk)->Apply(counts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorWalk)->Apply(counts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
