// Row positioning: the cursor of merged rows over a recording's runs (seek, next, previous,
// global index, time stamps), the run of a date-time, periods from a run's begin, the tick
// conversions of the time indexes and the order of the row readers of one table.

#include "MergedRunCursor.h"

#include "VtlTest.h"

using namespace Vtl15;

// Checks the arithmetic that places merged rows in runs, on small tables whose results can be
// worked out by hand. A cursor takes cumulative row counts, so {3, 5} means three rows in run 0
// and two in run 1, and turns a zero-based global index into a run and a one-based offset. Qt Test
// runs a test slot once per row of the slot with the same name plus "_data". Each cursor test
// builds its own cursors and the other tests call static or free functions, so no state passes
// between slots.
class TstMergedRunCursor : public QObject
{
    Q_OBJECT

private slots:
    void seekAndIndex_data();
    void seekAndIndex();
    void stepping();
    void emptyRunsArePassedOver();
    void dateTimes();
    void runOf_data();
    void runOf();
    void periodsFromRunBegin_data();
    void periodsFromRunBegin();
    void ticks();
    void rowReaderOrder();
};

void TstMergedRunCursor::seekAndIndex_data()
{
    QTest::addColumn<quint64>("index");
    QTest::addColumn<qint64>("run");
    QTest::addColumn<quint64>("offset");

    // The casts give each value the exact type of its column, because Qt Test asserts when a
    // streamed type differs from the one in addColumn.
    QTest::newRow("first") << quint64(0) << qint64(0) << quint64(1);
    QTest::newRow("last of run 0") << quint64(2) << qint64(0) << quint64(3);
    // Index 3 equals the cumulative count of run 0, so it already belongs to run 1, with offset 3
    // - 3 + 1 = 1.
    QTest::newRow("first of run 1") << quint64(3) << qint64(1) << quint64(1);
    QTest::newRow("last") << quint64(4) << qint64(1) << quint64(2);
}

void TstMergedRunCursor::seekAndIndex()
{
    QFETCH(quint64, index);
    QFETCH(qint64, run);
    QFETCH(quint64, offset);

    const QVector<quint64> counts = {3, 5};
    MergedRunCursor cursor(counts);
    cursor.seek(index);
    QCOMPARE(cursor.run(), run);
    QCOMPARE(cursor.offset(), offset);
    QCOMPARE(cursor.globalIndex(), index);
}

void TstMergedRunCursor::stepping()
{
    const QVector<quint64> counts = {3, 5};
    MergedRunCursor cursor(counts);
    QVERIFY(cursor.isNull());
    // A null cursor reports the same index as one on the first row, so the index alone does not
    // tell the two apart.
    QCOMPARE(cursor.globalIndex(), quint64(0));

    // Index 2 is the last row of run 0. One step forward crosses into run 1, and the step back
    // must land on the end of run 0, offset 3, not on its begin.
    cursor.seek(2);
    cursor.next();
    QCOMPARE(cursor.run(), qint64(1));
    QCOMPARE(cursor.offset(), quint64(1));
    cursor.previous();
    QCOMPARE(cursor.run(), qint64(0));
    QCOMPARE(cursor.offset(), quint64(3));

    cursor.seek(4);
    cursor.next();
    QVERIFY(cursor.isNull());
    // A further step from null stays null and does not wrap round to the other end.
    cursor.next();
    QVERIFY(cursor.isNull());

    cursor.seek(0);
    cursor.previous();
    QVERIFY(cursor.isNull());
    cursor.previous();
    QVERIFY(cursor.isNull());
}

void TstMergedRunCursor::emptyRunsArePassedOver()
{
    // Run 1 is too short for one merged row.
    const QVector<quint64> counts = {2, 2, 4};
    MergedRunCursor cursor(counts);
    cursor.seek(1);
    cursor.next();
    QCOMPARE(cursor.run(), qint64(2));
    QCOMPARE(cursor.offset(), quint64(1));
    QCOMPARE(cursor.globalIndex(), quint64(2));
    cursor.previous();
    QCOMPARE(cursor.run(), qint64(0));
    QCOMPARE(cursor.offset(), quint64(2));
    // Two counts equal the index here. The row belongs to the first run whose cumulative count is
    // greater than 2, which is run 2; a search that accepted an equal count would stop at run 0.
    cursor.seek(2);
    QCOMPARE(cursor.run(), qint64(2));

    // A table attached over no periods places its cursor on the first row all the same.
    const QVector<quint64> none;
    MergedRunCursor placed(none);
    placed.moveTo(0, 1);
    QVERIFY(!placed.isNull());
    placed.next();
    QVERIFY(placed.isNull());
    // The step above left the cursor null, so it has to be placed again before the step back is
    // tried.
    placed.moveTo(0, 1);
    placed.previous();
    QVERIFY(placed.isNull());
}

void TstMergedRunCursor::dateTimes()
{
    const QVector<quint64> counts = {3, 5};
    const QVector<Vtl15CmtDateTime> runs = {Vtl15CmtDateTime(1000), Vtl15CmtDateTime(4000),
                                            Vtl15CmtDateTime(9000), Vtl15CmtDateTime(12000)};
    MergedRunCursor cursor(counts);
    QVERIFY(!cursor.dateTime(runs, 1000).isValid());
    cursor.seek(0);
    // A row's time is the begin of its run plus offset times span, here 1000 + 1 * 1000. The list
    // holds begin and end in turn, so index 4 (run 1, offset 2) starts from entry 2 and gives 9000
    // + 2 * 1000 = 11000.
    QCOMPARE(cursor.dateTime(runs, 1000).nanoseconds(), quint64(2000));
    cursor.seek(4);
    QCOMPARE(cursor.dateTime(runs, 1000).nanoseconds(), quint64(11000));
}

