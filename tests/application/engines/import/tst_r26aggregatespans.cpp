// The record lengths of an earlier-generation analysis file's aggregate table: the span of a
// record after another, the default span of the first one, and the first span taken from the
// first two row times; and the mains systems whose 15-minute reactive values are computed.

#include "R26AggregateSpan.h"
#include "Vtl15CeimR26AnalysisAggregate.h"
#include "Vtl15CeimR26AnalysisAggregateFirstSpanCalculator.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Nanoseconds in a millisecond. The test times are written in milliseconds and stored in
// nanoseconds, so a factor is needed on every offset.
constexpr quint64 kMs = 1000000;
const Vtl15CmtDateTime kBase(1600000000000ull * kMs);

// Moves forward from kBase, so later(200) lies 200,000,000 ns after it. The offset is unsigned; a
// time that runs backwards is made by swapping the two operands, as firstSpanRefusals does.
Vtl15CmtDateTime later(quint64 ms)
{
    return Vtl15CmtDateTime(kBase.nanoseconds() + ms * kMs);
}

} // namespace

class TestR26AggregateSpans : public QObject
{
    Q_OBJECT

private slots:
    void defaultSpans_data();
    void defaultSpans();
    void spanAfterPrevious();
    void firstSpan();
    void firstSpanRefusals();
    void reactiveValuesComputed_data();
    void reactiveValuesComputed();
};

void TestR26AggregateSpans::defaultSpans_data()
{
    QTest::addColumn<int>("averaging");
    // One tick is 100 us, so a span in ticks is its milliseconds times ten: code 3 gives 200 ms or
    // 2000 ticks, code 13 gives 600,000 ms or 6,000,000 ticks.
    QTest::addColumn<quint32>("ticks");
    // Every code of the table, in 100 us ticks.
    QTest::newRow("200 ms") << 3 << quint32(2000);
    QTest::newRow("1 s") << 4 << quint32(10000);
    QTest::newRow("3 s") << 5 << quint32(30000);
    QTest::newRow("5 s") << 6 << quint32(50000);
    QTest::newRow("10 s") << 7 << quint32(100000);
    QTest::newRow("15 s") << 8 << quint32(150000);
    QTest::newRow("30 s") << 9 << quint32(300000);
    QTest::newRow("1 min") << 10 << quint32(600000);
    QTest::newRow("3 min") << 11 << quint32(1800000);
    QTest::newRow("5 min") << 12 << quint32(3000000);
    QTest::newRow("10 min") << 13 << quint32(6000000);
    QTest::newRow("15 min") << 14 << quint32(9000000);
    QTest::newRow("30 min") << 15 << quint32(18000000);
    QTest::newRow("60 min") << 16 << quint32(36000000);
    QTest::newRow("120 min") << 17 << quint32(72000000);
}

void TestR26AggregateSpans::defaultSpans()
{
    QFETCH(int, averaging);
    QFETCH(quint32, ticks);
    // The false says that there is no record before this one, so the empty time beside it carries
    // no information and the averaging code decides the span.
    QCOMPARE(r26AggregateSpanTicks(kBase, false, Vtl15CmtDateTime(), quint8(averaging)), ticks);
}

void TestR26AggregateSpans::spanAfterPrevious()
{
    // The distance between the two times wins over the averaging code: 600,000 ms are 6,000,000
    // ticks, while code 3 alone would give 2000.
    QCOMPARE(r26AggregateSpanTicks(later(600000), true, kBase, 3), quint32(6000000));
    // A gap beyond 32 bits of ticks keeps the largest value instead of wrapping to a short one.
    QCOMPARE(r26AggregateSpanTicks(later(500000000), true, kBase, 13), quint32(0xFFFFFFFFu));

    // Equal times leave no span to measure, so the result is 0 with a warning. The message has to
    // be announced before the call, and Qt Test fails the function if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid times "));
    QCOMPARE(r26AggregateSpanTicks(kBase, true, kBase, 13), quint32(0));
    // Codes 1, 2 and 18 are the neighbours of the table's range 3 to 17. They give 0 and a warning
    // instead of a guessed span.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled value 1");
    QCOMPARE(r26AggregateSpanTicks(kBase, false, Vtl15CmtDateTime(), 1), quint32(0));
    QTest::ignoreMessage(QtWarningMsg, "Unhandled value 2");
    QCOMPARE(r26AggregateSpanTicks(kBase, false, Vtl15CmtDateTime(), 2), quint32(0));
    QTest::ignoreMessage(QtWarningMsg, "Unhandled value 18");
    QCOMPARE(r26AggregateSpanTicks(kBase, false, Vtl15CmtDateTime(), 18), quint32(0));
}

