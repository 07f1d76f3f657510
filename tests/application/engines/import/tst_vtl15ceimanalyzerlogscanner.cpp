// The analyzer-log scanner: time-zone records go to the point of the last start line, an erasure
// drops only its point's earlier records, an R18 log keeps no time zone but every resync record,
// the chosen time zone falls back to the log's first; resync records become the clock jumps the
// record imports drop.

#include "TimeZoneRecord.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// 2 March 2026, hour:minute and ms milliseconds past the minute.
Vtl15CmtDateTime at(int hour, int minute, int ms = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, 3, 2, quint8(hour), quint8(minute), 0);
    return t + Vtl15CmtDateTimeSpan::fromMilliseconds(quint64(ms));
}

QByteArray zone(const Vtl15CmtDateTime& t, int offset, bool dst)
{
    return TimeZoneRecord(t, offset, dst).toStored();
}

} // namespace

class TestAnalyzerLogScanner : public QObject
{
    Q_OBJECT

private slots:
    void timeZones_data();
    void timeZones();
    void resyncRecordsAndTheirJumps();
    void storedBytes_data();
    void storedBytes();
};

void TestAnalyzerLogScanner::timeZones_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("point");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<int>("count");
    // The offsets of the lines passed over, as warned about.
    QTest::addColumn<QStringList>("refused");

    const QByteArray start1 =
        "M011 2026-03-02 08:00:00.000 Measurements started by user, POINT 1\r\n";
    const QByteArray start2 = "M012 2026-03-02 09:00:00 Measurements started by user, POINT 2\r\n";
    const QByteArray zone8 = "I300 2026-03-02 08:00:01.250 Info: UTC+60min, DST off\r\n";
    const QByteArray zone9 = "I300 2026-03-02 09:00:01 Info: UTC-120min, DST on\r\n";
    QTest::newRow("only point 1 has one, point 3 imported")
        << start1 + zone8 << 2 << zone(at(8, 0, 1250), 60, false) << 1 << QStringList();
    QTest::newRow("each point its own")
        << start1 + zone8 + start2 + zone9 << 1
        << zone(at(9, 0) + Vtl15CmtDateTimeSpan::fromSeconds(1), -120, true) << 2 << QStringList();
    QTest::newRow("erasure of point 2 keeps point 1")
        << start1 + zone8 + start2 + zone9
            + "I152 2026-03-02 10:00:00 Info: Measurement data erased, POINT 2\r\n"
        << 1 << zone(at(8, 0, 1250), 60, false) << 1 << QStringList();
    QTest::newRow("R18 log keeps no time zone")
        << "I010 2026-03-02 07:00:00 OQT-R18 started\r\n" + start1 + zone8 << 0 << QByteArray() << 0
        << QStringList();
    QTest::newRow("text after a NUL byte is not read")
        << start1 + QByteArray("x\0", 2) + zone8 << 0 << QByteArray() << 0 << QStringList();
    QTest::newRow("empty log") << QByteArray() << 0 << QByteArray() << 0 << QStringList();
    // Offsets beyond the zones an analyzer has (UTC-12:00 to UTC+14:00) come only from a
    // damaged log: such a line is no zone, the point keeps the one before it.
    QTest::newRow("offsets outside the zones")
        << start1 + zone8 + "I300 2026-02-30 25:61:61 Info: UTC+1383872395min, DST on\r\n"
            + "I300 2026-03-02 08:00:02 Info: UTC+841min, DST off\r\n"
            + "I300 2026-03-02 08:00:03 Info: UTC-721min, DST off\r\n"
            + "I300 2026-03-02 08:00:04 Info: UTC+99999999999999999999min, DST on\r\n"
        << 0 << zone(at(8, 0, 1250), 60, false) << 1
        << QStringList{"+1383872395", "+841", "-721", "+99999999999999999999"};
    QTest::newRow("the outermost zones")
        << QByteArray("I300 2026-03-02 08:00:00 Info: UTC+840min, DST off\r\n"
                      "I300 2026-03-02 09:00:00 Info: UTC-720min, DST on\r\n")
        << 0 << zone(at(8, 0), 840, false) << 2 << QStringList();
}

void TestAnalyzerLogScanner::timeZones()
{
    QFETCH(QByteArray, log);
    QFETCH(int, point);
    QFETCH(QByteArray, chosen);
    QFETCH(int, count);
    QFETCH(QStringList, refused);

    for (const QString& offset : refused)
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("time zone offset out of range: ") + offset));
    QBuffer device(&log);
    Vtl15CeimAnalyzerLogScanner scanner;
    QVERIFY(scanner.scan(device));
    QVERIFY(!device.isOpen());
    QCOMPARE(scanner.timeZones().size(), count);
    QCOMPARE(scanner.timeZoneOf(quint8(point)).toHex(), chosen.toHex());
    for (const Vtl15CeimAnalyzerLogScanner::TimeZone& zone : scanner.timeZones()) {
        const int minutes = TimeZoneRecord::fromStored(zone.second).offsetMinutes();
        QVERIFY2(minutes >= -720 && minutes <= 840, qPrintable(QString::number(minutes)));
    }
}

