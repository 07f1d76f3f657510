// bench-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// bench-test-env: VTL_BENCH_DAYS=31
// The import of recorded aggregates of one point through the importer thread and the installed
// R35 module, as a user's import runs: a week of 10-minute blocks and 200-ms blocks of an
// OQT-R35 card, both holding every group the model records with its average, minimum and
// maximum. Reports the card's aggregate bytes per second (MB/s), the share of a plain
// sequential read of the same files in the same run, the share of that read followed by a plain
// write of the archive's size (goal: at least 50 %), the rows stored, a checksum of the archive
// written and the import's own peak resident memory (the peak is reset when the import begins;
// peak_is_own is 0 where the system offers no reset and the figure is the process's). Both sides
// are measured warm: the reference reads the very files the import reads, so both find them in
// the page cache, and the plain write, like the archive's, goes into a new file of the same folder
// that neither flushes to the disk. The reference is timed right before and right after each
// import, each of its read and its write the faster of the two, so that the archive's writing
// back after the import, or another program's load at one of the moments, does not slow the
// reference alone: on a loaded machine the ratio holds. Sizes: the 10-minute week and one hour of
// 200-ms blocks; with VTL_BENCH_LARGE=1 also a day and the week of 200-ms blocks (about 3 million
// blocks, 2 GB).
// The import of a year of the simulator's standard recording (10-minute data of every quantity
// with the norm's records, events and oscillograms; VTL_BENCH_DAYS days instead) reports the
// same counters over every file of its card that the import opens (the transients' files of a
// model that records none are not).

#include "ArchiveEntryNames.h"
#include "BenchJobPeak.h"
#include "BenchRecordedDays.h"
#include "ImportSourceModules.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

using namespace Vtl15;

constexpr qint64 kHourMs = 3600000;
constexpr qint64 kFirstDayMs = 1772409600000; // 2026-03-02 00:00 UTC
constexpr qint64 kReadPieceBytes = 1024 * 1024;
constexpr int kWeekHours = 7 * 24;
constexpr int kDayHours = 24;
constexpr int kLeadingColumns = 6;

QByteArray identityKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

// The recording configuration of point 1 with the averaging of every value kind; every group
// registered with average, minimum and maximum.
QByteArray configurationFile(Averaging averaging)
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    for (auto kind : {OqtMeterRecordingConfiguration::ValueKind_General,
                      OqtMeterRecordingConfiguration::ValueKind_Voltage,
                      OqtMeterRecordingConfiguration::ValueKind_Current})
        config.setAveragingTime(kind, averaging);
    for (int id : config.groups().groupIds()) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id)) {
            group->parameterConfig().setRegisterAverage(true);
            group->parameterConfig().setRegisterMinimum(true);
            group->parameterConfig().setRegisterMaximum(true);
        }
    }
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray frame;
    if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
        return QByteArray();
    return frame + Vtl15CmgR35CrcCalculator().calculate(frame);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The block payload the point's record columns take (after the header's leading columns), as
// the import will cut it: zero values of each column's stored size.
QByteArray blockPayload(const QString& card, const QString& scratch)
{
    Vtl15CeaArchiverTRVAR20 probe;
    if (probe.create(scratch, 4) != Status_Ok
        || probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false) != Status_Ok
        || probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false)
            != Status_Ok)
        return QByteArray();
    const PqaRecordedPoint point = readRecordedPoint(probe);
    if (!point.settings)
        return QByteArray();
    int bytes = 0;
    const QVector<Vtl15SmstColumnDescription> columns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    for (int i = kLeadingColumns; i < columns.size(); ++i) {
        if (columns.at(i).dataType() < DataType_Invalid)
            bytes += storedSizeOf(columns.at(i).dataType());
    }
    probe.close();
    return QByteArray(bytes, '\0');
}

// A card of an OQT-R35 whose point 1 recorded hours of blocks of one averaging.
struct Card
{
    QTemporaryDir folder;
    QString path;
    quint64 aggregateBytes = 0;
    bool ok = false;

