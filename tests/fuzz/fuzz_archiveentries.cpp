// fuzz-links: vtl_reports_evaluation vtl_engines_import
// Arbitrary bytes as the small entries an archive keeps beside its recorded data, read by every
// reader of each: the input holds six parts (see FuzzParts.h), "metaConfig", the recorded ranges
// of set 4 ("A1/4/M"), "tz", "ths", "gps" and "rpd", stored in a fresh archive (an empty part is
// left out, so that missing entries are read too). Whatever the bytes: the readers answer
// without reading outside the entries, every range they give ends at or after its begin, a range
// list is never empty, time-zone records and recording periods write back to the bytes they were
// read from, and every point's position is laid out from its line ("---" without an entry).

#include "ArchiveEntryNames.h"
#include "ClockResyncRecord.h"
#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "GpsLocationParser.h"
#include "GpsLocationReader.h"
#include "RecordingPeriod.h"
#include "RecordingPeriods.h"
#include "RecordingTimeData.h"
#include "TimeZoneRecord.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CestMetaConfigReader.h"

#include <QtCore/QSharedPointer>

#include <cstdint>
#include <memory>

namespace {

constexpr int kSet = 4;

void requireOrdered(const Vtl15::Vtl15CmtDateTimeRange& range)
{
    FUZZ_REQUIRE(!(range.end() < range.begin()));
}

void readMetaConfig(const Vtl15::Vtl15CeaArchiverTRVAR20& archive)
{
    Vtl15::Vtl15CestMetaConfigReader reader(archive);
    const Vtl15::Status attached = reader.attach();
    FUZZ_REQUIRE(reader.isAttached() == (attached == Vtl15::Status_Ok));
    if (attached != Vtl15::Status_Ok)
        return;
    FUZZ_REQUIRE(reader.attach() == Vtl15::Status_OperationError);
    reader.isVersion6();
    requireOrdered(reader.readRange());
    reader.detach();
    FUZZ_REQUIRE(!reader.isAttached());
}

void readTimeEntries(const Vtl15::Vtl15CeaArchiverTRVAR20& archive, const QByteArray& zone,
                     const QByteArray& shifts, const QByteArray& periods)
{
    const QVector<Vtl15::Vtl15CmtDateTimeRange> recorded =
        Vtl15::readRecordingPeriods(archive, kSet);
    FUZZ_REQUIRE(!recorded.isEmpty());
    for (const Vtl15::Vtl15CmtDateTimeRange& range : recorded)
        requireOrdered(range);

    const Vtl15::RecordingTimeData time = Vtl15::RecordingTimeData::load(archive);
    for (const Vtl15::Vtl15CmtDateTimeRange& range : time.timeShifts().ranges())
        requireOrdered(range);

    const QVector<Vtl15::Vtl15CmtDateTimeRange> resyncs =
        Vtl15::ClockResyncRecord::rangesOf(shifts);
    FUZZ_REQUIRE(resyncs.size()
                 == (shifts.size() % Vtl15::ClockResyncRecord::kStoredBytes == 0
                         ? shifts.size() / Vtl15::ClockResyncRecord::kStoredBytes
                         : 0));
    for (const Vtl15::Vtl15CmtDateTimeRange& range : resyncs)
        requireOrdered(range);
    for (const Vtl15::Vtl15CmtDateTimeRange& range :
         Vtl15::Vtl15CeimAnalyzerLogScanner::timeShiftRanges(shifts).ranges())
        requireOrdered(range);

    const Vtl15::TimeZoneRecord first = Vtl15::TimeZoneRecord::firstOf(zone);
    if (zone.size() >= Vtl15::TimeZoneRecord::kStoredBytes)
        FUZZ_REQUIRE(first.toStored() == zone.left(Vtl15::TimeZoneRecord::kStoredBytes));
    const Vtl15::TimeZoneRecord again = Vtl15::TimeZoneRecord::fromStored(first.toStored());
    FUZZ_REQUIRE(again.dateTime() == first.dateTime() && again.value() == first.value());

    const Vtl15::RecordingPeriods read = Vtl15::RecordingPeriod::deserialize(periods);
    const int whole = periods.size() / int(sizeof(Vtl15::RecordingPeriod));
    FUZZ_REQUIRE(read.size() == whole);
    FUZZ_REQUIRE(Vtl15::RecordingPeriod::serialize(read)
                 == periods.left(whole * int(sizeof(Vtl15::RecordingPeriod))));
    FUZZ_REQUIRE(time.periods() == read);
    FUZZ_REQUIRE(time.hasTimeZone() == (zone.size() >= Vtl15::TimeZoneRecord::kStoredBytes));
}

void readPositions(const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive, const QByteArray& gps)
{
    const Reports::GpsLocationParser parser;
    const Reports::GpsLocationReader reader(std::make_unique<Reports::GpsLocationParser>(),
                                            Vtl15::gpsEntryName());
    for (quint8 line = 0; line < 6; ++line) {
        const QString text = parser.parse(gps, line);
        const QString location = reader.locationText(archive, line);
        // Without an entry every point reads "---"; a line is laid out, never lost.
        if (gps.isEmpty())
            FUZZ_REQUIRE(location == QStringLiteral("---"));
        else
            FUZZ_REQUIRE(location.size() >= text.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 6);
    const QStringList names{Vtl15::metaConfigEntryName(), Vtl15::a1PeriodsEntryName(kSet),
                            Vtl15::timeZoneEntryName(),   Vtl15::timeShiftEntryName(),
                            Vtl15::gpsEntryName(),        Vtl15::recordingPeriodsLogEntryName()};
    FuzzScratch::clear();
    const QString path = FuzzScratch::path(QStringLiteral("entries.trvar20"));
    {
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 1) != Vtl15::Status_Ok)
            return 0;
        for (int i = 0; i < names.size(); ++i) {
            if (!parts.at(i).isEmpty()
                && archive.addEntryData(names.at(i), parts.at(i), false) != Vtl15::Status_Ok)
                return 0;
        }
        if (archive.close() != Vtl15::Status_Ok)
            return 0;
    }
    const auto archive = QSharedPointer<Vtl15::Vtl15CeaArchiverTRVAR20>::create();
    if (archive->open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Vtl15::Status_Ok)
        return 0;
    readMetaConfig(*archive);
    readTimeEntries(*archive, parts.at(2), parts.at(3), parts.at(5));
    readPositions(archive, parts.at(4));
    return 0;
}
