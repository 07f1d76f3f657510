// ctest-variants: dst
// Day time stamps: biased 100 us offsets from the start of a UTC day, around midnight, month and
// year ends and a local daylight-saving change (which must not matter), back to date-times, the
// day shift, the bias and the log text.

#include "Vtl15CmtDayTimeStamp.h"

#include "VtlTest.h"

using Vtl15::Vtl15CmtDateTime;
using Vtl15::Vtl15CmtDayTimeStamp;

namespace {

Vtl15CmtDateTime at(quint16 y, quint8 mo, quint8 d, quint8 h = 0, quint8 mi = 0, quint8 s = 0,
                    quint64 extraNs = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(y, mo, d, h, mi, s);
    return Vtl15CmtDateTime(t.nanoseconds() + extraNs);
}

constexpr qint64 kBias = 2147483648ll;
constexpr qint64 kDay = 864000000ll;

} // namespace

class TstVtl15CmtDayTimeStamp : public QObject
{
    Q_OBJECT

private slots:
    void stamps_data();
    void stamps();
    void referenceWithinTheDay();
    void shiftAndBias();
    void shiftWrapsAround_data();
    void shiftWrapsAround();
    void logText();
    void beforeTheEpoch();
};

void TstVtl15CmtDayTimeStamp::stamps_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("day");
    QTest::addColumn<Vtl15CmtDateTime>("t");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("midnight") << at(2024, 5, 10) << at(2024, 5, 10) << kBias;
    QTest::newRow("one second later")
        << at(2024, 5, 10) << at(2024, 5, 10, 0, 0, 1) << kBias + 10000;
    QTest::newRow("last tick of the day")
        << at(2024, 5, 10) << at(2024, 5, 10, 23, 59, 59, 999900000) << kBias + kDay - 1;
    QTest::newRow("a day before") << at(2024, 5, 10) << at(2024, 5, 9) << kBias - kDay;
    QTest::newRow("past the month end")
        << at(2024, 2, 29) << at(2024, 3, 1, 0, 0, 1) << kBias + kDay + 10000;
    QTest::newRow("before the year start")
        << at(2025, 1, 1) << at(2024, 12, 31, 23, 0) << kBias - 36000000;
    // 2024-03-31 01:00 UTC is the daylight-saving change in Europe: the stamp counts UTC time.
    QTest::newRow("across a daylight-saving change")
        << at(2024, 3, 31) << at(2024, 3, 31, 3, 0) << kBias + 3 * 36000000;
    QTest::newRow("fraction of a tick dropped")
        << at(2024, 5, 10) << at(2024, 5, 10, 0, 0, 0, 199999) << kBias + 1;
    // Ticks are counted from the epoch, so an instant just before midnight is the tick before it.
    QTest::newRow("a nanosecond before the day")
        << at(2024, 5, 10) << Vtl15CmtDateTime(at(2024, 5, 10).nanoseconds() - 1) << kBias - 1;
    QTest::newRow("reference late on the day before")
        << at(2024, 5, 9, 23, 59, 59, 999999999) << at(2024, 5, 10) << kBias + kDay;
}

void TstVtl15CmtDayTimeStamp::stamps()
{
    QFETCH(Vtl15CmtDateTime, day);
    QFETCH(Vtl15CmtDateTime, t);
    QFETCH(qint64, raw);

    const Vtl15CmtDayTimeStamp stamp(day, t);
    QCOMPARE(qint64(stamp.raw()), raw);
    // Back to the instant, to the tick.
    QCOMPARE(stamp.dateTime(Vtl15CmtDayTimeStamp::dayStartOf(day)).nanoseconds(),
             t.nanoseconds() / 100000 * 100000);
}

void TstVtl15CmtDayTimeStamp::referenceWithinTheDay()
{
    const Vtl15CmtDateTime t = at(2024, 10, 27, 2, 30);
    QCOMPARE(Vtl15CmtDayTimeStamp(at(2024, 10, 27, 23, 59), t),
             Vtl15CmtDayTimeStamp(at(2024, 10, 27, 0, 1), t));
    QVERIFY(Vtl15CmtDayTimeStamp(at(2024, 10, 28, 0, 1), t)
            != Vtl15CmtDayTimeStamp(at(2024, 10, 27, 0, 1), t));
}

void TstVtl15CmtDayTimeStamp::shiftAndBias()
{
    const Vtl15CmtDayTimeStamp start(at(2024, 5, 10), at(2024, 5, 10));
    QCOMPARE(qint64(start.shiftedByDays(1)), kBias + kDay);
    // The shifted form names the same instant from the day before.
    QCOMPARE(Vtl15CmtDayTimeStamp(start.shiftedByDays(1)).dateTime(at(2024, 5, 9)),
             at(2024, 5, 10));
    QCOMPARE(Vtl15CmtDayTimeStamp(at(2024, 5, 9), at(2024, 5, 10)).raw(), start.shiftedByDays(1));
    QCOMPARE(Vtl15CmtDayTimeStamp::biased(0), quint32(2147483648u));
    QCOMPARE(Vtl15CmtDayTimeStamp::biased(2147483648u), quint32(0));
    QCOMPARE(Vtl15CmtDayTimeStamp::biased(quint32(-5)), quint32(2147483643u));
}

void TstVtl15CmtDayTimeStamp::shiftWrapsAround_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<qint32>("days");
    QTest::addColumn<quint32>("shifted");

    QTest::newRow("no shift") << quint32(123) << 0 << quint32(123);
    QTest::newRow("a day later") << quint32(kBias) << -1 << quint32(1283483648u);
    // Days times 864000000 leaves 32 bits from three days on: the sum wraps modulo 2^32.
    QTest::newRow("three days") << quint32(kBias) << 3 << quint32(444516352u);
    QTest::newRow("five days") << quint32(kBias) << 5 << quint32(2172516352u);
    QTest::newRow("three days later") << quint32(kBias) << -3 << quint32(3850450944u);
}

void TstVtl15CmtDayTimeStamp::shiftWrapsAround()
{
    QFETCH(quint32, raw);
    QFETCH(qint32, days);
    QFETCH(quint32, shifted);
    QCOMPARE(Vtl15CmtDayTimeStamp(raw).shiftedByDays(days), shifted);
}

void TstVtl15CmtDayTimeStamp::logText()
{
    QString text;
    QDebug(&text) << Vtl15CmtDayTimeStamp(2147483648u) << "|";
    QCOMPARE(text, QString("ts2147483648|"));
    text.clear();
    QDebug(&text) << Vtl15CmtDayTimeStamp();
    QCOMPARE(text, QString("ts--invalid--"));
    QVERIFY(!Vtl15CmtDayTimeStamp(0xFFFFFFFFu).isValid());
}

void TstVtl15CmtDayTimeStamp::beforeTheEpoch()
{
    QCOMPARE(Vtl15CmtDayTimeStamp(2147483648u).dateTime(at(2024, 5, 10)), at(2024, 5, 10));
    QVERIFY(!Vtl15CmtDayTimeStamp(0u).dateTime(at(1970, 1, 3)).isValid());
    QVERIFY(!Vtl15CmtDayTimeStamp(0u).dateTime(at(1970, 1, 2)).isValid());
    // The invalid stamp is not tested: about 59.6 hours after the day start.
    QCOMPARE(Vtl15CmtDayTimeStamp().dateTime(at(2024, 5, 10)).nanoseconds(),
             at(2024, 5, 10).nanoseconds() + 2147483647ull * 100000);
}

VTL_TEST_MAIN_CORE(TstVtl15CmtDayTimeStamp)
#include "tst_vtl15cmtdaytimestamp.moc"