    Card(Averaging averaging, qint64 periodMs, int hours)
        : path(folder.filePath(QStringLiteral("card")))
    {
        if (!Vtl::SimCard::generate(path, Vtl::SimR35Identity(), 7, {}, identityKey()))
            return;
        QFile config(path + QStringLiteral("/POINT1/POINT1.PQC"));
        const QByteArray frame = configurationFile(averaging);
        if (frame.isEmpty() || !config.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || config.write(frame) != frame.size())
            return;
        config.close();
        const QByteArray payload =
            blockPayload(path, folder.filePath(QStringLiteral("probe.trvar20")));
        if (payload.isEmpty())
            return;
        Vtl::SimRecordingWriter::Plan plan;
        plan.beginMs = kFirstDayMs;
        plan.endMs = kFirstDayMs + hours * kHourMs;
        plan.partFiles = true;
        plan.pqaAveragingCode = quint8(averaging);
        plan.pqaPeriodMs = periodMs;
        plan.pqaPayload = [payload](const Vtl::SimRecordingSignal&, qint64, qint64) {
            return payload;
        };
        if (!Vtl::SimRecordingCard::writeRecording(path, Vtl::SimRecordingSignal(), {plan}))
            return;
        for (const QString& file : aggregateFiles())
            aggregateBytes += quint64(QFileInfo(file).size());
        ok = aggregateBytes > 0;
    }

    QStringList aggregateFiles() const
    {
        QStringList files;
        QDirIterator it(path + QStringLiteral("/POINT1"), {QStringLiteral("*.PQA")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }
};

// Arguments: averaging code, hours.
const Card& card(Averaging averaging, int hours)
{
    // Kept for the run; the folders are removed at exit.
    static std::map<std::pair<int, int>, std::unique_ptr<Card>> cards;
    std::unique_ptr<Card>& data = cards[{int(averaging), hours}];
    if (!data) {
        // The records of both averagings hold every group the model records.
        const bool fast = averaging == Averaging_200ms;
        data = std::make_unique<Card>(averaging, fast ? 200 : 600000, hours);
    }
    return *data;
}

// Every file read in 1 MiB pieces, the reference of the import.
double plainReadSeconds(const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray piece(int(kReadPieceBytes), Qt::Uninitialized);
    quint64 read = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (qint64 n = 0; (n = file.read(piece.data(), kReadPieceBytes)) > 0;)
            read += quint64(n);
    }
    benchmark::DoNotOptimize(read);
    return double(timer.nsecsElapsed()) / 1e9;
}

// A plain write of bytes (the archive's size) in 1 MiB pieces into a new file beside path, the
// second half of the import's reference.
double plainWriteSeconds(const QString& path, quint64 bytes)
{
    const QByteArray piece(int(kReadPieceBytes), '\x5a');
    QElapsedTimer timer;
    timer.start();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        for (quint64 left = bytes; left > 0;) {
            const qint64 n = qint64(std::min<quint64>(left, quint64(piece.size())));
            if (file.write(piece.constData(), n) != n)
                break;
            left -= quint64(n);
        }
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QFile::remove(path);
    return seconds;
}

struct StoredArchive
{
    // The bytes of the archive's stored aggregate rows.
    quint64 aggregateBytes = 0;
    // A 32-bit FNV-1a sum over the names and bytes of the aggregate entries (rows, time index,
    // periods), in name order: a change of the import's speed must leave it as it was.
    quint32 checksum = 2166136261u;

    void add(const QByteArray& bytes)
    {
        for (const char byte : bytes)
            checksum = (checksum ^ quint8(byte)) * 16777619u;
    }
};

StoredArchive storedArchive(const QString& archivePath)
{
    StoredArchive stored;
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return stored;
    QStringList names = archive.entryNames();
    names.sort();
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String("A1/")))
            continue;
        const QByteArray bytes = archive.readEntry(name);
        stored.add(name.toUtf8());
        stored.add(bytes);
        stored.aggregateBytes += quint64(bytes.size());
    }
    return stored;
}

