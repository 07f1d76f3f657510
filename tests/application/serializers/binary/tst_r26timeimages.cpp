// ctest-variants: dst
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"
#include "Vtl15CssR26msDateTime_SecondsResolution.h"
#include "Vtl15CssR26msTimeInterval_SecondsResolution.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {
// Builds a time from its calendar fields. Parts left out are 0, so at(2009, 1, 1) is midnight.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour = 0, quint8 minute = 0,
                    quint8 second = 0, quint16 millisecond = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(year, month, day, hour, minute, second, millisecond);
    return t;
}
} // namespace

// Pins down the byte images of times, intervals and point numbers. A time takes seven bytes: the
// year as a 16-bit word, low byte first, then month, day, hour, minute and second. An interval is
// two such times, start before end. Impossible calendar fields read as an unset time with
// Status_Ok, while a wrong length or an invalid point number is refused and leaves the record
// unchanged.
class TstR26TimeImages : public QObject
{
    Q_OBJECT

private slots:
    // Written in UTC whatever the zone of the computer (this test also runs in a zone with
    // daylight saving time); the fraction of a second is dropped.
    void dateTimeWrite_data()
    {
        QTest::addColumn<Vtl15CmtDateTime>("time");
        QTest::addColumn<QByteArray>("bytes");
        // d907 is 0x07d9, the year 2009; month and day follow, counted from 1.
        QTest::newRow("2009-01-01") << at(2009, 1, 1) << QByteArray::fromHex("d9070101000000");
        // 999 milliseconds must not round the second up: it stays 00.
        QTest::newRow("fraction dropped")
            << at(2021, 7, 15, 12, 0, 0, 999) << QByteArray::fromHex("e507070f0c0000");
        // In Central European zones the clock jumps from 02:00 to 03:00 on this day, so 02:30 does
        // not exist there. It still has to go out as hour 02, minute 1e (30) and second 3b (59).
        QTest::newRow("summer time ignored")
            << at(2024, 3, 31, 2, 30, 59) << QByteArray::fromHex("e807031f021e3b");
    }
    void dateTimeWrite()
    {
        QFETCH(Vtl15CmtDateTime, time);
        QFETCH(QByteArray, bytes);
        Vtl15CmsDateTime record(time);
        // Has to be replaced by the seven bytes, not extended.
        QByteArray out("old");
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&record).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
    }

    // A time that was never set goes out as 1970-01-01 00:00:00, which reads back as unset, also
    // as a boundary of an interval, enabled or not.
    void unsetDateTimeIsWrittenAsTheEpoch()
    {
        Vtl15CmsDateTime unset;
        QByteArray out("old");
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&unset).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("b2070101000000"));
        // Starts from a real time, so isNull() below proves that the read cleared it.
        Vtl15CmsDateTime read(at(2020, 2, 2));
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&read).deserialize(out), Status_Ok);
        QVERIFY(read.isNull());

        // The end is both unset and disabled, which combines the epoch with the disabled flag.
        const Vtl15CmsTimeInterval interval(at(2009, 1, 1), Vtl15CmtDateTime(), true, false);
        // The codec takes a pointer to a record it may change, so the constant original needs a
        // copy.
        Vtl15CmsTimeInterval copy = interval;
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&copy).serialize(out), Status_Ok);
        // The end's year word is 1970 (07b2) with bit 15 set, 87b2, which gives the bytes b287.
        QCOMPARE(out.toHex(), QByteArray("d9070101000000b2870101000000"));
        // Both times and both flags differ from the expected interval, so each has to be read for
        // the comparison to hold.
        Vtl15CmsTimeInterval readInterval(at(2000, 1, 1), at(2000, 1, 2), false, true);
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&readInterval).deserialize(out),
                 Status_Ok);
        QCOMPARE(readInterval, interval);
    }

    // Beyond the calendar range the fields are not defined: such a time is still refused.
    void timeBeyondTheCalendarIsRefused()
    {
        // One nanosecond after the largest time that still has calendar fields.
        Vtl15CmsDateTime beyond(Vtl15CmtDateTime(Vtl15CmtDateTime::maximum().nanoseconds() + 1));
        QByteArray out("keep");
        // Has to be set before the call that warns. It covers a single message, so the interval
        // below needs its own, and the test fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&beyond).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));

        Vtl15CmsTimeInterval interval(at(2009, 1, 1), beyond);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&interval).serialize(out),
                 Status_ArgumentInvalid);
        // The start is valid, yet nothing of it reaches the output: the image is written
        // completely or not at all.
        QCOMPARE(out, QByteArray("keep"));
    }

    // A field out of range does not fail the read; the expected time is then the unset one.
    void dateTimeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Vtl15CmtDateTime>("time");
        QTest::newRow("2009-01-01") << QByteArray::fromHex("d9070101000000") << at(2009, 1, 1);
        QTest::newRow("month 13") << QByteArray::fromHex("d9070d01000000") << Vtl15CmtDateTime();
        QTest::newRow("day 0") << QByteArray::fromHex("d9070100000000") << Vtl15CmtDateTime();
        // 18 is hexadecimal for 24; the last valid hour is 17 (23), as in the leap day row.
        QTest::newRow("hour 24") << QByteArray::fromHex("d9070101180000") << Vtl15CmtDateTime();
        // 1969-12-31 23:59:59, a correct date one second before the epoch, also reads as unset.
        QTest::newRow("year 1969") << QByteArray::fromHex("b1070c1f173b3b") << Vtl15CmtDateTime();
        // The epoch itself stands for unset, so this is the earliest time that reads back as a
        // real one.
        QTest::newRow("first second after the epoch")
            << QByteArray::fromHex("b2070101000001") << at(1970, 1, 1, 0, 0, 1);
        QTest::newRow("leap day") << QByteArray::fromHex("e807021d173b3b")
                                  << at(2024, 2, 29, 23, 59, 59);
        // The day is checked against the month and year: 2024 has a February 29, but no February
        // 30.
        QTest::newRow("February 30") << QByteArray::fromHex("e807021e000000") << Vtl15CmtDateTime();
        QTest::newRow("minute 60") << QByteArray::fromHex("d90701010c3c00") << Vtl15CmtDateTime();
        // 3c is 60, so a leap second is not accepted either.
        QTest::newRow("second 60") << QByteArray::fromHex("d90701010c003c") << Vtl15CmtDateTime();
    }
    void dateTimeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Vtl15CmtDateTime, time);
        // A set time to start from, so the rows that expect an unset time show that the old value
        // was dropped.
        Vtl15CmsDateTime record(at(2020, 2, 2));
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&record).deserialize(bytes), Status_Ok);
        QCOMPARE(Vtl15CmtDateTime(record), time);
    }

    // One byte less and one more than the seven needed. Unlike impossible fields, a wrong length
    // keeps the old time.
    void dateTimeOfWrongLengthIsRefused()
    {
        Vtl15CmsDateTime record(at(2020, 2, 2));
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&record).deserialize(QByteArray(6, '\1')),
                 Status_SizeInvalid);
        QCOMPARE(Vtl15CssR26msDateTime_SecondsResolution(&record).deserialize(QByteArray(8, '\1')),
                 Status_SizeInvalid);
        QCOMPARE(Vtl15CmtDateTime(record), at(2020, 2, 2));
    }

    // Bit 15 of a boundary's year word is set when the boundary is disabled.
    void intervalBoundaryFlags_data()
    {
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("endEnabled");
        QTest::addColumn<QByteArray>("bytes");
        // 2009 is 07d9 and becomes 87d9 with bit 15 set, bytes d987; 2024 becomes 87e8 in the same
        // way. The end is July 1, 12:30 (0c1e).
        QTest::newRow("both disabled")
            << false << false << QByteArray::fromHex("d9870101000000e88707010c1e00");
        QTest::newRow("start enabled")
            << true << false << QByteArray::fromHex("d9070101000000e88707010c1e00");
        QTest::newRow("both enabled")
            << true << true << QByteArray::fromHex("d9070101000000e80707010c1e00");
    }
    // Checks both directions against the same bytes. The flag must not leak into the year: a
    // disabled boundary keeps its time.
    void intervalBoundaryFlags()
    {
        QFETCH(bool, startEnabled);
        QFETCH(bool, endEnabled);
        QFETCH(QByteArray, bytes);
        const Vtl15CmsTimeInterval interval(at(2009, 1, 1), at(2024, 7, 1, 12, 30), startEnabled,
                                            endEnabled);
        Vtl15CmsTimeInterval copy = interval;
        QByteArray out;
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&copy).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());

        // The flags start inverted, so both have to be taken from the image.
        Vtl15CmsTimeInterval read(at(2000, 1, 1), at(2000, 1, 2), !startEnabled, !endEnabled);
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&read).deserialize(bytes), Status_Ok);
        QCOMPARE(read, interval);
    }

    // Thirteen of fourteen bytes: the start is complete, but it must not be stored without the
    // end.
    void intervalOfWrongLengthChangesNothing()
    {
        const Vtl15CmsTimeInterval before(at(2000, 1, 1), at(2000, 1, 2), true, false);
        Vtl15CmsTimeInterval interval = before;
        QCOMPARE(Vtl15CssR26msTimeInterval_SecondsResolution(&interval).deserialize(
                     QByteArray::fromHex("d9870101000000e88707010c1e")),
                 Status_SizeInvalid);
        QCOMPARE(interval, before);
    }

    // The byte holds the number 1 to 4, the record an index from 0, so 3 reads as index 2. Failing
    // rows expect index 1, the value the test starts with.
    void pointNumberRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("index");
        QTest::newRow("1") << QByteArray(1, '\1') << int(Status_Ok) << 0;
        QTest::newRow("3") << QByteArray(1, '\3') << int(Status_Ok) << 2;
        QTest::newRow("4") << QByteArray(1, '\4') << int(Status_Ok) << 3;
        QTest::newRow("0") << QByteArray(1, '\0') << int(Status_ArgumentInvalid) << 1;
        QTest::newRow("5") << QByteArray(1, '\5') << int(Status_ArgumentInvalid) << 1;
        QTest::newRow("255") << QByteArray(1, '\xff') << int(Status_ArgumentInvalid) << 1;
        // A wrong length is reported as such before the value matters, even though both bytes of
        // the next row would be valid numbers.
        QTest::newRow("empty") << QByteArray() << int(Status_SizeInvalid) << 1;
        QTest::newRow("two") << QByteArray(2, '\1') << int(Status_SizeInvalid) << 1;
    }
    void pointNumberRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, index);
        Vtl15CmgMeasurementPointNumber point(1);
        // A successful read clears the name and a refused one keeps it, which the last check
        // compares with the status.
        point.setName("kept on failure");
        // The warning is expected for bad values but not for bad lengths, so bytes.at(0) is not
        // reached with an empty array. The quint8 cast makes ff print as 255.
        if (status == Status_ArgumentInvalid) {
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QString("invalid point number value: %1").arg(quint8(bytes.at(0)))));
        }
        QCOMPARE(int(Vtl15CssR26mgMeasurementPointNumber_Entire(&point).deserialize(bytes)),
                 status);
        QCOMPARE(point.index(), index);
        QCOMPARE(point.number(), index + 1);
        QCOMPARE(point.name().isEmpty(), status == Status_Ok);
    }

    void pointNumberWrite()
    {
        // Index 3 is the highest one and is written as number 4.
        Vtl15CmgMeasurementPointNumber point(3);
        QByteArray out;
        QCOMPARE(Vtl15CssR26mgMeasurementPointNumber_Entire(&point).serialize(out), Status_Ok);
        QCOMPARE(out, QByteArray(1, '\4'));

        // Index 7 is out of range and the constructor already warns, so this has to be set up
        // before the object is made; the pattern accepts any text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        Vtl15CmgMeasurementPointNumber none(7);
        // The object then has the number -1, which the codec refuses to write, leaving the 4 from
        // before in the output.
        QTest::ignoreMessage(QtWarningMsg, "invalid point number: -1");
        QCOMPARE(Vtl15CssR26mgMeasurementPointNumber_Entire(&none).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray(1, '\4'));
    }
};

VTL_TEST_MAIN_CORE(TstR26TimeImages)
#include "tst_r26timeimages.moc"
