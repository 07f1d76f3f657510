// ctest-links: vtl_simrecordings
// The substitute log of a downloaded recording: aggregate blocks of 10:00 to 12:00 give one range
// a block's span wider on each side, an event without an end lasts a minute, every one of the
// four points is scanned, a recording without data is a read error, and a second recovery
// replaces the substitute log.

#include "LogRecovery.h"
#include "LogRecoveryScan.h"
#include "SimRecordingRecords.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmgR35DirTreeLayout.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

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

QByteArray eventWithoutEnd(quint32 beginMinute)
{
    SimRecordingRecords::Event event;
    event.value = 1;
    event.spanKind = 0;
    event.beginTicks = beginMinute * kTicksPerMinute;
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

QTEST_GUILESS_MAIN(TestLogRecoveryScan)
#include "tst_logrecoveryscan.moc"
