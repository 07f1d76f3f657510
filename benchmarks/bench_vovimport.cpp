// bench-links: vtl_engines_events vtl_engines_import vtl_simrecordings
// Events per second of the event-file import: 10^6 version-1 records and 10^5 and 10^6 version-2
// records (10,000 a day, ordered within the day, 10 % of the input garbage bytes) into a fresh
// archive, with the peak resident memory and the bytes of the temporary note files: once from
// memory with the days fed in shuffled order, once from the day files of a recording folder on
// disk through the import's own feeder and on into the event time indexes (with VTL_BENCH_LARGE=1
// also 10^7, from disk only, for the whole input would not fit the memory asked of the import);
// against a plain sequential write of the same number of bytes in the same run, at every size,
// and beside each import (before and after it, the faster taken: plain_write_share); with the
// size of the archive written, against the input's.
// Both are warm: the day files were just written and lie in the page cache, and both write into
// the page cache of a fresh file (no sync), whose removal counts in both. The import's figure is
// wall time: it keeps and counts its notes on a thread beside the storing, writes the chunks of
// the event records on another and the time indexes on two, so its CPU column (the benchmark's
// thread alone) reads less than the work done; its rates, like the plain write's, are of the wall
// time (UseRealTime), never of that CPU column. The peak memory is the import's own: the process's
// peak is reset when the import begins (peak_is_own is 0 where the system offers no reset). Then the
// control-signal availability query over 100,000 stored records of other phases before the one
// asked for, against the forward walk over the index and descriptors in the same run.

#include "BenchJobPeak.h"
#include "SimRecordingRecords.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15CestEmptyOscillogramsReader.h"
#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestSignalsStorageWriter.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int kEventsPerDay = 10000;
constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr quint64 kFirstDayNs = 1704067200ull * 1000 * 1000 * 1000;
constexpr int kSignalRecords = 100000;

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

QByteArray vovRecord(int version, quint8 channel, quint8 value, quint32 begin, quint32 end)
{
    Vtl::SimRecordingRecords::Event event;
    event.channel = channel;
    event.value = value;
    event.beginTicks = begin;
    event.endTicks = end;
    return version == 2 ? Vtl::SimRecordingRecords::vovV2(event)
                        : Vtl::SimRecordingRecords::vovV1(event);
}

// Every day's events belong to a measure of their own: channel, value byte and, past the first
// 200 days, the event type tell the days apart (the value byte goes to 50 only).
quint8 dayChannel(int d)
{
    return quint8(d % 4);
}
quint8 dayValue(int d)
{
    return quint8(d / 4 % 50 + 1);
}
quint8 dayType(int d)
{
    return quint8(d / 200);
}

// The bytes of one day file, the garbage spread between the records.
QByteArray dayFile(int version, int d, std::mt19937& random)
{
    QByteArray day;
    day.reserve(kEventsPerDay * 33);
    for (int i = 0; i < kEventsPerDay; ++i) {
        if (i % 3 == 0) {
            // About 10 % of the bytes: 8 garbage bytes before every third record.
            for (int g = 0; g < 8; ++g)
                day.append(char(random() % 251 + 1));
        }
        QByteArray record = vovRecord(version, dayChannel(d), dayValue(d), quint32(i) * 8000,
                                      quint32(i) * 8000 + 4000);
        record[version == 2 ? 6 : 2] = char(dayType(d));
        day += record;
    }
    return day;
}

// Bytes of the input of a record version and a number of days.
quint64 inputBytes(int version, int dayCount)
{
    const quint64 record = version == 2 ? 30 : 26;
    const quint64 garbage = 8 * quint64((kEventsPerDay + 2) / 3);
    return quint64(dayCount) * (quint64(kEventsPerDay) * record + garbage);
}

// The day files in memory, the days in shuffled order.
struct Input
{
    QVector<QPair<int, QByteArray>> days;
    quint64 bytes = 0;

    Input(int version, int dayCount)
    {
        std::mt19937 random(28);
        for (int d = 0; d < dayCount; ++d) {
            const QByteArray day = dayFile(version, d, random);
            bytes += quint64(day.size());
            days.append({d, day});
        }
        std::shuffle(days.begin(), days.end(), random);
    }
};

