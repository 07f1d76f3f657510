// fuzz-links: vtl_engines_logs vtl_engines_import
// Arbitrary bytes as an analyzer's text log, handed to every reader of that log: the parser of the
// recording periods (with and without points that must have periods, and again with the line the
// import appends to a log left open), the scan of time zones and clock resynchronisations and the
// GPS position parser, and then as the log of a card folder through the log, time-zone and GPS
// steps of an import. Whatever the text: an accepted log holds only closed periods that do not
// end before they begin, every period list writes and reads back as "rpd" records, the scan gives
// whole 10- and 12-byte records and ranges that do not end before they begin, the GPS text has
// its four point lines, and the import steps end with a status and store entries of whole
// records (the "log" entry exactly the file).

#include "ArchiveEntryNames.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "LogFileImport.h"
#include "LogFileParser.h"
#include "LogRecovery.h"
#include "RecordingPeriod.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeaDefaultArchiveStorage.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimGps.h"
#include "Vtl15CeimGpsLogParser.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimTimeZone.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmimArchiveImportContex.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QSemaphore>

#include <cstdint>
#include <memory>

namespace {

using Vtl::LogFileParser;

// Every list of the parser: periods in range are among the periods, and the periods go through
// the "rpd" records unchanged.
void checkPeriods(const LogFileParser& parser, bool accepted)
{
    const Vtl15::Vtl15CmtDateTimeRange everything(Vtl15::Vtl15CmtDateTime::minimum(),
                                                  Vtl15::Vtl15CmtDateTime::maximum());
    for (int list = 0; list < LogFileParser::kPointCount; ++list) {
        const LogFileParser::Periods periods = parser.periods(list);
        if (accepted) {
            for (const LogFileParser::Period& period : periods)
                FUZZ_REQUIRE(!period.isOpen() && !(period.end < period.begin));
        }
        FUZZ_REQUIRE(parser.periodsInRange(list, everything).size() <= periods.size());
        const Vtl15::RecordingPeriods records = Vtl::LogFileImport::recordingPeriods(periods);
        FUZZ_REQUIRE(Vtl15::RecordingPeriod::deserialize(Vtl15::RecordingPeriod::serialize(records))
                     == records);
        // The stored form carries the reasons as stored bytes, which read back as the reasons.
        const QByteArray stored = Vtl::LogFileImport::recordingPeriodDescriptions(periods);
        FUZZ_REQUIRE(stored.size() == records.size() * 19);
        const Vtl15::RecordingPeriods read = Vtl::LogFileImport::recordingPeriodsOfDescriptions(
            Vtl15::RecordingPeriod::deserialize(stored));
        FUZZ_REQUIRE(read.size() == records.size());
        for (int i = 0; i < read.size(); ++i) {
            const Vtl15::RecordingPeriod& record = records.at(i);
            FUZZ_REQUIRE(read.at(i).begin() == record.begin() && read.at(i).end() == record.end()
                         && read.at(i).probeType() == record.probeType());
            FUZZ_REQUIRE(read.at(i).firstChannel() == record.firstChannel()
                         && read.at(i).secondChannel() == record.secondChannel());
        }
    }
    FUZZ_REQUIRE(parser.periods(-1).isEmpty()
                 && parser.periods(LogFileParser::kPointCount).isEmpty());
}

void parseLog(const QByteArray& log)
{
    LogFileParser parser;
    checkPeriods(parser, parser.parse(log) == Vtl15::Status_Ok);
    // Points the analyzer reports as holding data must have periods.
    LogFileParser strict;
    strict.setPresentPointIndexes({0, 1, 2, 3});
    checkPeriods(strict, strict.parse(log) == Vtl15::Status_Ok);
    // A log of a running measurement, closed by the import's line.
    const QDateTime wallClock(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    LogFileParser closed;
    checkPeriods(closed,
                 closed.parse(Vtl::LogRecovery::withImportStartedLine(log, wallClock))
                     == Vtl15::Status_Ok);
}

void scanLog(const QByteArray& log)
{
    QByteArray copy = log;
    QBuffer buffer(&copy);
    Vtl15::Vtl15CeimAnalyzerLogScanner scanner;
    FUZZ_REQUIRE(scanner.scan(buffer));
    for (const auto& zone : scanner.timeZones()) {
        FUZZ_REQUIRE(zone.second.size()
                     == Vtl15::Vtl15CeimAnalyzerLogScanner::kTimeZoneRecordBytes);
        FUZZ_REQUIRE(zone.first < 4 || zone.first == Vtl15::Vtl15CeimAnalyzerLogScanner::kNoPoint);
    }
    for (quint8 point : {quint8(0), quint8(1), quint8(2), quint8(3),
                         Vtl15::Vtl15CeimAnalyzerLogScanner::kNoPoint}) {
        const QByteArray zone = scanner.timeZoneOf(point);
        FUZZ_REQUIRE(zone.isEmpty()
                     || zone.size() == Vtl15::Vtl15CeimAnalyzerLogScanner::kTimeZoneRecordBytes);
    }
    const QByteArray resyncs = scanner.resyncRecords();
    FUZZ_REQUIRE(resyncs.size() % Vtl15::Vtl15CeimAnalyzerLogScanner::kResyncRecordBytes == 0);
    const Vtl15::Vtl15CmtDateTimeRangeSet shifts =
        Vtl15::Vtl15CeimAnalyzerLogScanner::timeShiftRanges(resyncs);
    for (const Vtl15::Vtl15CmtDateTimeRange& range : shifts.ranges())
        FUZZ_REQUIRE(!(range.end() < range.begin()));
    // The raw log read as stored records (bytes past the last whole record are ignored).
    Vtl15::Vtl15CeimAnalyzerLogScanner::timeShiftRanges(log);
}

void parseGps(const QByteArray& log)
{
    Vtl15::Vtl15CeimGpsLogParser parser;
    const QByteArray text = parser.parse(log).serialize();
    FUZZ_REQUIRE(parser.positions().size() == Vtl15::Vtl15CeimGpsLogParser::kPointCount);
    FUZZ_REQUIRE(text.startsWith("P1 ") && text.endsWith('\r') && text.count("\r\nP") == 3);
}

// The log as the root log of an R35 card through the import steps that read it.
void importLog(const QByteArray& log, int point)
{
    const Vtl15::Vtl15CmgR35DirTreeLayout layout;
    FuzzScratch::clear();
    if (!FuzzScratch::write(QStringLiteral("card/") + layout.logFileName(), log))
        return;
    Vtl15::Vtl15CeimRawArchive raw(FuzzScratch::path(QStringLiteral("card")));
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    if (archive.create(FuzzScratch::path(QStringLiteral("out.trvar20")), 1) != Vtl15::Status_Ok)
        return;
    // Whole days around the test logs' dates, so that some periods fall inside, some outside.
    const Vtl15::Vtl15CmtDateTimeRange range(Vtl15::Vtl15CmtDateTime::fromDate(2024, 1, 1),
                                             Vtl15::Vtl15CmtDateTime::fromDate(2026, 1, 1));
    Vtl15::Vtl15CmimArchiveImportContex context(&raw, &archive,
                                                point == 3 ? Vtl15::Vtl15CmtDateTimeRange() : range,
                                                point, &layout, QStringLiteral("OQT-R35"));
    QObject::connect(
        &context, &Vtl15::Vtl15ImimImportContex::signalProgressError, &context,
        [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
        Qt::DirectConnection);

    if (Vtl::LogFileImport(&context).import() == Vtl15::Status_Ok) {
        FUZZ_REQUIRE(archive.readEntry(Vtl15::logEntryName()) == log);
        FUZZ_REQUIRE(archive.readEntry(Vtl15::recordingPeriodsLogEntryName()).size() % 19 == 0);
    }
    if (Vtl15::Vtl15CeimTimeZone(&context, layout.logFileName()).import() == Vtl15::Status_Ok) {
        const QByteArray zone = archive.readEntry(Vtl15::timeZoneEntryName());
        FUZZ_REQUIRE(zone.isEmpty()
                     || zone.size() == Vtl15::Vtl15CeimAnalyzerLogScanner::kTimeZoneRecordBytes);
        FUZZ_REQUIRE(archive.readEntry(Vtl15::timeShiftEntryName()).size()
                         % Vtl15::Vtl15CeimAnalyzerLogScanner::kResyncRecordBytes
                     == 0);
    }
    Vtl15::Vtl15CeimGps gps(std::make_unique<Vtl15::Vtl15CeimGpsLogParser>(),
                            std::make_unique<Vtl15::Vtl15CeaDefaultArchiveStorage>(&raw, &archive),
                            layout.logFileName());
    if (gps.import() == Vtl15::Status_Ok)
        FUZZ_REQUIRE(archive.readEntry(Vtl15::gpsEntryName()).startsWith("P1 "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray log = fuzzBytes(data, size);
    parseLog(log);
    scanLog(log);
    parseGps(log);
    importLog(log, int(size % 4));
    return 0;
}
