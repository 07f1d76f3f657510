// bench-links: vtl_engines_archive
// Sequential writing and reading of one archive entry through its windows (a sequential writer of
// 1 MiB pieces; read buffers of 1 MiB), against a plain QFile writing and reading the same number
// of bytes in the same pieces. The windows copy every piece once more and, for writing, first read
// the range they will overwrite; they should keep 70 % or more of the plain figure.
// Sizes: 64 MiB; with VTL_BENCH_LARGE=1 also 1 GiB.

#include "CedSubFileDataStorageWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <benchmark/benchmark.h>

#include <cstring>

#include <unistd.h>

namespace {

constexpr qint64 kPieceBytes = 1024 * 1024;
constexpr qint64 kDefaultBytes = 64 * 1024 * 1024;
constexpr qint64 kLargeBytes = 1024 * 1024 * 1024;

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kDefaultBytes);
    if (qgetenv("VTL_BENCH_LARGE") == "1")
        benchmark->Arg(kLargeBytes);
    benchmark->Unit(benchmark::kMillisecond);
}

QString scratch(const char* name)
{
    return QDir::temp().filePath(
        QStringLiteral("bench_archive_%1_%2").arg(name).arg(qint64(::getpid())));
}

const QByteArray& piece()
{
    static const QByteArray bytes(int(kPieceBytes), 'p');
    return bytes;
}

void plainWrite(const QString& path, qint64 total)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (qint64 done = 0; done < total; done += kPieceBytes)
        file.write(piece());
}

// An archive with one entry of total bytes written through the sequential writer.
void archiveWrite(const QString& path, qint64 total)
{
    Vtl15::Vtl15CeaArchiverTRVAR20 archiver;
    archiver.create(path, 1);
    archiver.addEntry("A1/D1", total, true);
    Vtl15::IedDataStoragePtr window;
    archiver.entry("A1/D1", window);
    Vtl15::CedSubFileDataStorageWriter writer(window);
    for (qint64 done = 0; done < total; done += kPieceBytes) {
        writer.next(quint64(kPieceBytes));
        std::memcpy(writer.buffer(), piece().constData(), size_t(kPieceBytes));
    }
    writer.finish();
    archiver.close();
}

void BM_PlainFileWrite(benchmark::State& state)
{
    const QString path = scratch("plain");
    for (auto _ : state)
        plainWrite(path, state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    QFile::remove(path);
}

void BM_ArchiveWindowWrite(benchmark::State& state)
{
    const QString path = scratch("archive");
    for (auto _ : state)
        archiveWrite(path, state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    QFile::remove(path);
}

void BM_PlainFileRead(benchmark::State& state)
{
    const QString path = scratch("plainread");
    plainWrite(path, state.range(0));
    QByteArray buffer(int(kPieceBytes), '\0');
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        qint64 checksum = 0;
        while (file.read(buffer.data(), kPieceBytes) == kPieceBytes)
            checksum += buffer.at(0);
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    QFile::remove(path);
}

void BM_ArchiveWindowRead(benchmark::State& state)
{
    const QString path = scratch("archiveread");
    archiveWrite(path, state.range(0));
    for (auto _ : state) {
        Vtl15::Vtl15CeaArchiverTRVAR20 archiver;
        archiver.open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly);
        Vtl15::IedDataStoragePtr window;
        archiver.entry("A1/D1", window);
        qint64 checksum = 0;
        for (quint64 offset = 0; offset < window->size(); offset += quint64(kPieceBytes)) {
            const uchar* data = window->mapRead(offset, quint64(kPieceBytes));
            checksum += data[0];
            window->unmapRead(data);
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    QFile::remove(path);
}

} // namespace

BENCHMARK(BM_PlainFileWrite)->Apply(sizes);
BENCHMARK(BM_ArchiveWindowWrite)->Apply(sizes);
BENCHMARK(BM_PlainFileRead)->Apply(sizes);
BENCHMARK(BM_ArchiveWindowRead)->Apply(sizes);

BENCHMARK_MAIN();
