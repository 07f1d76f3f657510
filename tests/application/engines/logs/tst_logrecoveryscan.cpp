// ctest-links: vtl_simrecordings
// The substitute log of a downloaded recording: aggregate blocks of 10:00 to 12:00 give one range
// a block's span wider on each side, an event without an end lasts a minute, every one of the
// four points is scanned, a recording without data is a read error, and a second recovery
// replaces the substitute log. The R26 family's block headers carry no length: every block of a
// day file counts, not only the first. The scan's progress reaches its source's share.

#include "LogRecovery.h"
#include "LogRecoveryProgress.h"
#include "LogRecoveryScan.h"
#include "SimRecordingRecords.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgR35DirTreeLayout.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using namespace Vtl15;
using Vtl::SimRecordingRecords;

namespace {

constexpr quint32 kTicksPerMinute = 600000;

// Aggregate blocks of 10 minutes from 10:00 to 12:00.
QByteArray aggregateBlocks()
{
    QByteArray bytes;
    for (quint32 minute = 600; minute < 720; minute += 10) {
        bytes += SimRecordingRecords::pqaV45(
            5, 0, 13, SimRecordingRecords::kBias + minute * kTicksPerMinute,
            SimRecordingRecords::kBias + (minute + 10) * kTicksPerMinute, QByteArray(36, '\0'));
    }
    return bytes;
}

// R26 aggregate blocks of 10 minutes from 10:00: a 20-byte header (no length; start and end in
// 100 us from the day's start at 10 and 14) and a body of bodyBytes.
QByteArray r26AggregateBlocks(int count, int bodyBytes)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray block(20 + bodyBytes, '\0');
        block[0] = 'A';
        block[1] = 'G';
        const quint32 minute = 600 + 10 * quint32(i);
        qToLittleEndian<quint32>(minute * kTicksPerMinute, block.data() + 10);
        qToLittleEndian<quint32>((minute + 10) * kTicksPerMinute, block.data() + 14);
        bytes += block;
    }
    return bytes;
}

// Writes the entries into a new archive at path.
void writeArchive(const QString& path, const QStringList& names, const QList<QByteArray>& contents)
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Status_Ok);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(archive.addEntryData(names.at(i), contents.at(i), false), Status_Ok);
    QCOMPARE(archive.close(), Status_Ok);
}

QString isoTime(const Vtl15CmtDateTime& time)
{
    return time.toQDateTime().toUTC().toString(Qt::ISODate);
}

QByteArray eventWithoutEnd(quint32 beginMinute)
{
    SimRecordingRecords::Event event;
    event.value = 1;
    event.spanKind = 0;
    event.beginTicks = beginMinute * kTicksPerMinute;
    return SimRecordingRecords::vovV2(event);
}

// An event whose begin is missing, ending at the given minute of the file's day (absent: neither
// time is known).
QByteArray eventWithoutBegin(quint32 endTicks)
{
    SimRecordingRecords::Event event;
    event.value = 1;
    event.spanKind = 1;
    event.endTicks = endTicks;
    return SimRecordingRecords::vovV2(event);
}

// An event of the file's day that began before the day's midnight (minutes may be negative).
QByteArray eventAcrossMidnight(qint32 beginMinute, qint32 endMinute)
{
    SimRecordingRecords::Event event;
    event.value = 1;
    event.spanKind = 2;
    event.beginTicks = quint32(beginMinute * qint32(kTicksPerMinute));
    event.endTicks = quint32(endMinute * qint32(kTicksPerMinute));
    return SimRecordingRecords::vovV2(event);
}

} // namespace

class TestLogRecoveryScan : public QObject
{
    Q_OBJECT

private slots:
    void substituteLog_data();
    void substituteLog();
    void secondRecoveryReplacesTheLog();
    void scannedRange_data();
    void scannedRange();
};