void TestAnalyzerLogScanner::resyncRecordsAndTheirJumps()
{
    QByteArray log = "I310 2026-03-02 08:00:00 Info: GPS-RTC Resync +20000\r\n"
                     "M011 2026-03-02 08:00:00 Measurements started by user, POINT 1\r\n"
                     "I310 2026-03-02 09:00:00.500 Info: GPS-RTC Resync -10000\r\n"
                     "I310 2026-03-02 10:00:00 Info: GPS-RTC Resync +0\r\n"
                     "I010 2026-03-02 10:00:00 OQT-R18\r\n";
    QBuffer device(&log);
    Vtl15CeimAnalyzerLogScanner scanner;
    QVERIFY(scanner.scan(device));
    const QByteArray records = scanner.resyncRecords();
    QCOMPARE(records.size(), 36);
    const uchar* bytes = reinterpret_cast<const uchar*>(records.constData());
    QCOMPARE(qFromLittleEndian<quint64>(bytes), at(8, 0).nanoseconds());
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 8), 0x80000000u + 20000u);
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 20), 0x80000000u - 10000u);
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 32), 0x80000000u);

    // 20000 ticks are 2 s before 08:00; -10000 ticks 1 s after 09:00:00.5; a zero shift is an
    // instant.
    const QList<Vtl15CmtDateTimeRange> jumps =
        Vtl15CeimAnalyzerLogScanner::timeShiftRanges(records + QByteArray(5, '\0')).ranges();
    QCOMPARE(jumps.size(), 3);
    QCOMPARE(jumps.at(0),
             Vtl15CmtDateTimeRange(at(8, 0) - Vtl15CmtDateTimeSpan::fromSeconds(2), at(8, 0)));
    QCOMPARE(
        jumps.at(1),
        Vtl15CmtDateTimeRange(at(9, 0, 500), at(9, 0, 500) + Vtl15CmtDateTimeSpan::fromSeconds(1)));
    QCOMPARE(jumps.at(2), Vtl15CmtDateTimeRange(at(10, 0), at(10, 0)));
}

// The records' bytes as the log line gives them: the time in nanoseconds, then the offset in
// minutes times two plus one for daylight saving time (16 bits), or the shift plus 0x80000000
// (32 bits), little-endian.
void TestAnalyzerLogScanner::storedBytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isZone");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("zone east, daylight saving")
        << QByteArray("I300 2026-03-02 08:00:00 Info: UTC+60min, DST on") << true
        << QByteArray::fromHex("7900");
    QTest::newRow("zone west, no daylight saving")
        << QByteArray("I300 2026-03-02 08:00:00 Info: UTC-300min, DST off") << true
        << QByteArray::fromHex("a8fd");
    QTest::newRow("zone west, daylight saving")
        << QByteArray("I300 2026-03-02 08:00:00 Info: UTC-300min, DST on") << true
        << QByteArray::fromHex("a9fd");
    QTest::newRow("zone of UTC") << QByteArray("I300 2026-03-02 08:00:00 Info: UTC+0min, DST off")
                                 << true << QByteArray::fromHex("0000");
    QTest::newRow("shift back") << QByteArray("I310 2026-03-02 08:00:00 Info: GPS-RTC Resync -5")
                                << false << QByteArray::fromHex("fbffff7f");
    QTest::newRow("shift on") << QByteArray("I310 2026-03-02 08:00:00 Info: GPS-RTC Resync +3")
                              << false << QByteArray::fromHex("03000080");
    QTest::newRow("largest shift back")
        << QByteArray("I310 2026-03-02 08:00:00 Info: GPS-RTC Resync -2147483648") << false
        << QByteArray::fromHex("00000000");
    // A number wider than the field reads as no shift; the log's other lines stay.
    QTest::newRow("shift wider than 32 bits")
        << QByteArray("I310 2026-03-02 08:00:00 Info: GPS-RTC Resync +2147483648") << false
        << QByteArray::fromHex("00000080");
}

void TestAnalyzerLogScanner::storedBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isZone);
    QFETCH(QByteArray, tail);
    QByteArray log = "M011 2026-03-02 07:00:00 Measurements started by user, POINT 1\r\n" + line
        + "\r\nI310 2026-03-02 09:00:00 Info: GPS-RTC Resync +1\r\n";
    QBuffer device(&log);
    Vtl15CeimAnalyzerLogScanner scanner;
    QVERIFY(scanner.scan(device));
    // 2026-03-02 08:00:00 UTC: 20,514 days and 8 hours after 1970-01-01.
    QByteArray time(8, '\0');
    qToLittleEndian<quint64>((20514ull * 86400 + 8 * 3600) * 1000000000ull,
                             reinterpret_cast<uchar*>(time.data()));
    if (isZone) {
        QCOMPARE(scanner.timeZones().size(), 1);
        QCOMPARE(int(scanner.timeZones().first().first), 0);
        QCOMPARE(scanner.timeZoneOf(0).toHex(), (time + tail).toHex());
        QCOMPARE(scanner.resyncRecords().size(), 12);
    } else {
        QVERIFY(scanner.timeZones().isEmpty());
        QCOMPARE(scanner.resyncRecords().size(), 24);
        QCOMPARE(scanner.resyncRecords().left(12).toHex(), (time + tail).toHex());
    }
}

QTEST_GUILESS_MAIN(TestAnalyzerLogScanner)
#include "tst_vtl15ceimanalyzerlogscanner.moc"