// The input of a record version and a number of days, built once.
const Input& input(int version, int dayCount)
{
    static QMap<QPair<int, int>, Input*> inputs;
    Input*& data = inputs[qMakePair(version, dayCount)];
    if (!data)
        data = new Input(version, dayCount);
    return *data;
}

const QString kDayFileFormat = QStringLiteral("'POINT1/'yyyyMMdd'/'yyyyMMdd'.VOV'");

// The same day files in a recording folder, written one by one; removed with the object.
struct InputFolder
{
    QTemporaryDir folder;
    quint64 bytes = 0;

    InputFolder(int version, int dayCount)
    {
        std::mt19937 random(28);
        for (int d = 0; d < dayCount; ++d) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(
                                   qint64((kFirstDayNs + quint64(d) * kDayNs) / 1000000), Qt::UTC)
                                   .date();
            const QString name = folder.filePath(date.toString(kDayFileFormat));
            QDir().mkpath(QFileInfo(name).path());
            QFile file(name);
            const QByteArray day = dayFile(version, d, random);
            if (!file.open(QIODevice::WriteOnly) || file.write(day) != day.size())
                qFatal("cannot write the input files");
            bytes += quint64(day.size());
        }
    }
};

// With VTL_BENCH_LARGE=1 also 10^7 version-2 records (1,000 days).
void largeVovSizes(benchmark::internal::Benchmark* benchmark)
{
    if (qgetenv("VTL_BENCH_LARGE") == "1")
        benchmark->Args({10000000, 2});
}

Vtl15::Vtl15CeimVOVEvents::Settings importSettings(int days)
{
    Vtl15::Vtl15CeimVOVEvents::Settings settings;
    for (int d = 0; d < days; ++d)
        settings.measures.append(
            Vtl15::Vtl15CmgValueMacroType(dayType(d), dayChannel(d), dayValue(d)));
    return settings;
}

// Milliseconds of a plain sequential write of bytes bytes to a fresh file in 1 MiB pieces, its
// close included; the file's removal is not timed.
double plainWriteMs(quint64 bytes)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain.bin")));
    const QByteArray piece(1 << 20, '\x5A');
    const auto begin = std::chrono::steady_clock::now();
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    for (quint64 written = 0; written < bytes; written += quint64(piece.size()))
        file.write(piece.constData(),
                   qint64(qMin<quint64>(quint64(piece.size()), bytes - written)));
    file.close();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

