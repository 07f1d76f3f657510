// Time shifts: the biased 32-bit tick count added to date-times, no shift, either sign, the
// saturation past the 64-bit range and the floor at 1970; the invalid marker.

#include "Vtl15CmtTimeShift.h"

#include "VtlTest.h"

using Vtl15::Vtl15CmtDateTime;
using Vtl15::Vtl15CmtTimeShift;

class TstVtl15CmtTimeShift : public QObject
{
    Q_OBJECT

private slots:
    void addedToADateTime_data();
    void addedToADateTime();
    void biasAndMarker();
};

void TstVtl15CmtTimeShift::addedToADateTime_data()
{
    // The stored number minus 0x80000000 is the signed count of ticks, and a tick is 100000 ns. So
    // 0x7FFFFFFF means one tick back.
    QTest::addColumn<quint64>("t");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<quint64>("expected");
    const quint64 all = ~quint64(0);
    const quint64 day = 86400ull * 1000000000ull;
    QTest::newRow("no shift") << day << 0x80000000u << day;
    QTest::newRow("one tick later") << day << 0x80000001u << day + 100000;
    QTest::newRow("one tick earlier") << day << 0x7FFFFFFFu << day - 100000;
    // The next stored number, 0xFFFFFFFF, is the invalid marker, so this is the last one usable as
    // a shift.
    QTest::newRow("largest shift") << day << 0xFFFFFFFEu << day + (0x7FFFFFFEull * 100000);
    // Stored 0 goes back 2^31 ticks, about 2.5 days, which is more than the one day in t.
    QTest::newRow("stored 0, the earliest") << day << 0u << quint64(0);
    QTest::newRow("to 1970 exactly") << quint64(100000) << 0x7FFFFFFFu << quint64(0);
    QTest::newRow("before 1970") << quint64(99999) << 0x7FFFFFFFu << quint64(0);
    QTest::newRow("past the 64-bit range") << all - 50000 << 0x80000001u << all;
    QTest::newRow("to the end of the range") << all - 100000 << 0x80000001u << all;
    // The sum is one below the maximum and must come out exact, which shows that saturation does
    // not set in early.
    QTest::newRow("just inside the range") << all - 100001 << 0x80000001u << all - 1;
}

void TstVtl15CmtTimeShift::addedToADateTime()
{
    QFETCH(quint64, t);
    QFETCH(quint32, stored);
    QFETCH(quint64, expected);
    QCOMPARE((Vtl15CmtDateTime(t) + Vtl15CmtTimeShift(stored)).nanoseconds(), expected);
}

void TstVtl15CmtTimeShift::biasAndMarker()
{
    QCOMPARE(Vtl15CmtTimeShift(0x80000000u).ticks(), qint64(0));
    // The conversion comes before the minus sign: negating the unsigned 0x80000000 would give the
    // same number again.
    QCOMPARE(Vtl15CmtTimeShift(0u).ticks(), -qint64(0x80000000u));
    QCOMPARE(Vtl15CmtTimeShift(0xFFFFFFFEu).ticks(), qint64(0x7FFFFFFE));
    QVERIFY(!Vtl15CmtTimeShift(0xFFFFFFFFu).isValid());
    QVERIFY(Vtl15CmtTimeShift(0xFFFFFFFEu).isValid());
    // A default shift is therefore the earliest one, not a shift by nothing, which is stored as
    // 0x80000000.
    QCOMPARE(Vtl15CmtTimeShift().value(), 0u);
}

VTL_TEST_MAIN_CORE(TstVtl15CmtTimeShift)
#include "tst_vtl15cmttimeshift.moc"
