// Small stored records: the averaging choice, the time-zone record of "tz", the
// clock-resynchronisation record of "ths" with the range its shift affects (both also from bytes
// laid out by hand), the recording periods of "rpd" and the recording-time data read from the
// three entries.

#include "ClockResyncRecord.h"
#include "FakeArchive.h"
#include "RecordingTimeData.h"
#include "TimeZoneRecord.h"
#include "Vtl15Averaging.h"
#include "Vtl15SmstAveragingChoice.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

// Checks the small binary records in both directions: values are turned into stored bytes and read
// back, and bytes written out by hand pin the layout, so that an error made alike in writing and
// reading still shows. The time-zone and resynchronisation records are little-endian with a 64-bit
// time first, while the recording periods are big-endian. The last test puts such entries into a
// fake archive and loads them together through RecordingTimeData. Damaged input is part of the
// contract, and the record kinds differ in how much of it they drop.
class TstSmallRecords : public QObject
{
    Q_OBJECT

private slots:
    void averagingChoice();
    void timeZoneRecord();
    void resyncRanges_data();
    void resyncRanges();
    void resyncEntries();
    void resyncRangeAtTheFieldEnds_data();
    void resyncRangeAtTheFieldEnds();
    void timeZoneValueIsLittleEndianUnsigned_data();
    void timeZoneValueIsLittleEndianUnsigned();
    void storedBytesLaidByHand_data();
    void storedBytesLaidByHand();
    void recordingPeriodStream();
    void recordingTimeData();
};

void TstSmallRecords::averagingChoice()
{
    const Vtl15SmstAveragingChoice choice(Averaging_60min, true);
    QCOMPARE(choice.averaging(), quint8(16));
    QVERIFY(choice.merged());
    // Equality takes the merged flag into account, so two choices with the same averaging can
    // still differ.
    QVERIFY(!(choice == Vtl15SmstAveragingChoice(Averaging_60min, false)));
}

void TstSmallRecords::timeZoneRecord()
{
    const Vtl15CmtDateTime t = Vtl15CmtDateTime::fromDate(2024, 3, 31);
    QByteArray stored = TimeZoneRecord(t, 60, true).toStored();
    QCOMPARE(stored.size(), 10);
    // After the 8 bytes of the time comes the value 2 * 60 + 1 = 121 = 0x79, low byte first. The
    // lowest bit is the daylight saving flag and the rest is twice the offset in minutes.
    QCOMPARE(stored.mid(8).toHex(), QByteArray("7900"));
    const TimeZoneRecord read = TimeZoneRecord::fromStored(stored);
    QCOMPARE(read.dateTime(), t);
    QCOMPARE(read.value(), quint16(121));
    QCOMPARE(read.offsetMinutes(), 60);
    QVERIFY(read.isDaylightSaving());

    // A western offset makes the unsigned field wrap: 2 * -300 = -600 is stored as 64936, and
    // reading has to restore the sign.
    const TimeZoneRecord west(t, -300, false);
    QCOMPARE(TimeZoneRecord::fromStored(west.toStored()).offsetMinutes(), -300);

    // The first of several records; an empty entry gives the default record.
    stored += TimeZoneRecord(t, 120, false).toStored();
    QCOMPARE(TimeZoneRecord::firstOf(stored).value(), quint16(121));
    QVERIFY(!TimeZoneRecord::firstOf(QByteArray()).dateTime().isValid());
    QCOMPARE(TimeZoneRecord::firstOf(QByteArray()).value(), quint16(0));
}

void TstSmallRecords::resyncRanges_data()
{
    QTest::addColumn<qint32>("shift");
    QTest::addColumn<qint64>("fromMs");
    QTest::addColumn<qint64>("toMs");

    // A tick is 100 us, so 50 ticks are 5 ms. A positive shift puts the affected range before the
    // time stamp, a negative one after it.
    QTest::newRow("clock ahead") << 50 << qint64(-5) << qint64(0);
    QTest::newRow("clock behind") << -50 << qint64(0) << qint64(5);
    QTest::newRow("no shift") << 0 << qint64(0) << qint64(0);
}

void TstSmallRecords::resyncRanges()
{
    QFETCH(qint32, shift);
    QFETCH(qint64, fromMs);
    QFETCH(qint64, toMs);

    const Vtl15CmtDateTime t = Vtl15CmtDateTime::fromDate(2024, 1, 1);
    const ClockResyncRecord record = ClockResyncRecord::fromShift(t, shift);
    // The shift is stored with 2^31 added, so that negative values fit the unsigned field: 50
    // becomes 2147483698 and -50 becomes 2147483598. The sum is formed in 64 bits because it can
    // exceed the signed 32-bit range.
    QCOMPARE(record.storedShift(), quint32(qint64(shift) + 2147483648ll));
    const Vtl15CmtDateTimeRange range = record.resyncRange();
    // The subtraction is unsigned and wraps when the range begins before t; the cast to qint64
    // turns the result back into a negative distance such as -5,000,000.
    QCOMPARE(qint64(range.begin().nanoseconds() - t.nanoseconds()), fromMs * 1000000);
    QCOMPARE(qint64(range.end().nanoseconds() - t.nanoseconds()), toMs * 1000000);
}