// The archive's size an import of the source wrote last, by source: the bytes of the plain write
// timed before the next import of it.
quint64& knownArchiveBytes(const QString& source)
{
    static std::map<QString, quint64> sizes;
    return sizes[source];
}

// The reference of one import: the plain read of the files the import reads and the plain write
// of the archive's size. It is timed right before and right after the import, each side the
// faster of its two timings, so that neither the archive's own writing back to the disk after the
// import nor a burst of another program's load at one of the two moments makes it slower than the
// same I/O on the same machine at the other moment.
struct Reference
{
    double read = 0;
    double write = 0;

    void time(const QStringList& files, const QString& scratch, quint64 archiveBytes, bool first)
    {
        const double r = plainReadSeconds(files);
        const double w = plainWriteSeconds(scratch, archiveBytes);
        read = first ? r : std::min(read, r);
        write = first ? w : std::min(write, w);
    }
};

// Imports source over range once per iteration and sets the counters: inputBytes are the bytes
// of files, the files the import reads and the reference reads. An untimed import first gives the
// archive's size, which the plain write before each timed import writes.
void measureImport(benchmark::State& state, const QString& source, const QStringList& files,
                   quint64 inputBytes, const Vtl15CmtDateTimeRange& range)
{
    quint64& archiveBytes = knownArchiveBytes(source);
    if (archiveBytes == 0) {
        QTemporaryDir folder;
        const QString archive = folder.filePath(QStringLiteral("sized.trvar20"));
        if (VtlBench::runImport(source, archive, range) != Status_Ok) {
            state.SkipWithError("import failed");
            return;
        }
        archiveBytes = quint64(QFileInfo(archive).size());
    }
    double plainSeconds = 0;
    double writeSeconds = 0;
    double importSeconds = 0;
    double peakMiB = 0;
    double jobPeakMiB = 0;
    bool peakExact = true;
    StoredArchive stored;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString archive = folder.filePath(QStringLiteral("imported.trvar20"));
        const QString scratch = folder.filePath(QStringLiteral("plain.bin"));
        Reference reference;
        reference.time(files, scratch, archiveBytes, true);
        QElapsedTimer timer;
        const VtlBench::JobPeak peak;
        state.ResumeTiming();
        timer.start();
        if (VtlBench::runImport(source, archive, range) != Status_Ok)
            state.SkipWithError("import failed");
        importSeconds += double(timer.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        peakMiB = std::max(peakMiB, peak.peakMiB());
        jobPeakMiB = std::max(jobPeakMiB, peak.jobMiB());
        peakExact = peakExact && peak.isExact();
        // The overviews' files, written after the import's end, are not left to the next one.
        if (!Vtl15::waitForImportedArchiveOverviews(VtlBench::kOverviewsWrittenMs))
            state.SkipWithError("plot overviews not written");
        archiveBytes = quint64(QFileInfo(archive).size());
        reference.time(files, scratch, archiveBytes, false);
        plainSeconds += reference.read;
        writeSeconds += reference.write;
        stored = storedArchive(archive);
        if (stored.aggregateBytes == 0)
            state.SkipWithError("no aggregate rows stored");
        state.ResumeTiming();
    }
    const double megabytes = double(inputBytes) * double(state.iterations()) / 1e6;
    state.counters["input_MB"] = double(inputBytes) / 1e6;
    state.counters["archive_MB"] = double(archiveBytes) / 1e6;
    state.counters["import_MB_per_s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsRate);
    state.counters["plain_read_MB_per_s"] = plainSeconds > 0 ? megabytes / plainSeconds : 0;
    state.counters["plain_write_s"] = writeSeconds / double(state.iterations());
    state.counters["share_of_plain_read_pct"] =
        importSeconds > 0 ? 100.0 * plainSeconds / importSeconds : 0;
    // The goal: at least 50 % of the plain read of the files followed by the plain write of the
    // archive's size.
    state.counters["share_of_read_and_write_pct"] =
        importSeconds > 0 ? 100.0 * (plainSeconds + writeSeconds) / importSeconds : 0;
    state.counters["stored_MB"] = double(stored.aggregateBytes) / 1e6;
    state.counters["archive_checksum"] = double(stored.checksum);
    // The import's own peak: the process's peak while it ran, and what it added to the memory
    // resident before it (the card's files written for the run and earlier cases stay resident).
    state.counters["peak_rss_MiB"] = peakMiB;
    state.counters["import_peak_MiB"] = jobPeakMiB;
    state.counters["peak_is_own"] = peakExact ? 1 : 0;
}

void BM_WeekImport(benchmark::State& state)
{
    const Averaging averaging = Averaging(state.range(0));
    const int hours = int(state.range(1));
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const Card& data = card(averaging, hours);
    if (data.ok) {
        const Vtl15CmtDateTimeRange range(
            Vtl15CmtDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(kFirstDayMs, Qt::UTC)),
            Vtl15CmtDateTime::fromQDateTime(
                QDateTime::fromMSecsSinceEpoch(kFirstDayMs + hours * kHourMs, Qt::UTC)));
        measureImport(state, data.path, data.aggregateFiles(), data.aggregateBytes, range);
    } else {
        state.SkipWithError("card not written");
    }
    qInstallMessageHandler(previous);
}