void TestR26AggregateSpans::firstSpan()
{
    // The number passed in multiplies the step between the first two times: 200 ms times 20 gives
    // 4000 ms. One time alone does not complete the calculator, since a step needs two.
    Vtl15CeimR26AnalysisAggregateFirstSpanCalculator calculator(20);
    QVERIFY(!calculator.isComplete());
    calculator.add(kBase);
    QVERIFY(!calculator.isComplete());
    calculator.add(later(200));
    QVERIFY(calculator.isComplete());
    QCOMPARE(calculator.span().nanoseconds(), 4000 * kMs);

    // A negative factor must end as span 0. Spans are unsigned here, so a product of -1 and 200 ms
    // would otherwise turn into a huge value.
    Vtl15CeimR26AnalysisAggregateFirstSpanCalculator negative(-1);
    negative.add(kBase);
    negative.add(later(200));
    QCOMPARE(negative.span().nanoseconds(), quint64(0));
}

void TestR26AggregateSpans::firstSpanRefusals()
{
    // Asking for the span too early is answered with 0 and a warning that holds the number of
    // times added so far.
    Vtl15CeimR26AnalysisAggregateFirstSpanCalculator one(1);
    one.add(kBase);
    QTest::ignoreMessage(QtWarningMsg, "Invalid times count 1");
    QCOMPARE(one.span().nanoseconds(), quint64(0));
    // Complete means exactly two times, not at least two: the third one takes the calculator out
    // of that state again, and the span is refused with count 3.
    one.add(later(1));
    one.add(later(2));
    QVERIFY(!one.isComplete());
    QTest::ignoreMessage(QtWarningMsg, "Invalid times count 3");
    QCOMPARE(one.span().nanoseconds(), quint64(0));

    // Here the count is right but the second time is 200 ms before the first. The order is judged
    // when the span is asked for, and the result is 0, not a wrapped difference.
    Vtl15CeimR26AnalysisAggregateFirstSpanCalculator backwards(1);
    backwards.add(later(200));
    backwards.add(kBase);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid times appended "));
    QCOMPARE(backwards.span().nanoseconds(), quint64(0));
}

void TestR26AggregateSpans::reactiveValuesComputed_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("computed");
    // Tells apart the two reasons for a false answer: a known mains code without computed values,
    // such as 8, and an unknown code, such as 13, which also warns.
    QTest::addColumn<bool>("warned");
    QTest::newRow("single phase") << 1 << false << false;
    QTest::newRow("split phase") << 2 << false << false;
    QTest::newRow("wye with N") << 3 << false << false;
    // The true rows are 4 to 7, 9, 11 and 12. They form no single range, so each code needs its
    // own row.
    QTest::newRow("delta") << 4 << true << false;
    QTest::newRow("wye") << 5 << true << false;
    QTest::newRow("delta Aron") << 6 << true << false;
    QTest::newRow("wye Aron") << 7 << true << false;
    QTest::newRow("wye without V2") << 8 << false << false;
    QTest::newRow("open delta") << 9 << true << false;
    QTest::newRow("transducers 4P") << 10 << false << false;
    QTest::newRow("transducers 3P") << 11 << true << false;
    QTest::newRow("transducers 2PT") << 12 << true << false;
    QTest::newRow("0") << 0 << false << true;
    QTest::newRow("13") << 13 << false << true;
}

void TestR26AggregateSpans::reactiveValuesComputed()
{
    QFETCH(int, mains);
    QFETCH(bool, computed);
    QFETCH(bool, warned);
    // The message is announced just for the unknown codes, because an announced warning that does
    // not come would fail the rows 1 to 12.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value not handled"));
    QCOMPARE(Vtl15CeimR26AnalysisAggregate::computesReactiveValues(quint8(mains)), computed);
}

QTEST_GUILESS_MAIN(TestR26AggregateSpans)
#include "tst_r26aggregatespans.moc"