void TstSmallRecords::resyncEntries()
{
    const Vtl15CmtDateTime t = Vtl15CmtDateTime::fromDate(2024, 1, 1);
    // 2147483698 is 2^31 + 50, a shift of +50, so this record's range ends at t while that of the
    // record appended below, with -50, begins there. Each record takes 8 + 4 = 12 bytes.
    QByteArray entry = ClockResyncRecord(t, 2147483698u).toStored();
    QCOMPARE(entry.size(), 12);
    entry += ClockResyncRecord::fromShift(t, -50).toStored();
    const QVector<Vtl15CmtDateTimeRange> ranges = ClockResyncRecord::rangesOf(entry);
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges.at(0).end(), t);
    QCOMPARE(ranges.at(1).begin(), t);
    // 24 + 6 = 30 bytes are not a multiple of 12, and then the whole entry is rejected, including
    // its two intact records.
    QVERIFY(ClockResyncRecord::rangesOf(entry + QByteArray(6, '\0')).isEmpty());

    // A shift reaching back before the epoch is clamped there.
    const ClockResyncRecord early = ClockResyncRecord::fromShift(Vtl15CmtDateTime(100000), 5);
    QCOMPARE(early.resyncRange().begin().nanoseconds(), quint64(0));
    QCOMPARE(early.resyncRange().end().nanoseconds(), quint64(100000));
}

void TstSmallRecords::resyncRangeAtTheFieldEnds_data()
{
    QTest::addColumn<quint64>("t");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");

    // t0 = 2026-01-02 12:00:00 UTC; one tick is 100 000 ns, 2^31 ticks 214 748 364 800 000 ns.
    const quint64 t0 = 1767355200000000000ull;
    // The shift is -2^31 here, and its magnitude does not fit a signed 32-bit integer, so the
    // range has to be computed in 64 bits.
    QTest::newRow("stored 0: the clock was 2^31 ticks behind")
        << t0 << 0u << t0 << t0 + 214748364800000ull;
    // The positive side reaches one tick less far than the negative one: (2^31 - 1) * 100,000 ns =
    // 214,748,364,700,000 ns.
    QTest::newRow("largest stored value: 2^31 - 1 ticks ahead")
        << t0 << 0xffffffffu << t0 - 214748364700000ull << t0;
    QTest::newRow("largest stored value early in 1970: clamped at the epoch")
        << quint64(1000000000) << 0xffffffffu << quint64(0) << quint64(1000000000);
    // 50 ticks are 5,000,000 ns, exactly the time itself, so the begin is 0 without any clamping.
    QTest::newRow("shift reaching exactly the epoch")
        << quint64(5000000) << 2147483698u << quint64(0) << quint64(5000000);
    // 2147483598 is a shift of -50. A time of 0 is still used as the start of the range, which
    // ends 5,000,000 ns later.
    QTest::newRow("invalid time, clock behind")
        << quint64(0) << 2147483598u << quint64(0) << quint64(5000000);
}

void TstSmallRecords::resyncRangeAtTheFieldEnds()
{
    QFETCH(quint64, t);
    QFETCH(quint32, stored);
    QFETCH(quint64, from);
    QFETCH(quint64, to);

    const Vtl15CmtDateTimeRange range =
        ClockResyncRecord(Vtl15CmtDateTime(t), stored).resyncRange();
    QCOMPARE(range.begin().nanoseconds(), from);
    QCOMPARE(range.end().nanoseconds(), to);
}

void TstSmallRecords::timeZoneValueIsLittleEndianUnsigned_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<quint16>("value");

    // The two value bytes are 00 01; read low byte first they give 256, whereas the opposite order
    // would give 1.
    QTest::newRow("high byte second")
        << QByteArray::fromHex("00000000000000000001") << quint16(256);
    QTest::newRow("largest value") << QByteArray::fromHex("0000000000000000ffff") << quint16(65535);
    // A record needs 10 bytes. The ninth byte is 0x79, so a reader that took the cut value would
    // return 121 instead of the default 0.
    QTest::newRow("nine bytes are no record")
        << QByteArray::fromHex("000000000000000079") << quint16(0);
}

void TstSmallRecords::timeZoneValueIsLittleEndianUnsigned()
{
    QFETCH(QByteArray, tz);
    QFETCH(quint16, value);
    QCOMPARE(TimeZoneRecord::firstOf(tz).value(), value);
}

void TstSmallRecords::storedBytesLaidByHand_data()
{
    QTest::addColumn<QByteArray>("ths");
    QTest::addColumn<qint64>("fromNs");
    QTest::addColumn<qint64>("toNs");
    // The date-time 0x0102030405060708 ns, little-endian, then the shift d + 2^31 in 32 bits:
    // d = +50 ticks of 100 us is 0x80000032, d = -50 is 0x7fffffce, d = 0 is 0x80000000.
    QTest::newRow("d = +50: 5 ms before t up to t")
        << QByteArray::fromHex("080706050403020132000080") << qint64(-5000000) << qint64(0);
    QTest::newRow("d = -50: t up to 5 ms after it")
        << QByteArray::fromHex("0807060504030201ceffff7f") << qint64(0) << qint64(5000000);
    QTest::newRow("d = 0: the empty range at t")
        << QByteArray::fromHex("080706050403020100000080") << qint64(0) << qint64(0);
}

