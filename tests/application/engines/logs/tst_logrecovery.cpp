/*
 * Checks log recovery at three stages: text built from known ranges, a running log closed by an
 * import line, and the result stored in an archive. The first two hand the produced text to
 * LogFileParser, so it has to satisfy the parser and not only match fixed strings. The archive
 * test works on a real file in a temporary directory, and the archive it creates is closed before
 * writeEntry is given the same path.
 */
#include "ArchiveEntryReading.h"
#include "LogFileParser.h"
#include "LogRecovery.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Vtl::LogRecovery;

namespace {

Vtl15CmtDateTime at(int day, int hour, int minute = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, 3, quint8(day), quint8(hour), quint8(minute), 0);
    return t;
}

} // namespace

class TstLogRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    // Ranges come out in begin order, then point order, and read back as the same periods.
    void substituteLogReadsBack()
    {
        // The list is out of order, and its first and last ranges both begin at 10:00 on day 3, so
        // only the point number can put point 1 ahead of point 2.
        const QList<LogRecovery::RecordingRange> ranges{
            {Vtl15CmtDateTimeRange(at(3, 10), at(3, 12)), 2},
            {Vtl15CmtDateTimeRange(at(2, 9, 5), at(2, 11)), 1},
            {Vtl15CmtDateTimeRange(at(3, 10), at(3, 11)), 1}};
        const QByteArray log = LogRecovery::substituteLog(ranges);
        QVERIFY(log.startsWith(
            "M011 2026-03-02 09:05:00 Measurements started by user recover, POINT 1\r\n"
            "M111 2026-03-02 11:00:00 Measurements stopped by user recover, POINT 1\r\n"
            "M011 2026-03-03 10:00:00"));
        QVERIFY(log.endsWith("M112 2026-03-03 12:00:00 Measurements stopped by user recover, "
                             "POINT 2\r\n"));

        Vtl::LogFileParser parser;
        QCOMPARE(parser.parse(log), Status_Ok);
        QCOMPARE(parser.periods(0).size(), 2);
        // periods() counts points from 0: index 1 holds POINT 2, the range that ends at 12:00.
        QCOMPARE(parser.periods(1).size(), 1);
        QCOMPARE(parser.periods(1)[0].end, at(3, 12));
    }

    // The import line closes a running measurement, so the log then parses.
    void importStartedLineClosesRecording()
    {
        const QByteArray running = "M011 2026-03-02 10:00:00 Measurements started\r\n";
        Vtl::LogFileParser parser;
        // A start without a stop is a data error. The same parser runs again below, so a failed
        // parse must leave nothing behind that spoils the next one.
        QCOMPARE(parser.parse(running), Status_Analysis_DataError);
        const QByteArray closed = LogRecovery::withImportStartedLine(
            running, QDateTime(QDate(2026, 3, 2), QTime(12, 30, 5), Qt::UTC));
        QVERIFY(closed.endsWith("A000 2026-03-02 12:30:05 Application: Import data started\n"));
        QCOMPARE(parser.parse(closed), Status_Ok);
        QCOMPARE(parser.periods(0)[0].end.hour(), 12);
    }

    // A second write replaces the entry written last instead of failing or growing the archive.
    void writeEntryAddsThenReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.trvar20"));
        {
            Vtl15CeaArchiverTRVAR20 archive;
            QCOMPARE(archive.create(path, 1), Status_Ok);
            QCOMPARE(archive.addEntryData(QStringLiteral("OQTR18.LOG"), "old", true), Status_Ok);
            QCOMPARE(archive.close(), Status_Ok);
        }
        const QString name = LogRecovery::recoveredEntryName(QStringLiteral("OQTR18.LOG"));
        QCOMPARE(name, QStringLiteral("OQTR18.LOG.recovered"));
        // The first text is longer than the second, so bytes left over from it would show when the
        // entry is read back as exactly "second".
        QCOMPARE(LogRecovery::writeEntry(path, name, "first and longer"), Status_Ok);
        QCOMPARE(LogRecovery::writeEntry(path, name, "second"), Status_Ok);

        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(archive.entryNames(), (QStringList{QStringLiteral("OQTR18.LOG"), name}));
        QCOMPARE(readArchiveEntry(archive, name), QByteArray("second"));
        QCOMPARE(readArchiveEntry(archive, QStringLiteral("OQTR18.LOG")), QByteArray("old"));
        // For a path where no archive exists the expected answer is Status_NotFound, not a new
        // archive.
        QCOMPARE(LogRecovery::writeEntry(dir.filePath(QStringLiteral("none.trvar20")), name, "x"),
                 Status_NotFound);
    }
};

VTL_TEST_MAIN_CORE(TstLogRecovery)
#include "tst_logrecovery.moc"
