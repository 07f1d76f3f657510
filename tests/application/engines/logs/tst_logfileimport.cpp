// The log step of a folder import: the periods of the imported point (0-based index, so point 1
// reads list 0 and point 2 list 1; an index of no point fails the step), the recovered copy when
// the log itself is inconsistent or empty (the "log" entry still holding the log as the card has
// it), the "rpd" bytes (big-endian times, reasons 13/14 as 253/254), the range filter, no card
// layout and no archive to write to. Both entries are aligned (type 1).

#include "ArchiveEntryNames.h"
#include "ArchiveEntryTypes.h"
#include "LogFileImport.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QByteArray kLog = "M011 2024-01-05 10:00:00.000 Measurements started by user, POINT 1\r\n"
                        "M012 2024-01-05 11:00:00.000 Measurements started by user, POINT 2\r\n"
                        "M111 2024-01-05 12:00:00.000 Measurements stopped by user, POINT 1\r\n"
                        "M112 2024-01-05 13:00:00.000 Measurements stopped by user, POINT 2\r\n";
// A stop without a start: inconsistent.
const QByteArray kBrokenLog = "M111 2024-01-05 12:00:00.000 Measurements stopped by user\r\n";

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Rpd
{
    qint64 begin = 0;
    qint64 end = 0;
    quint8 start = 0;
    quint8 stop = 0;
    quint8 probe = 0;
};

QList<Rpd> readRpd(const QByteArray& bytes)
{
    QList<Rpd> periods;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        Rpd p;
        stream >> p.begin >> p.end >> p.start >> p.stop >> p.probe;
        periods << p;
    }
    return periods;
}

qint64 at(int hour)
{
    return qint64(
        (Vtl15CmtDateTime::fromDate(2024, 1, 5) + Vtl15CmtDateTimeSpan::fromHours(quint64(hour)))
            .nanoseconds());
}

} // namespace

class TestLogFileImport : public QObject
{
    Q_OBJECT

private slots:
    void periodsOfThePoint_data();
    void periodsOfThePoint();
    void reasonCodes();
    void withoutArchive();
};

void TestLogFileImport::periodsOfThePoint_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("recovered");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("withRange");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QList<qint64>>("spans"); // begin, end pairs

    QTest::newRow("point 1") << kLog << QByteArray() << 0 << false << Status_Ok
                             << QList<qint64>{at(10), at(12)};
    QTest::newRow("point 2") << kLog << QByteArray() << 1 << false << Status_Ok
                             << QList<qint64>{at(11), at(13)};
    QTest::newRow("range misses point 1")
        << kLog << QByteArray() << 0 << true << Status_Ok << QList<qint64>{};
    QTest::newRow("recovered copy")
        << kBrokenLog << kLog << 1 << false << Status_Ok << QList<qint64>{at(11), at(13)};
    // The "log" entry keeps the log as the card holds it, here empty; the periods come from the
    // recovered copy.
    QTest::newRow("empty log, recovered copy")
        << QByteArray() << kLog << 1 << false << Status_Ok << QList<qint64>{at(11), at(13)};
    QTest::newRow("both inconsistent")
        << kBrokenLog << kBrokenLog << 0 << false << Status_Analysis_DataError << QList<qint64>{};
    // A point the analyzer has not: the step fails and writes nothing, neither point 1's periods.
    QTest::newRow("point index -1")
        << kLog << QByteArray() << -1 << false << Status_ArgumentInvalid << QList<qint64>{};
    QTest::newRow("point index 4")
        << kLog << QByteArray() << 4 << false << Status_ArgumentInvalid << QList<qint64>{};
}

void TestLogFileImport::periodsOfThePoint()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, recovered);
    QFETCH(int, point);
    QFETCH(bool, withRange);
    QFETCH(Status, status);
    QFETCH(QList<qint64>, spans);

    QTemporaryDir dir;
    const Vtl15CmgR35DirTreeLayout layout;
    writeFile(dir.filePath(layout.logFileName()), log);
    if (!recovered.isEmpty())
        writeFile(dir.filePath(layout.logFileName() + QStringLiteral(".recovered")), recovered);

    Vtl15CeimRawArchive raw(dir.path());
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Status_Ok);
    const Vtl15CmtDateTimeRange range = withRange
        ? Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(at(12) + 1)),
                                Vtl15CmtDateTime(quint64(at(20))))
        : Vtl15CmtDateTimeRange();
    Vtl15CmimArchiveImportContex context(&raw, &archive, range, point, &layout, "OQT-R35");

    if (status == Status_ArgumentInvalid)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("log import of an invalid point index: %1 "
                                                       "status: Status_ArgumentInvalid")
                                            .arg(point)));
    QCOMPARE(Vtl::LogFileImport(&context).import(), status);
    if (status != Status_Ok) {
        QVERIFY(!archive.entryNames().contains(logEntryName()));
        QVERIFY(!archive.entryNames().contains(recordingPeriodsLogEntryName()));
        return;
    }
    QCOMPARE(archive.readEntry(logEntryName()), log);
    const QList<Rpd> periods = readRpd(archive.readEntry(recordingPeriodsLogEntryName()));
    QCOMPARE(periods.size() * 2, spans.size());
    for (int i = 0; i < periods.size(); ++i) {
        QCOMPARE(periods.at(i).begin, spans.at(2 * i));
        QCOMPARE(periods.at(i).end, spans.at(2 * i + 1));
    }
    QCOMPARE(archive.close(), Status_Ok);
    const QMap<QString, int> types = VtlTest::archiveEntryTypes(path);
    QCOMPARE(types.value(logEntryName(), -1), 1);
    QCOMPARE(types.value(recordingPeriodsLogEntryName(), -1), 1);
}

void TestLogFileImport::reasonCodes()
{
    Vtl::LogFileParser::Period period;
    period.begin = Vtl15CmtDateTime(quint64(at(1)));
    period.end = Vtl15CmtDateTime(quint64(at(2)));
    period.startReason = 13;
    period.stopReason = 14;
    period.probeType = 3;
    const QByteArray bytes = Vtl::LogFileImport::recordingPeriodDescriptions({period});
    QCOMPARE(bytes.size(), 19);
    QCOMPARE(bytes.left(8),
             QByteArray::fromHex(QByteArray::number(at(1), 16).rightJustified(16, '0')));
    QCOMPARE(quint8(bytes.at(16)), quint8(253));
    QCOMPARE(quint8(bytes.at(17)), quint8(254));
    QCOMPARE(quint8(bytes.at(18)), quint8(3));
}

// A context whose archive could not be made: the consistent log is read, nothing is written and
// the step fails.
void TestLogFileImport::withoutArchive()
{
    QTemporaryDir dir;
    const Vtl15CmgR35DirTreeLayout layout;
    writeFile(dir.filePath(layout.logFileName()), kLog);
    Vtl15CeimRawArchive raw(dir.path());
    Vtl15CmimArchiveImportContex context(&raw, nullptr, Vtl15CmtDateTimeRange(), 0, &layout,
                                         "OQT-R35");
    QCOMPARE(Vtl::LogFileImport(&context).import(), Status_WriteError);
}

VTL_TEST_MAIN_CORE(TestLogFileImport)
#include "tst_logfileimport.moc"