void TstSmallRecords::storedBytesLaidByHand()
{
    QFETCH(QByteArray, ths);
    QFETCH(qint64, fromNs);
    QFETCH(qint64, toNs);
    const quint64 t = 0x0102030405060708ull;

    const QVector<Vtl15CmtDateTimeRange> ranges = ClockResyncRecord::rangesOf(ths);
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.at(0).begin().nanoseconds(), quint64(qint64(t) + fromNs));
    QCOMPARE(ranges.at(0).end().nanoseconds(), quint64(qint64(t) + toNs));
    // The shift field starts at byte 8, after the time. Building a record from the two fields and
    // storing it must give the input bytes again.
    QCOMPARE(ClockResyncRecord(Vtl15CmtDateTime(t), qFromLittleEndian<quint32>(ths.constData() + 8))
                 .toStored(),
             ths);
    // 30 bytes are no whole records: no ranges.
    QVERIFY(ClockResyncRecord::rangesOf(ths + ths + ths.left(6)).isEmpty());

    // "tz": the same date-time, then UTC+60 min with daylight saving time as 2 x 60 + 1 = 0x0079.
    const QByteArray tz = QByteArray::fromHex("08070605040302017900");
    const TimeZoneRecord zone = TimeZoneRecord::firstOf(tz);
    QCOMPARE(zone.dateTime().nanoseconds(), t);
    QCOMPARE(zone.value(), quint16(121));
    QCOMPARE(zone.offsetMinutes(), 60);
    QVERIFY(zone.isDaylightSaving());
    QCOMPARE(TimeZoneRecord(Vtl15CmtDateTime(t), 60, true).toStored(), tz);
    // UTC-300 min without daylight saving time: -600 as unsigned 16 bits, 0xfda8.
    QCOMPARE(TimeZoneRecord(Vtl15CmtDateTime(t), -300, false).toStored(),
             QByteArray::fromHex("0807060504030201a8fd"));
}

void TstSmallRecords::recordingPeriodStream()
{
    // The second period leaves the last three codes at their defaults, so the stream also covers
    // the short constructor.
    const RecordingPeriods periods{
        RecordingPeriod(0x0102030405060708, 0x1112131415161718, 3, 253, 7), RecordingPeriod(10, 0)};
    const QByteArray bytes = RecordingPeriod::serialize(periods);
    // A period takes 8 + 8 + 3 = 19 bytes, and two follow each other with no header or padding.
    QCOMPARE(bytes.size(), 38);
    // The bytes of both 64-bit numbers appear in reading order, high byte first, and the codes 3,
    // 253 and 7 follow as one byte each.
    QCOMPARE(bytes.left(19).toHex(),
             QByteArray("01020304050607081112131415161718"
                        "03fd07"));
    QCOMPARE(RecordingPeriod::deserialize(bytes), periods);
    // Codes outside any known table still read back as stored; a cut period is dropped.
    QCOMPARE(RecordingPeriod::deserialize(bytes.left(30)), periods.mid(0, 1));
    // An empty entry is valid and means no periods.
    QVERIFY(RecordingPeriod::deserialize(QByteArray()).isEmpty());
}

void TstSmallRecords::recordingTimeData()
{
    const Vtl15CmtDateTime t = Vtl15CmtDateTime::fromDate(2024, 1, 1);
    FakeArchive archive;
    // Loading from an archive without entries gives empty data instead of failing.
    QVERIFY(RecordingTimeData::load(archive).timeShifts().isEmpty());
    QVERIFY(!RecordingTimeData::load(archive).hasTimeZone());

    archive.entries.insert(QStringLiteral("ths"), ClockResyncRecord::fromShift(t, 50).toStored());
    archive.entries.insert(QStringLiteral("tz"), TimeZoneRecord(t, 120, false).toStored());
    const RecordingPeriods periods{RecordingPeriod(5, 9, 1, 2, 0)};
    archive.entries.insert(QStringLiteral("rpd"), RecordingPeriod::serialize(periods));
    const RecordingTimeData data = RecordingTimeData::load(archive);
    // The loaded shifts must cover the same 5 ms before t that the record itself reports.
    QVERIFY(data.timeShifts().intersects(ClockResyncRecord::fromShift(t, 50).resyncRange()));
    QVERIFY(data.hasTimeZone());
    QCOMPARE(data.timeZone().offsetMinutes(), 120);
    QCOMPARE(data.periods(), periods);

    // A "ths" entry that is not whole records gives no time shifts.
    archive.entries.insert(QStringLiteral("ths"), QByteArray(13, '\0'));
    QVERIFY(RecordingTimeData::load(archive).timeShifts().isEmpty());
}

// The class is declared in a .cpp file, so its moc output has to be included below; without it the
// Q_OBJECT class does not link.
VTL_TEST_MAIN_CORE(TstSmallRecords)
#include "tst_smallrecords.moc"
