// bench-links: vtl_engines_archive
// Sequential writing and reading of one archive entry through its windows (a sequential writer of
// 1 MiB pieces; read buffers of 1 MiB), against a plain QFile writing and reading exactly the
// same bytes in the same pieces: the write of as many bytes into a new file of the same folder,
// the read of as many bytes of the very archive file the windows read. The windows copy every
// piece once more and, for writing, first read the range they will overwrite; they should keep
// 70 % or more of the plain figure. Each iteration times the job and its reference one after the
// other, in wall time, so that both meet the same load; the share is of the two sums. The
// rates are of wall time (UseRealTime): much of the work is the system's copying, which a
// thread's CPU time does not show alike for both. BM_ArchiveEntryReadIntoCaller reads the same
// entry straight into one buffer of the caller's (the window's read, as the whole-entry reads of
// the archive use it): no buffer of the window's own is made, so it should keep 70 % too.
// Sizes: 64 MiB; with VTL_BENCH_LARGE=1 also 1 GiB.

#include "CedSubFileDataStorageWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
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
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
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

double secondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double plainWrite(const QString& path, qint64 total)
{
    QElapsedTimer timer;
    timer.start();
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 done = 0; done < total; done += kPieceBytes)
            file.write(piece());
    }
    return secondsSince(timer);
}

// An archive with one entry of total bytes written through the sequential writer.
double archiveWrite(const QString& path, qint64 total)
{
    QElapsedTimer timer;
    timer.start();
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
    return secondsSince(timer);
}

// total bytes of the file at path read in pieces through a plain QFile, the first byte of each
// piece looked at, as the window read looks at it.
double plainRead(const QString& path, qint64 total)
{
    QByteArray buffer(int(kPieceBytes), '\0');
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    qint64 checksum = 0;
    for (qint64 done = 0; done < total; done += kPieceBytes) {
        if (file.read(buffer.data(), kPieceBytes) != kPieceBytes)
            break;
        checksum += buffer.at(0);
    }
    benchmark::DoNotOptimize(checksum);
    return secondsSince(timer);
}

double archiveRead(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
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
    return secondsSince(timer);
}

// The same entry read piece by piece straight into one buffer of the caller's (as the whole-entry
// reads hand their bytes back), without a buffer of the window's own.
double archiveReadIntoCaller(const QString& path)
{
    QByteArray buffer(int(kPieceBytes), '\0');
    QElapsedTimer timer;
    timer.start();
    Vtl15::Vtl15CeaArchiverTRVAR20 archiver;
    archiver.open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly);
    Vtl15::IedDataStoragePtr window;
    archiver.entry("A1/D1", window);
    uchar* data = reinterpret_cast<uchar*>(buffer.data());
    qint64 checksum = 0;
    for (quint64 offset = 0; offset < window->size(); offset += quint64(kPieceBytes)) {
        if (window->read(offset, data, quint64(kPieceBytes)) != Vtl15::Status_Ok)
            break;
        checksum += data[0];
    }
    benchmark::DoNotOptimize(checksum);
    return secondsSince(timer);
}

void setShare(benchmark::State& state, double jobSeconds, double plainSeconds)
{
    state.SetBytesProcessed(state.iterations() * state.range(0));
    const double megabytes = double(state.iterations() * state.range(0)) / 1e6;
    state.counters["plain_MB_per_s"] = plainSeconds > 0 ? megabytes / plainSeconds : 0;
    // The goal: at least 70 %.
    state.counters["share_of_plain_pct"] = jobSeconds > 0 ? 100.0 * plainSeconds / jobSeconds : 0;
}

// The windows' write, each iteration followed by the plain write of as many bytes.
void BM_ArchiveWindowWrite(benchmark::State& state)
{
    const QString path = scratch("archive");
    const QString plain = scratch("plain");
    double jobSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        jobSeconds += archiveWrite(path, state.range(0));
        state.PauseTiming();
        QFile::remove(path);
        plainSeconds += plainWrite(plain, state.range(0));
        QFile::remove(plain);
        state.ResumeTiming();
    }
    setShare(state, jobSeconds, plainSeconds);
}

// The windows' read of the entry, each iteration followed by the plain read of as many bytes of
// the same archive file.
void BM_ArchiveWindowRead(benchmark::State& state)
{
    const QString path = scratch("archiveread");
    archiveWrite(path, state.range(0));
    double jobSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        jobSeconds += archiveRead(path);
        state.PauseTiming();
        plainSeconds += plainRead(path, state.range(0));
        state.ResumeTiming();
    }
    setShare(state, jobSeconds, plainSeconds);
    QFile::remove(path);
}

// The read into the caller's buffer, each iteration followed by the plain read of as many bytes
// of the same archive file.
void BM_ArchiveEntryReadIntoCaller(benchmark::State& state)
{
    const QString path = scratch("archiveinto");
    archiveWrite(path, state.range(0));
    double jobSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        jobSeconds += archiveReadIntoCaller(path);
        state.PauseTiming();
        plainSeconds += plainRead(path, state.range(0));
        state.ResumeTiming();
    }
    setShare(state, jobSeconds, plainSeconds);
    QFile::remove(path);
}

} // namespace

BENCHMARK(BM_ArchiveWindowWrite)->Apply(sizes);
BENCHMARK(BM_ArchiveWindowRead)->Apply(sizes);
BENCHMARK(BM_ArchiveEntryReadIntoCaller)->Apply(sizes);

BENCHMARK_MAIN();
