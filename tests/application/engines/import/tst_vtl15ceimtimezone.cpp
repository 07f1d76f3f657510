// The time-zone step over a recording folder: "tz" holds the imported point's time zone and "ths"
// every resync record; a missing log gives both entries empty; a failing first write ends the
// step with its status and writes no "ths".

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimTimeZone.h"
#include "Vtl15CmimArchiveImportContex.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

class TestTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
};

void TestTimeZone::entries_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("tzPresent");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("tzBytes");
    QTest::addColumn<int>("thsBytes");

    const QByteArray log = "M012 2026-03-02 08:00:00 Measurements started by user, POINT 2\r\n"
                           "I300 2026-03-02 08:00:01 Info: UTC+60min, DST on\r\n"
                           "I310 2026-03-02 09:00:00 Info: GPS-RTC Resync +20000\r\n";
    QTest::newRow("log") << log << false << Status_Ok << 10 << 12;
    QTest::newRow("no log") << QByteArray() << false << Status_Ok << 0 << 0;
    QTest::newRow("tz already there") << log << true << Status_AlreadyExists << -1 << -1;
}

void TestTimeZone::entries()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, tzPresent);
    QFETCH(Status, status);
    QFETCH(int, tzBytes);
    QFETCH(int, thsBytes);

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
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    if (tzPresent)
        QCOMPARE(archive.addEntryData(timeZoneEntryName(), QByteArray("old"), false), Status_Ok);
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), 1);

    QCOMPARE(statusToString(Vtl15CeimTimeZone(&context, QStringLiteral("OQTR35.LOG")).import()),
             statusToString(status));
    if (tzBytes < 0) {
        QVERIFY(!archive.entryNames().contains(timeShiftEntryName()));
        return;
    }
    QVERIFY(archive.entryNames().contains(timeZoneEntryName()));
    QVERIFY(archive.entryNames().contains(timeShiftEntryName()));
    QCOMPARE(archive.readEntry(timeZoneEntryName()).size(), tzBytes);
    QCOMPARE(archive.readEntry(timeShiftEntryName()).size(), thsBytes);
}

QTEST_GUILESS_MAIN(TestTimeZone)
#include "tst_vtl15ceimtimezone.moc"