void TestLogRecoveryScan::substituteLog_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("log");

    QTest::newRow("aggregates of point 1")
        << QStringList{"POINT1/20260302/26030200.PQA"} << QList<QByteArray>{aggregateBlocks()}
        << Status_Ok
        << QByteArray("M011 2026-03-02 09:50:00 Measurements started by user recover, POINT 1\r\n"
                      "M111 2026-03-02 12:10:00 Measurements stopped by user recover, POINT 1\r\n");
    QTest::newRow("an event without end on point 4")
        << QStringList{"POINT4/20260303/26030300.VOV"} << QList<QByteArray>{eventWithoutEnd(90)}
        << Status_Ok
        << QByteArray("M014 2026-03-03 01:30:00 Measurements started by user recover, POINT 4\r\n"
                      "M114 2026-03-03 01:31:00 Measurements stopped by user recover, POINT 4\r\n");
    QTest::newRow("two points in begin order")
        << QStringList{"POINT2/20260302/26030200.VOV", "POINT1/20260303/26030300.VOV"}
        << QList<QByteArray>{eventWithoutEnd(0), eventWithoutEnd(0)} << Status_Ok
        << QByteArray("M012 2026-03-02 00:00:00 Measurements started by user recover, POINT 2\r\n"
                      "M112 2026-03-02 00:01:00 Measurements stopped by user recover, POINT 2\r\n"
                      "M011 2026-03-03 00:00:00 Measurements started by user recover, POINT 1\r\n"
                      "M111 2026-03-03 00:01:00 Measurements stopped by user recover, POINT 1\r\n");
    // Event times are signed offsets from the file's day: 10 minutes before its midnight is the
    // day before, not some 119 hours after.
    QTest::newRow("an event begun before the day's midnight")
        << QStringList{"POINT1/20260303/26030300.VOV"}
        << QList<QByteArray>{eventAcrossMidnight(-10, 5)} << Status_Ok
        << QByteArray("M011 2026-03-02 23:50:00 Measurements started by user recover, POINT 1\r\n"
                      "M111 2026-03-03 00:05:00 Measurements stopped by user recover, POINT 1\r\n");
    // A missing begin lies a minute before the end; with neither time the event spans its day.
    QTest::newRow("an event without begin")
        << QStringList{"POINT1/20260303/26030300.VOV"}
        << QList<QByteArray>{eventWithoutBegin(90 * kTicksPerMinute)} << Status_Ok
        << QByteArray("M011 2026-03-03 01:29:00 Measurements started by user recover, POINT 1\r\n"
                      "M111 2026-03-03 01:30:00 Measurements stopped by user recover, POINT 1\r\n");
    QTest::newRow("an event without either time")
        << QStringList{"POINT3/20260303/26030300.VOV"}
        << QList<QByteArray>{eventWithoutBegin(SimRecordingRecords::kAbsent)} << Status_Ok
        << QByteArray("M013 2026-03-03 00:00:00 Measurements started by user recover, POINT 3\r\n"
                      "M113 2026-03-04 00:00:00 Measurements stopped by user recover, POINT 3\r\n");
    QTest::newRow("nothing recorded")
        << QStringList{"POINT1/20260302/notes.txt"} << QList<QByteArray>{QByteArray("x")}
        << Status_ReadError << QByteArray();
}

void TestLogRecoveryScan::substituteLog()
{
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(Status, status);
    QFETCH(QByteArray, log);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dump.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Status_Ok);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(archive.addEntryData(names.at(i), contents.at(i), false), Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
    }
    const Vtl15CmgR35DirTreeLayout layout;
    QCOMPARE(statusToString(Vtl::LogRecoveryScan::recoverLog(path, layout)),
             statusToString(status));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const QString recovered = Vtl::LogRecovery::recoveredEntryName(layout.logFileName());
    QCOMPARE(archive.entryNames().contains(recovered), status == Status_Ok);
    if (status == Status_Ok)
        QCOMPARE(archive.readEntry(recovered), log);
}