// Runs the import once per iteration over the feeder that makeFeeder builds for it, outside the
// timing, and sets the counters. Around each import, outside the timing, the plain write of the
// input's bytes runs once before it and once after it, and the faster of the two is the
// reference the import is set against (plain_write_share: the plain write's time over the
// import's, 0.5 at the goal of the import taking at most twice the plain write): both then meet
// the same load, where a reference run apart from the import may meet another. With timeIndexes
// the import hands its notes, sorted, to the writer of the event time indexes, as an archive
// import does.
template <typename MakeFeeder>
void runImport(benchmark::State& state, int version, int days, quint64 bytes, bool timeIndexes,
               MakeFeeder makeFeeder)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const Vtl15::Vtl15CeimVOVEvents::Settings settings = importSettings(days);
    const Vtl15::Vtl15CmtDateTimeRange recording(
        Vtl15::Vtl15CmtDateTime(kFirstDayNs),
        Vtl15::Vtl15CmtDateTime(kFirstDayNs + quint64(days) * kDayNs - 1));
    quint64 noteBytes = 0;
    qint64 archiveBytes = 0;
    int stored = 0;
    double peakMiB = 0;
    // The fastest import and the reference timed beside it.
    double fastestImportMs = 0;
    double referenceMs = 0;
    double jobPeakMiB = 0;
    bool peakExact = true;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = plainWriteMs(bytes);
        QTemporaryDir folder;
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        archive.create(folder.filePath(QStringLiteral("bench.trvar20")), 4);
        const std::unique_ptr<Vtl15::Vtl15IeimRawDataFeeder> feeder = makeFeeder();
        Vtl15::Vtl15CestEmptyOscillogramsReader oscillograms;
        Vtl15::Vtl15CeimEventTimeWriter times(archive, recording.begin());
        Vtl15::Vtl15CeimVOVEvents import(
            archive, *feeder, oscillograms, recording, settings, [](const QString&, int, int) {},
            timeIndexes ? &times : nullptr);
        const VtlBench::JobPeak peak;
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        const Vtl15::Status imported = version == 2 ? import.import <Vtl15::Vtl15SmimPQEv2Record>()
                                                    : import.import <Vtl15::Vtl15SmimPQEv1Record>();
        if (imported != Vtl15::Status_Ok || (timeIndexes && times.finish() != Vtl15::Status_Ok))
            state.SkipWithError("import failed");
        // The archive's close waits for what its writers still hold: part of the job.
        archive.close();
        const double importMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count();
        state.PauseTiming();
        peakMiB = std::max(peakMiB, peak.peakMiB());
        jobPeakMiB = std::max(jobPeakMiB, peak.jobMiB());
        peakExact = peakExact && peak.isExact();
        const double reference = std::min(before, plainWriteMs(bytes));
        if (fastestImportMs == 0 || importMs < fastestImportMs) {
            fastestImportMs = importMs;
            referenceMs = reference;
        }
        noteBytes = import.noteBytes();
        stored = import.storedCount();
        archiveBytes = QFileInfo(folder.filePath(QStringLiteral("bench.trvar20"))).size();
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    if (stored != days * kEventsPerDay)
        state.SkipWithError("not every event was stored");
    state.counters["events"] = stored;
    state.counters["events_per_s"] = benchmark::Counter(double(stored) * double(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    state.counters["input_MB_per_s"] = benchmark::Counter(
        double(bytes) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    // The import's own peak: the process's peak while it ran, and what it added to the memory
    // resident before it (the input held for the run, and the feeder made before the import).
    state.counters["peak_rss_MiB"] = peakMiB;
    state.counters["import_peak_MiB"] = jobPeakMiB;
    state.counters["peak_is_own"] = peakExact ? 1 : 0;
    state.counters["temp_file_MiB"] = double(noteBytes) / 1048576.0;
    state.counters["import_ms"] = fastestImportMs;
    state.counters["plain_write_ms"] = referenceMs;
    state.counters["plain_write_share"] = fastestImportMs > 0 ? referenceMs / fastestImportMs : 0;
    // What the import writes against what the plain write of the input writes.
    state.counters["archive_MiB"] = double(archiveBytes) / 1048576.0;
    state.counters["archive_over_input"] = bytes > 0 ? double(archiveBytes) / double(bytes) : 0.0;
}

// Arguments: events (a multiple of 10,000), record version (1 or 2).
void BM_VovImport(benchmark::State& state)
{
    const int days = int(state.range(0) / kEventsPerDay);
    const int version = int(state.range(1));
    const Input& data = input(version, days);
    runImport(state, version, days, data.bytes, false, [&data] {
        auto feeder = std::make_unique<Vtl15::Vtl15CeimRawDataFeeder>();
        for (const auto& day : data.days)
            feeder->addDay(Vtl15::Vtl15CmtDateTime(kFirstDayNs + quint64(day.first) * kDayNs),
                           day.second);
        return feeder;
    });
}

// The same from the day files of a recording folder, the event time indexes written as well.
void BM_VovImportFromFiles(benchmark::State& state)
{
    const int days = int(state.range(0) / kEventsPerDay);
    const int version = int(state.range(1));
    const InputFolder data(version, days);
    const Vtl15::Vtl15CeimRawArchive raw(data.folder.path());
    const Vtl15::Vtl15CmtDateTimeRange dayRange(
        Vtl15::Vtl15CmtDateTime(kFirstDayNs),
        Vtl15::Vtl15CmtDateTime(kFirstDayNs + quint64(days - 1) * kDayNs));
    runImport(state, version, days, data.bytes, true, [&] {
        return std::make_unique<Vtl15::Vtl15CeimJoinRawDataFeeder>(&raw, dayRange, kDayFileFormat,
                                                                   nullptr);
    });
}

// Arguments: the events and record version of the import whose input bytes are written to a
// fresh file in 1 MiB pieces.
void BM_PlainSequentialWrite(benchmark::State& state)
{
    const quint64 total = inputBytes(int(state.range(1)), int(state.range(0) / kEventsPerDay));
    const QByteArray piece(1 << 20, '\x5A');
    for (auto _ : state) {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("plain.bin")));
        file.open(QIODevice::WriteOnly);
        for (quint64 written = 0; written < total; written += quint64(piece.size()))
            file.write(piece.constData(),
                       qint64(qMin<quint64>(quint64(piece.size()), total - written)));
        file.close();
    }
    state.counters["input_MB_per_s"] = benchmark::Counter(
        double(total) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

// An archive with kSignalRecords records of phase 1 and, at the end, one of phase 2.
struct SignalArchive
{
    QTemporaryDir folder;
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;

    SignalArchive()
    {
        archive.create(folder.filePath(QStringLiteral("signals.trvar20")), 4);
        QVector<QByteArray> records;
        for (int i = 0; i <= kSignalRecords; ++i) {
            QByteArray r(17 + 4, '\0');
            r[5] = char(i == kSignalRecords ? 2 : 1);
            r[6] = 1;
            qToLittleEndian<quint32>(quint32(i * 100 + 10) + 0x80000000u,
                                     reinterpret_cast<uchar*>(r.data()) + 7);
            qToLittleEndian<quint32>(quint32(i * 100 + 60) + 0x80000000u,
                                     reinterpret_cast<uchar*>(r.data()) + 11);
            qToLittleEndian<quint16>(2, reinterpret_cast<uchar*>(r.data()) + 15);
            records.append(r);
        }
        const Vtl15::Vtl15CmtDateTime base(kFirstDayNs);
        Vtl15::Vtl15CestSignalsStorageWriter writer(archive, 1 << 24);
        writer.beginData();
        for (const QByteArray& r : records)
            writer.countRecord(base, reinterpret_cast<const uchar*>(r.constData()),
                               quint64(r.size()));
        writer.endData();
        for (const QByteArray& r : records)
            writer.appendData(base, reinterpret_cast<const uchar*>(r.constData()),
                              quint64(r.size()));
        for (const QByteArray& r : records)
            writer.appendDescriptor(base, reinterpret_cast<const uchar*>(r.constData()),
                                    quint64(r.size()));
        writer.finish();
    }
};

SignalArchive& signalArchive()
{
    static SignalArchive data;
    return data;
}

void BM_SignalAvailability(benchmark::State& state)
{
    SignalArchive& data = signalArchive();
    Vtl15::Vtl15CestSignalsReader reader(data.archive, {});
    reader.open();
    const Vtl15::Vtl15CmgValueType phase2(33, 2, 131);
    const Vtl15::Vtl15CmtDateTime t(kFirstDayNs);
    for (auto _ : state) {
        if (!reader.isAvailable(phase2, t))
            state.SkipWithError("not found");
    }
}

// The walk the query would make without its phase lists: key after key, descriptor after
// descriptor, until a record of the phase.
void BM_SignalAvailabilityForwardWalk(benchmark::State& state)
{
    SignalArchive& data = signalArchive();
    Vtl15::IedDataStoragePtr index;
    data.archive.entry(QStringLiteral("S/B1"), index);
    Vtl15::Vtl15CestBirchDateTimeReader keys(index);
    keys.open();
    const QByteArray descriptors = data.archive.readEntry(QStringLiteral("S/M1"));
    const Vtl15::Vtl15CmtDateTime t(kFirstDayNs);
    for (auto _ : state) {
        bool found = false;
        for (Vtl15::Vtl15CmtDateTime key = keys.lowerBound(t); key.isValid(); key = keys.next()) {
            uchar descriptor[21];
            std::memcpy(descriptor, descriptors.constData() + keys.position() * 21, 21);
            if (descriptor[5] == 2) {
                found = true;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_VovImport)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Args({1000000, 1})
    ->Args({100000, 2})
    ->Args({1000000, 2});
BENCHMARK(BM_VovImportFromFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Args({100000, 2})
    ->Args({1000000, 2})
    ->Apply(largeVovSizes);
BENCHMARK(BM_PlainSequentialWrite)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Args({100000, 2})
    ->Args({1000000, 1})
    ->Args({1000000, 2})
    ->Apply(largeVovSizes);
BENCHMARK(BM_SignalAvailability)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SignalAvailabilityForwardWalk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
