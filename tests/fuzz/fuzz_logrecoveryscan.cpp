// fuzz-links: vtl_engines_logs vtl_engines_import
// Arbitrary bytes as the recorded files the log recovery scans when an analyzer's log is missing:
// the input holds two parts (see FuzzParts.h), an aggregate file (PQA) and an event file (VOV) of
// point 2 on 2026-03-02. They are scanned as the R26 family's day files and as the part files of
// the other models (both from a card folder, with the scan's progress), and the part files also
// through the whole recovery of a dump archive, which stores the substitute log. Whatever the
// bytes: every scanned range ends at or after its begin, the progress never passes its share,
// and a substitute log made of the ranges, or stored by the recovery, reads back through the log
// parser as a consistent log of closed periods.

#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "LogFileParser.h"
#include "LogRecovery.h"
#include "LogRecoveryProgress.h"
#include "LogRecoveryScan.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <cstdint>

namespace {

constexpr int kPoint = 1;

// The substitute log a recovery would store for the ranges must read as a consistent log (an
// empty one, of no ranges, as no log).
void checkSubstitute(const QByteArray& log)
{
    Vtl::LogFileParser parser;
    FUZZ_REQUIRE(parser.parse(log) == (log.isEmpty() ? Vtl15::Status_NotFound : Vtl15::Status_Ok));
}

void scan(const QString& model, const QString& pqa, const QString& vov,
          const QList<QByteArray>& parts)
{
    FuzzScratch::clear();
    if (!FuzzScratch::write(pqa, parts.at(0)) || !FuzzScratch::write(vov, parts.at(1)))
        return;
    Vtl15::Vtl15CeimRawArchive raw(FuzzScratch::path(QStringLiteral("card")));
    const Vtl15::Vtl15CmgR35DirTreeLayout layout;
    const Vtl15::Vtl15CmtDateTime day = Vtl15::Vtl15CmtDateTime::fromDate(2026, 3, 2);
    Vtl::LogRecoveryProgress progress(1);
    const Vtl15::Vtl15CmtDateTimeRangeSet ranges = Vtl::LogRecoveryScan::scanRecordedRanges(
        raw, Vtl15::Vtl15CmtDateTimeRange(day, day + Vtl15::Vtl15CmtDateTimeSpan::fromDays(1)),
        kPoint, layout, model, &progress);
    FUZZ_REQUIRE(progress.percentage() <= Vtl::LogRecoveryProgress::kStepsPerSource + 1e-6);
    QList<Vtl::LogRecovery::RecordingRange> recorded;
    for (const Vtl15::Vtl15CmtDateTimeRange& range : ranges.ranges()) {
        FUZZ_REQUIRE(!(range.end() < range.begin()));
        recorded.append({range, kPoint + 1});
    }
    checkSubstitute(Vtl::LogRecovery::substituteLog(recorded));
}

// The part files in a dump archive through the whole recovery.
void recover(const QList<QByteArray>& parts)
{
    FuzzScratch::clear();
    const QString path = FuzzScratch::path(QStringLiteral("dump.trvar20"));
    {
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 1) != Vtl15::Status_Ok
            || archive.addEntryData(QStringLiteral("POINT2/20260302/26030200.PQA"), parts.at(0),
                                    false)
                != Vtl15::Status_Ok
            || archive.addEntryData(QStringLiteral("POINT2/20260302/26030200.VOV"), parts.at(1),
                                    false)
                != Vtl15::Status_Ok
            || archive.close() != Vtl15::Status_Ok)
            return;
    }
    const Vtl15::Vtl15CmgR35DirTreeLayout layout;
    if (Vtl::LogRecoveryScan::recoverLog(path, layout) != Vtl15::Status_Ok)
        return;
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    FUZZ_REQUIRE(archive.open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly)
                 == Vtl15::Status_Ok);
    checkSubstitute(archive.readEntry(Vtl::LogRecovery::recoveredEntryName(layout.logFileName())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 2);
    scan(QStringLiteral("OQT-R26"), QStringLiteral("card/POINT2/20260302/20260302.PQA"),
         QStringLiteral("card/POINT2/20260302/20260302.VOV"), parts);
    scan(QStringLiteral("OQT-R35"), QStringLiteral("card/POINT2/20260302/26030200.PQA"),
         QStringLiteral("card/POINT2/20260302/26030200.VOV"), parts);
    recover(parts);
    return 0;
}