void TstMergedRunCursor::runOf_data()
{
    QTest::addColumn<quint64>("t");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inside");

    QTest::newRow("inside run 0") << quint64(150) << 0 << true;
    // The expected index is the position of the run's begin in the flat list, hence 2 for run 1. A
    // time in a gap yields the run that follows it, marked as not inside.
    QTest::newRow("gap before run 1") << quint64(250) << 2 << false;
    // A run excludes its begin and includes its end, which fits row offsets that start at 1.
    QTest::newRow("begin of run 0") << quint64(100) << 0 << false;
    QTest::newRow("end of run 0") << quint64(200) << 0 << true;
    QTest::newRow("before the first run") << quint64(50) << 0 << false;
    QTest::newRow("end of run 1") << quint64(400) << 2 << true;
    // Past the last end there is no following run, so the last one is returned and still counts as
    // inside.
    QTest::newRow("after the last run") << quint64(500) << 2 << true;
}

void TstMergedRunCursor::runOf()
{
    QFETCH(quint64, t);
    QFETCH(int, index);
    QFETCH(bool, inside);

    const QVector<Vtl15CmtDateTime> runs = {Vtl15CmtDateTime(100), Vtl15CmtDateTime(200),
                                            Vtl15CmtDateTime(300), Vtl15CmtDateTime(400)};
    // Starts as the opposite of the expected value, so the check fails if runOf() leaves the flag
    // unwritten.
    bool within = !inside;
    QCOMPARE(MergedRunCursor::runOf(runs, Vtl15CmtDateTime(t), &within), index);
    QCOMPARE(within, inside);
}

void TstMergedRunCursor::periodsFromRunBegin_data()
{
    QTest::addColumn<quint64>("span");
    QTest::addColumn<quint64>("period");
    QTest::addColumn<quint64>("periods");

    const quint64 tenMinutes = 600000000000ull;
    QTest::newRow("one period") << tenMinutes << tenMinutes << quint64(1);
    // A begun period counts as a whole one, so a single nanosecond more gives 2.
    QTest::newRow("one period and 1 ns") << tenMinutes + 1 << tenMinutes << quint64(2);
    QTest::newRow("nothing") << quint64(0) << tenMinutes << quint64(0);
    // A period of zero yields 0 instead of a division by zero.
    QTest::newRow("zero period") << tenMinutes << quint64(0) << quint64(0);
    // 200 days are 28,800 ten-minute periods exactly; through a double the sum rounds up by
    // one and gives 28,801.
    QTest::newRow("200 days") << 200ull * 86400 * 1000000000 << tenMinutes << quint64(28800);
    QTest::newRow("200 days and 1 ns")
        << 200ull * 86400 * 1000000000 + 1 << tenMinutes << quint64(28801);
    // (2^64 - 2) / 6e11 = 30,744,573.46
    QTest::newRow("overflow saturates") << ~quint64(0) << tenMinutes << quint64(30744573);
}

void TstMergedRunCursor::periodsFromRunBegin()
{
    QFETCH(quint64, span);
    QFETCH(quint64, period);
    QFETCH(quint64, periods);

    QCOMPARE(MergedRunCursor::periodsFromRunBegin(span, period), periods);
}

void TstMergedRunCursor::ticks()
{
    QCOMPARE(dateTimeOfTick(5).nanoseconds(), quint64(500000));
    QVERIFY(!dateTimeOfTick(kNoTick).isValid());
    // A tick is 100,000 ns, so 250,000 ns lies between ticks 2 and 3 and the two functions round
    // apart. On an exact tick, as at 300,000 ns below, they agree.
    QCOMPARE(tickAtOrBefore(Vtl15CmtDateTime(250000)), qint64(2));
    QCOMPARE(tickAtOrAfter(Vtl15CmtDateTime(250000)), qint64(3));
    QCOMPARE(tickAtOrBefore(Vtl15CmtDateTime(300000)), qint64(3));
    QCOMPARE(tickAtOrAfter(Vtl15CmtDateTime(300000)), qint64(3));
    QCOMPARE(tickAtOrBefore(Vtl15CmtDateTime(1)), qint64(0));
    QCOMPARE(tickAtOrAfter(Vtl15CmtDateTime(1)), qint64(1));
}

void TstMergedRunCursor::rowReaderOrder()
{
    const Vtl15CmtDateTimeSpan second = Vtl15CmtDateTimeSpan::fromSeconds(1);
    const Vtl15CmtDateTimeSpan tenMinutes = Vtl15CmtDateTimeSpan::fromSeconds(600);
    const Vtl15CmtDateTimeSpan fast = Vtl15CmtDateTimeSpan::fromMilliseconds(200);
    QVector<Vtl15CmtDateTimeSpan> spans = {fast, tenMinutes, second, fast};
    // The span passed as third argument comes first and the others follow in ascending order, so
    // the 200 ms readers precede the ten-minute one although the latter was listed earlier.
    std::stable_sort(spans.begin(), spans.end(),
                     [&](Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b) {
                         return rowSpanSortsBefore(a, b, second);
                     });
    QCOMPARE(spans.first().nanoseconds(), second.nanoseconds());
    QCOMPARE(spans.at(1).nanoseconds(), fast.nanoseconds());
    QCOMPARE(spans.last().nanoseconds(), tenMinutes.nanoseconds());
    // The sort needs a strict ordering, so an element must not sort before itself, not even the
    // preferred span.
    QVERIFY(!rowSpanSortsBefore(second, second, second));
}

VTL_TEST_MAIN_CORE(TstMergedRunCursor)
#include "tst_mergedruncursor.moc"
