// ctest-variants: dst de_DE
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// 4294967295 seconds, the most that 32 bits hold, plus 999999999 ns.
constexpr quint64 kMaxNs = 4294967295999999999ull;
// 2021-03-04 05:06:07.089 UTC.
constexpr quint64 kSampleNs = 1614834367089000000ull;

// Builds a time through setDateTime from plain ints. It starts from the nonzero 12345, so a row
// that expects 0 shows that rejected fields clear the old time rather than leave it. The arguments
// have to fit the narrow casts: an hour of 256 would arrive as 0 and look valid.
Vtl15CmtDateTime fields(int year, int month, int day, int hour, int minute, int second, int ms = 0,
                        int us = 0, int ns = 0)
{
    Vtl15CmtDateTime t(12345);
    t.setDateTime(quint16(year), quint8(month), quint8(day), quint8(hour), quint8(minute),
                  quint8(second), quint16(ms), quint16(us), quint16(ns));
    return t;
}

} // namespace

// The time under test is a count of nanoseconds since 1970 in UTC, where 0 stands for no valid
// time. Conversions from calendar input answer 0 for what they cannot represent, so callers can
// test the result with isValid. Raw counts above maximum() can still be built, and the arithmetic
// can reach them.
class TstVtl15CmtDateTime : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsInvalidAndBounds()
    {
        QCOMPARE(Vtl15CmtDateTime().nanoseconds(), quint64(0));
        QVERIFY(!Vtl15CmtDateTime().isValid());
        QCOMPARE(Vtl15CmtDateTime::minimum().nanoseconds(), quint64(1));
        QCOMPARE(Vtl15CmtDateTime::maximum().nanoseconds(), kMaxNs);
        QCOMPARE(Vtl15CmtDateTime::maximum().toString(Vtl15CmtDateTime::Format_DateTimeNs),
                 QStringLiteral("2106.02.07 06:28:15.999999999"));
    }

    // The date and the hour, minute and second must each be in range, or the whole time becomes 0.
    // Milliseconds are different: 1500 is accepted and carried over.
    void fromFields_data()
    {
        QTest::addColumn<Vtl15CmtDateTime>("value");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("sample") << fields(2021, 3, 4, 5, 6, 7, 89) << kSampleNs;
        QTest::newRow("one ns after epoch") << fields(1970, 1, 1, 0, 0, 0, 0, 0, 1) << quint64(1);
        // Midnight of 1 January 1970 is a correct date, but its count is 0, which already means
        // invalid. The earliest time that can be held is the row before, 1 ns later.
        QTest::newRow("epoch itself is no time") << fields(1970, 1, 1, 0, 0, 0) << quint64(0);
        QTest::newRow("leap day") << fields(2024, 2, 29, 23, 59, 59, 123, 456, 789)
                                  << quint64(1709251199123456789ull);
        // 59 s plus 1500 ms is 60.5 s, that is 60500000000 ns.
        QTest::newRow("ms 1500 carries into the next minute")
            << fields(1970, 1, 1, 0, 0, 59, 1500) << quint64(60500000000ull);
        QTest::newRow("last calendar second")
            << fields(2106, 2, 7, 6, 28, 15) << quint64(4294967295000000000ull);
        QTest::newRow("beyond 32-bit seconds is not wrapped")
            << fields(2106, 2, 7, 6, 28, 16) << quint64(0);
        // This is second 253402214400. Cut to 32 bits it would leave 4294111232, a believable date
        // in 2106, so the range has to be checked before narrowing.
        QTest::newRow("far future") << fields(9999, 12, 31, 0, 0, 0) << quint64(0);
        QTest::newRow("30 February") << fields(2021, 2, 30, 0, 0, 0) << quint64(0);
        // 2100 divides by 100 but not by 400, so it is no leap year, although it divides by 4.
        QTest::newRow("29 February of 2100") << fields(2100, 2, 29, 0, 0, 0) << quint64(0);
        QTest::newRow("month 13") << fields(2021, 13, 1, 0, 0, 0) << quint64(0);
        QTest::newRow("hour 24") << fields(2021, 3, 4, 24, 0, 0) << quint64(0);
        QTest::newRow("minute 60") << fields(2021, 3, 4, 0, 60, 0) << quint64(0);
        QTest::newRow("second 60") << fields(2021, 3, 4, 0, 0, 60) << quint64(0);
        QTest::newRow("before epoch") << fields(1969, 12, 31, 23, 59, 59) << quint64(0);
        QTest::newRow("year 0") << fields(0, 1, 1, 0, 0, 0) << quint64(0);
    }

    void fromFields()
    {
        QFETCH(Vtl15CmtDateTime, value);
        QFETCH(quint64, expected);
        QCOMPARE(value.nanoseconds(), expected);
    }

    // Reads the fields back from a count. In the last check, ~0 holds 18446744073 whole seconds;
    // less four times 2^32 that leaves 1266874889, which is the 2010 date in the text, while the
    // nanoseconds below the second stay as they are.
    void calendarFields()
    {
        const Vtl15CmtDateTime t(kSampleNs);
        QCOMPARE(t.year(), 2021);
        QCOMPARE(t.month(), 3);
        QCOMPARE(t.day(), 4);
        QCOMPARE(t.hour(), 5);
        QCOMPARE(t.minute(), 6);
        QCOMPARE(t.second(), 7);
        QCOMPARE(t.date(), QDate(2021, 3, 4));
        const Vtl15CmtDateTime max = Vtl15CmtDateTime::maximum();
        QCOMPARE(max.year(), 2106);
        QCOMPARE(max.second(), 15);
        QCOMPARE(max.date(), QDate(2106, 2, 7));
        // Above maximum() (a saturated sum, say) the whole seconds wrap at 32 bits: a meaningless
        // but well-formed text rather than a read outside the calendar.
        QCOMPARE(Vtl15CmtDateTime(~quint64(0)).toLogString(),
                 QStringLiteral("t(2010.02.22 21:41:29.709551615)"));
    }

    // The optional fourth argument counts steps of 100 us from midnight: 5 steps are 500 us. A
    // date that does not exist gives 0, as it does with setDateTime.
    void fromDateSteps()
    {
        QCOMPARE(
            Vtl15CmtDateTime::fromDate(2021, 3, 4).toString(Vtl15CmtDateTime::Format_DateTimeUs),
            QStringLiteral("2021.03.04 00:00:00.000000"));
        QCOMPARE(
            Vtl15CmtDateTime::fromDate(2021, 3, 4, 5).toString(Vtl15CmtDateTime::Format_DateTimeUs),
            QStringLiteral("2021.03.04 00:00:00.000500"));
        // 65535 steps of 100 us are 6.5535 s: not cut to a 16-bit microsecond count.
        QCOMPARE(Vtl15CmtDateTime::fromDate(2000, 1, 2, 65535).nanoseconds(),
                 quint64(946771206553500000ull));
        QCOMPARE(Vtl15CmtDateTime::fromDate(2021, 2, 30).nanoseconds(), quint64(0));
    }

    // A null QDate and a date before 1970 both end as 0, so the result does not tell them apart.
    void fromQDate()
    {
        QCOMPARE(Vtl15CmtDateTime::fromQDate(QDate(2021, 3, 4)),
                 Vtl15CmtDateTime::fromDate(2021, 3, 4));
        QCOMPARE(Vtl15CmtDateTime::fromQDate(QDate()).nanoseconds(), quint64(0));
        QCOMPARE(Vtl15CmtDateTime::fromQDate(QDate(1969, 12, 31)).nanoseconds(), quint64(0));
        // A year beyond 16 bits must not wrap into a valid-looking date.
        QCOMPARE(Vtl15CmtDateTime::fromQDate(QDate(67506, 1, 1)).nanoseconds(), quint64(0));
    }

    // The fields are taken as they read on the clock, whatever the time spec. In the offset row
    // 05:06:07 at 7200 s east is 03:06:07 UTC, yet 05:06:07 is expected. Converting to UTC first
    // would break that row, and the local rows wherever the zone is not UTC.
    void fromQDateTimeTakesWallClockFields_data()
    {
        QTest::addColumn<QDateTime>("input");
        QTest::addColumn<QString>("expected");
        // The local rows read the same in every zone: the wall-clock fields are taken as UTC.
        QTest::newRow("local summer") << QDateTime(QDate(2021, 7, 1), QTime(12, 0), Qt::LocalTime)
                                      << "2021.07.01 12:00:00.000";
        QTest::newRow("local winter")
            << QDateTime(QDate(2021, 1, 15), QTime(23, 30, 5, 250), Qt::LocalTime)
            << "2021.01.15 23:30:05.250";
        QTest::newRow("utc") << QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 89), Qt::UTC)
                             << "2021.03.04 05:06:07.089";
        QTest::newRow("offset") << QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::OffsetFromUTC,
                                             7200)
                                << "2021.03.04 05:06:07.000";
        QTest::newRow("invalid") << QDateTime() << "---";
        QTest::newRow("before epoch")
            << QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC) << "---";
    }

    void fromQDateTimeTakesWallClockFields()
    {
        QFETCH(QDateTime, input);
        QFETCH(QString, expected);
        QCOMPARE(Vtl15CmtDateTime::fromQDateTime(input).toString(), expected);
    }

    void toQDateTime()
    {
        QVERIFY(!Vtl15CmtDateTime().toQDateTime().isValid());
        // 999999 ns more makes 89.999999 ms. QDateTime holds whole milliseconds, so the remainder
        // is lost and the way back gives the plain sample.
        const QDateTime q = Vtl15CmtDateTime(kSampleNs + 999999).toQDateTime();
        QCOMPARE(q.timeSpec(), Qt::UTC);
        QCOMPARE(q.date(), QDate(2021, 3, 4));
        QCOMPARE(q.time(), QTime(5, 6, 7, 89)); // truncated, not rounded
        QCOMPARE(Vtl15CmtDateTime::fromQDateTime(q).nanoseconds(), kSampleNs);
    }

    // The format is kept as an int so that rows can also hold numbers outside 0 to 7. Formats 1
    // and 2 print microseconds and nanoseconds, and the shorter ones round to what they show, so
    // the rows near a boundary check that a carry reaches the larger fields.
    void toString_data()
    {
        QTest::addColumn<quint64>("ns");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        // 2021-03-04 12:00:59.9996 UTC: the rounded formats carry into the next minute.
        const quint64 nearMinute = 1614859259999600000ull;
        // 2021-03-04 05:06:07.9996 UTC.
        const quint64 nearSecond = 1614834367999600000ull;
        QTest::newRow("0 sample") << kSampleNs << 0 << "2021.03.04 05:06:07.089";
        QTest::newRow("1 sample") << kSampleNs << 1 << "2021.03.04 05:06:07.089000";
        QTest::newRow("2 sample") << kSampleNs + 123456 << 2 << "2021.03.04 05:06:07.089123456";
        QTest::newRow("3 sample") << kSampleNs << 3 << "2021.03.04 05:06:07.089";
        // Taking off the 89 ms leaves a whole second. Format 3 then omits the fraction, where
        // format 0 would print .000.
        QTest::newRow("3 whole second") << kSampleNs - 89000000 << 3 << "2021.03.04 05:06:07";
        QTest::newRow("4 sample") << kSampleNs << 4 << "2021.03.04";
        QTest::newRow("5 sample") << kSampleNs << 5 << "05:06:07.089";
        QTest::newRow("5 whole second") << kSampleNs - 89000000 << 5 << "05:06:07";
        QTest::newRow("6 sample") << kSampleNs << 6 << "05:06:07";
        QTest::newRow("7 sample") << kSampleNs << 7 << "2021.03.04 05:06:07";
        QTest::newRow("0 rounds up") << nearMinute << 0 << "2021.03.04 12:01:00.000";
        QTest::newRow("1 is exact") << nearMinute << 1 << "2021.03.04 12:00:59.999600";
        QTest::newRow("2 is exact") << nearMinute << 2 << "2021.03.04 12:00:59.999600000";
        // 59.9996 s rounds to 60.000 s. The fraction is judged after rounding, so it is omitted
        // here too.
        QTest::newRow("3 rounds to whole") << nearMinute << 3 << "2021.03.04 12:01:00";
        QTest::newRow("6 rounds up") << nearSecond << 6 << "05:06:08";
        // 23:59:59.9996 on 4 March. Even the date-only format rounds before it splits the fields,
        // which moves the day on.
        QTest::newRow("4 rounds into next day") << 1614902399999600000ull << 4 << "2021.03.05";
        // 499999 ns is 1 ns short of half a millisecond, so 089 stays.
        QTest::newRow("below half ms") << kSampleNs + 499999 << 0 << "2021.03.04 05:06:07.089";
        QTest::newRow("first instant") << quint64(1) << 2 << "1970.01.01 00:00:00.000000001";
        // An unknown format gives an empty text, unlike an invalid time, which gives dashes in
        // each known format.
        QTest::newRow("unknown format") << kSampleNs << 8 << "";
        QTest::newRow("negative format") << kSampleNs << -1 << "";
        for (int format = 0; format <= 7; ++format)
            QTest::newRow(qPrintable(QStringLiteral("invalid %1").arg(format)))
                << quint64(0) << format << "---";
    }

    void toString()
    {
        QFETCH(quint64, ns);
        QFETCH(int, format);
        QFETCH(QString, expected);
        QCOMPARE(Vtl15CmtDateTime(ns).toString(Vtl15CmtDateTime::Format(format)), expected);
    }

    void logText()
    {
        // The sum swaps the 89 ms for 999.600123 ms. The log text keeps nine digits and does not
        // round, so close events stay distinct.
        QCOMPARE(Vtl15CmtDateTime(kSampleNs + 999600000 - 89000000 + 123).toLogString(),
                 QStringLiteral("t(2021.03.04 05:06:07.999600123)"));
        QString out;
        // The temporary QDebug ends with the statement, which completes the text before it is
        // compared. QDebug puts a space after each item, hence the one at the end.
        QDebug(&out) << Vtl15CmtDateTime(kSampleNs) << "next" << Vtl15CmtDateTime();
        QCOMPARE(
            out,
            QStringLiteral("t(2021.03.04 05:06:07.089000000) next t(----------invalid---------) "));
        QString tight;
        // With nospace() nothing may come between the time and the bar, so printing a time must
        // leave the stream's spacing mode as it was.
        QDebug(&tight).nospace() << Vtl15CmtDateTime(1) << "|";
        QCOMPARE(tight, QStringLiteral("t(1970.01.01 00:00:00.000000001)|"));
    }

    // Sums and differences stop at the ends of the 64-bit range and do not wrap. 1000 - 1001 gives
    // 0, and 1000 + (~0 - 999) would be one past the top, so it stays at ~0. With ~0 - 1001 the
    // sum still fits and is exact.
    void arithmetic()
    {
        const Vtl15CmtDateTime t(1000);
        QCOMPARE((t + Vtl15CmtDateTimeSpan(24)).nanoseconds(), quint64(1024));
        QCOMPARE((t - Vtl15CmtDateTimeSpan(24)).nanoseconds(), quint64(976));
        QCOMPARE((t - Vtl15CmtDateTimeSpan(1001)).nanoseconds(), quint64(0));
        QCOMPARE((t + Vtl15CmtDateTimeSpan(~quint64(0) - 999)).nanoseconds(), ~quint64(0));
        QCOMPARE((t + Vtl15CmtDateTimeSpan(~quint64(0) - 1001)).nanoseconds(), ~quint64(0) - 1);
        QCOMPARE((t - Vtl15CmtDateTime(400)).nanoseconds(), quint64(600));
        // The difference of two times is an unsigned span, so an earlier time minus a later one
        // gives 0, not a negative length.
        QCOMPARE((Vtl15CmtDateTime(400) - t).nanoseconds(), quint64(0));
        // As a signed number ~0 would be -1 and sort below 1.
        QVERIFY(Vtl15CmtDateTime(1) < Vtl15CmtDateTime(~quint64(0)));
        Vtl15CmtDateTime a(1), b(2);
        swap(a, b);
        QCOMPARE(a.nanoseconds(), quint64(2));
        QCOMPARE(b.nanoseconds(), quint64(1));
    }

    void metaTypesAreRegisteredByName()
    {
        // Looking up a name gives UnknownType until the type is registered. QVariant::fromValue
        // registers its type by itself, so the lookups stand before it.
        QVERIFY(QMetaType::type("Vtl15::Vtl15CmtDateTime") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("Vtl15::Vtl15CmtDateTimeRange") != QMetaType::UnknownType);
        const QVariant v = QVariant::fromValue(Vtl15CmtDateTime(kSampleNs));
        QCOMPARE(v.value<Vtl15CmtDateTime>().nanoseconds(), kSampleNs);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtDateTime)
#include "tst_vtl15cmtdatetime.moc"