// The simulator's standard recording of the recorded days (a year, or VTL_BENCH_DAYS): 10-minute
// blocks of every quantity of the user's and the norm's records, events, oscillograms and the
// other record streams of the card.
struct RecordedDaysCard
{
    QTemporaryDir folder;
    QString path;
    QStringList files;
    quint64 bytes = 0;
    bool ok = false;

    explicit RecordedDaysCard(int days)
        : path(folder.filePath(QStringLiteral("card")))
    {
        if (!Vtl::SimCard::generate(path, Vtl::SimR35Identity(), 7, {}, identityKey())
            || !Vtl::SimRecordingCard::writeDays(path, Vtl::SimR35Identity(), identityKey(),
                                                 VtlBench::kFirstDay, days))
            return;
        // The card's model records no transients: its import never opens the transients'
        // files, and the reference does not read them either.
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.endsWith(QLatin1String(".PQT"), Qt::CaseInsensitive))
                files << file;
        }
        files.sort();
        for (const QString& file : qAsConst(files))
            bytes += quint64(QFileInfo(file).size());
        ok = bytes > 0;
    }
};

// The recorded days' import: every file of the card the import opens is the input of the
// reference's read.
void BM_YearImport(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    static const RecordedDaysCard data(VtlBench::recordedDays());
    if (data.ok)
        measureImport(state, data.path, data.files, data.bytes,
                      VtlBench::recordingRange(VtlBench::recordedDays()));
    else
        state.SkipWithError("card not written");
    qInstallMessageHandler(previous);
    state.counters["days"] = double(VtlBench::recordedDays());
}

// The plain sequential read of the same files on its own.
void BM_PlainSequentialRead(benchmark::State& state)
{
    const Card& data = card(Averaging(state.range(0)), int(state.range(1)));
    if (!data.ok) {
        state.SkipWithError("card not written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadSeconds(data.aggregateFiles()));
    state.counters["plain_read_MB_per_s"] =
        benchmark::Counter(double(data.aggregateBytes) * double(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({Averaging_10min, kWeekHours});
    benchmark->Args({Averaging_200ms, 1});
    if (qgetenv("VTL_BENCH_LARGE") == "1") {
        benchmark->Args({Averaging_200ms, kDayHours});
        benchmark->Args({Averaging_200ms, kWeekHours});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_WeekImport)->Apply(sizes)->Iterations(1);
BENCHMARK(BM_PlainSequentialRead)->Apply(sizes);
BENCHMARK(BM_YearImport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return VtlBench::runRecordedDayBenchmarks(argc, argv, false);
}
