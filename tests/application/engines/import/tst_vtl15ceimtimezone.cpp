// The time-zone step over a recording folder: "tz" holds the first time zone logged for the
// imported point (the log's first one when the point has none), "ths" every resync record in log
// order; a missing log gives both entries empty; a failing first write ends the step with its
// status and writes no "ths". Both entries are aligned (type 1), and the step's trace line goes to
// the application's log.

#include "ArchiveEntryNames.h"
#include "ArchiveEntryTypes.h"
#include "TimeZoneRecord.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimTimeZone.h"
#include "Vtl15CmimArchiveImportContex.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// Points 1 and 3 record, each with its zone; a later zone line of point 3 and three resyncs.
const QByteArray kLog = "M011 2026-03-02 07:00:00 Measurements started by user, POINT 1\r\n"
                        "I300 2026-03-02 07:00:01 Info: UTC+60min, DST on\r\n"
                        "M013 2026-03-02 08:00:00 Measurements started by user, POINT 3\r\n"
                        "I300 2026-03-02 08:00:01 Info: UTC+120min, DST off\r\n"
                        "I310 2026-03-02 09:00:00 Info: GPS-RTC Resync +20000\r\n"
                        "I300 2026-03-02 09:30:00 Info: UTC+180min, DST off\r\n"
                        "I310 2026-03-02 10:00:00 Info: GPS-RTC Resync -300\r\n"
                        "I310 2026-03-02 11:00:00 Info: GPS-RTC Resync +5\r\n";

const QRegularExpression
    kTrace(QStringLiteral("^l:\\d+ Vtl15::Status Vtl15::Vtl15CeimTimeZone::import\\(\\)$"));

// The shifts of "ths" records in their order, each with the hour of its line.
QList<QPair<int, qint32>> resyncs(const QByteArray& ths)
{
    QList<QPair<int, qint32>> result;
    const auto* bytes = reinterpret_cast<const uchar*>(ths.constData());
    for (int at = 0; at + 12 <= ths.size(); at += 12) {
        const Vtl15CmtDateTime time(qFromLittleEndian<quint64>(bytes + at));
        const qint32 shift = qint32(qFromLittleEndian<quint32>(bytes + at + 8) - 0x80000000u);
        result << qMakePair(int(time.hour()), shift);
    }
    return result;
}

} // namespace

class TestTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void traceLineToTheImportLog();
};

void TestTimeZone::entries_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("tzPresent");
    QTest::addColumn<Status>("status");
    // The expected zone's offset, or -1 for an empty "tz".
    QTest::addColumn<int>("offsetMinutes");
    QTest::addColumn<bool>("daylightSaving");
    QTest::addColumn<int>("resyncCount");

    QTest::newRow("point 3 takes its first zone")
        << kLog << 2 << false << Status_Ok << 120 << false << 3;
    QTest::newRow("point 1") << kLog << 0 << false << Status_Ok << 60 << true << 3;
    QTest::newRow("point without zone takes the log's first")
        << kLog << 1 << false << Status_Ok << 60 << true << 3;
    QTest::newRow("no log") << QByteArray() << 0 << false << Status_Ok << -1 << false << 0;
    QTest::newRow("tz already there")
        << kLog << 0 << true << Status_AlreadyExists << -1 << false << -1;
}

void TestTimeZone::entries()
{
    QFETCH(QByteArray, log);
    QFETCH(int, point);
    QFETCH(bool, tzPresent);
    QFETCH(Status, status);
    QFETCH(int, offsetMinutes);
    QFETCH(bool, daylightSaving);
    QFETCH(int, resyncCount);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("card")));
    // The folder needs one file to open as a recording.
    QFile other(dir.filePath(QStringLiteral("card/ID.OQT")));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("x") == 1);
    other.close();
    if (!log.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("card/OQTR35.LOG")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(log) == log.size());
    }
    Vtl15CeimRawArchive raw(dir.filePath(QStringLiteral("card")));
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Status_Ok);
    if (tzPresent)
        QCOMPARE(archive.addEntryData(timeZoneEntryName(), QByteArray("old"), true), Status_Ok);
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), point);

    QCOMPARE(statusToString(Vtl15CeimTimeZone(&context, QStringLiteral("OQTR35.LOG")).import()),
             statusToString(status));
    if (resyncCount < 0) {
        QVERIFY(!archive.entryNames().contains(timeShiftEntryName()));
        return;
    }
    const QByteArray tz = archive.readEntry(timeZoneEntryName());
    if (offsetMinutes < 0) {
        QCOMPARE(tz, QByteArray());
    } else {
        QCOMPARE(tz.size(), TimeZoneRecord::kStoredBytes);
        QCOMPARE(TimeZoneRecord::fromStored(tz).offsetMinutes(), offsetMinutes);
        QCOMPARE(TimeZoneRecord::fromStored(tz).isDaylightSaving(), daylightSaving);
    }
    const QByteArray ths = archive.readEntry(timeShiftEntryName());
    QCOMPARE(ths.size(), 12 * resyncCount);
    if (resyncCount > 0)
        QCOMPARE(resyncs(ths), (QList<QPair<int, qint32>>{{9, 20000}, {10, -300}, {11, 5}}));

    QCOMPARE(archive.close(), Status_Ok);
    const QMap<QString, int> types = VtlTest::archiveEntryTypes(path);
    QCOMPARE(types.value(timeZoneEntryName()), 1);
    QCOMPARE(types.value(timeShiftEntryName()), 1);
}

// The import driver's sink, when given, takes the line instead of Qt's message log.
void TestTimeZone::traceLineToTheImportLog()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("card")));
    QFile file(dir.filePath(QStringLiteral("card/OQTR35.LOG")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kLog) == kLog.size());
    file.close();
    Vtl15CeimRawArchive raw(dir.filePath(QStringLiteral("card")));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), 0);
    QStringList lines;
    context.setLineSink([&lines](const QString& line) { lines << line; });
    QCOMPARE(Vtl15CeimTimeZone(&context, QStringLiteral("OQTR35.LOG")).import(), Status_Ok);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(kTrace.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(TestTimeZone)
#include "tst_vtl15ceimtimezone.moc"