void TestLogRecoveryScan::secondRecoveryReplacesTheLog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dump.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Status_Ok);
        QCOMPARE(archive.addEntryData(QStringLiteral("POINT1/20260302/26030200.VOV"),
                                      eventWithoutEnd(60) + eventWithoutEnd(120), false),
                 Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
    }
    const Vtl15CmgR35DirTreeLayout layout;
    QCOMPARE(Vtl::LogRecoveryScan::recoverLog(path, layout), Status_Ok);
    QCOMPARE(Vtl::LogRecoveryScan::recoverLog(path, layout), Status_Ok);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const QString recovered = Vtl::LogRecovery::recoveredEntryName(layout.logFileName());
    QCOMPARE(archive.entryNames().count(recovered), 1);
    QCOMPARE(archive.readEntry(recovered).count("Measurements started"), 2);
}

void TestLogRecoveryScan::scannedRange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("percentage");

    QTest::newRow("R35 part file with lengths")
        << "OQT-R35"
        << "POINT1/20260302/26030200.PQA" << aggregateBlocks() << "2026-03-02T09:50:00Z"
        << "2026-03-02T12:10:00Z" << 100.0;
    // A block whose end is not set has no time: the range is that of the other blocks.
    QTest::newRow("R35 part file, a block without end") << "OQT-R35"
                                                        << "POINT1/20260302/26030200.PQA"
                                                        << aggregateBlocks()
            + SimRecordingRecords::pqaV45(5, 0, 13,
                                          SimRecordingRecords::kBias + 720 * kTicksPerMinute,
                                          0xFFFFFFFFu, QByteArray(36, '\0'))
                                                        << "2026-03-02T09:50:00Z"
                                                        << "2026-03-02T12:10:00Z" << 100.0;
    QTest::newRow("R26 day file, length of the first block")
        << "OQT-R26"
        << "POINT1/20260302/20260302.PQA" << r26AggregateBlocks(3, 100) << "2026-03-02T09:50:00Z"
        << "2026-03-02T10:40:00Z" << 100.0;
    QTest::newRow("R26 block length across pieces")
        << "OQT-R26K"
        << "POINT1/20260302/20260302.PQA" << r26AggregateBlocks(6, 51) << "2026-03-02T09:50:00Z"
        << "2026-03-02T11:10:00Z" << 100.0;
    // Without a second block the first one's length is unknown: only its header is read.
    QTest::newRow("R26 single block")
        << "OQT-R26"
        << "POINT1/20260302/20260302.PQA" << r26AggregateBlocks(1, 100) << "2026-03-02T09:50:00Z"
        << "2026-03-02T10:20:00Z" << 20.0;
    const QByteArray blocks = r26AggregateBlocks(2, 60);
    QTest::newRow("R26 trailing damage, half read")
        << "OQT-R26"
        << "POINT1/20260302/20260302.PQA" << blocks + QByteArray(blocks.size(), 'x')
        << "2026-03-02T09:50:00Z"
        << "2026-03-02T10:30:00Z" << 50.0;
}

void TestLogRecoveryScan::scannedRange()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(double, percentage);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dump.trvar20"));
    writeArchive(path, {name}, {content});
    Vtl15CeimRawArchive raw(path);
    QVERIFY(raw.isOpen());
    const Vtl15CmtDateTimeRange days = raw.dateRange(QStringLiteral("'POINT1/'yyyyMMdd"));
    const Vtl15CmgR35DirTreeLayout layout;
    // Two sources: this one's share is the first half.
    Vtl::LogRecoveryProgress progress(2);
    const QList<Vtl15CmtDateTimeRange> ranges =
        Vtl::LogRecoveryScan::scanRecordedRanges(raw, days, 0, layout, model, &progress).ranges();
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(isoTime(ranges.first().begin()), begin);
    QCOMPARE(isoTime(ranges.first().end()), end);
    QCOMPARE(progress.progress().maximum(), 200u);
    QCOMPARE(progress.percentage(), percentage);
    QCOMPARE(progress.progress().value(), uint(percentage));
}

QTEST_GUILESS_MAIN(TestLogRecoveryScan)
#include "tst_logrecoveryscan.moc"
