/*
 * Checks Vtl15CmtDateTimeRange, a pair of times whose begin never lies after its end. The helper
 * range() builds one from two nanosecond counts, and the slots then test how reversed ends are
 * handled, how two ranges relate, where the center lies, and the meta type and debug text. Both
 * ends belong to the range, which decides the rows where ranges just touch. Constructing a
 * reversed range writes a warning, so the tests count or expect messages around the constructor.
 */
#include "Vtl15CmtDateTimeRange.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Counts the warnings written while it lives.
class WarningCounter
{
public:
    WarningCounter()
    {
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
        s_count = 0;
    }
    // Puts the earlier handler back, also when a failed check leaves the test slot early.
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg)
            ++s_count;
        // Messages are counted and still passed on, so they reach the test log as usual.
        s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

Vtl15CmtDateTimeRange range(quint64 begin, quint64 end)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end));
}

} // namespace

class TstVtl15CmtDateTimeRange : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QCOMPARE(Vtl15CmtDateTimeRange().begin().nanoseconds(), quint64(0));
        QCOMPARE(Vtl15CmtDateTimeRange().end().nanoseconds(), quint64(0));

        // Must exist before the range is built, since the constructor is what might warn. Equal
        // ends are a valid instant and give no warning.
        const WarningCounter warnings;
        const Vtl15CmtDateTimeRange same = range(10, 10);
        QCOMPARE(warnings.count(), 0);
        QCOMPARE(same.begin().nanoseconds(), quint64(10));
        QCOMPARE(same.end().nanoseconds(), quint64(10));
    }

    void reversedEndsCollapseOntoTheEnd()
    {
        // Has to be set before the range is built. QTest compares the whole text, blanks included,
        // and fails the test if the message never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             " rFrom: t(1970.01.01 00:00:00.000000020) >  rTo: "
                             "t(1970.01.01 00:00:00.000000010)");
        // The begin is pulled back to 10. The ends are not swapped, so the span is 0 and not 10.
        const Vtl15CmtDateTimeRange r = range(20, 10);
        QCOMPARE(r.begin().nanoseconds(), quint64(10));
        QCOMPARE(r.end().nanoseconds(), quint64(10));
        QCOMPARE(r.span().nanoseconds(), quint64(0));
    }

    // The contains column asks whether a holds b, so "inside" and "around" differ there while
    // their intersection is the same. Ranges with no common instant expect the default range, with
    // 0 at both ends.
    void relations_data()
    {
        QTest::addColumn<Vtl15CmtDateTimeRange>("a");
        QTest::addColumn<Vtl15CmtDateTimeRange>("b");
        QTest::addColumn<bool>("intersects");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<Vtl15CmtDateTimeRange>("intersection");
        QTest::newRow("touching ends")
            << range(10, 20) << range(20, 30) << true << false << range(20, 20);
        QTest::newRow("disjoint") << range(10, 20) << range(21, 30) << false << false
                                  << Vtl15CmtDateTimeRange();
        QTest::newRow("disjoint before")
            << range(21, 30) << range(10, 20) << false << false << Vtl15CmtDateTimeRange();
        QTest::newRow("overlap") << range(10, 20) << range(15, 30) << true << false
                                 << range(15, 20);
        QTest::newRow("inside") << range(10, 40) << range(15, 30) << true << true << range(15, 30);
        QTest::newRow("around") << range(15, 30) << range(10, 40) << true << false << range(15, 30);
        QTest::newRow("equal") << range(10, 20) << range(10, 20) << true << true << range(10, 20);
        QTest::newRow("instant at begin")
            << range(10, 20) << range(10, 10) << true << true << range(10, 10);
    }

    void relations()
    {
        QFETCH(Vtl15CmtDateTimeRange, a);
        QFETCH(Vtl15CmtDateTimeRange, b);
        QFETCH(bool, intersects);
        QFETCH(bool, contains);
        QFETCH(Vtl15CmtDateTimeRange, intersection);
        // intersects and intersection must not depend on the order of the ranges, so they run both
        // ways; contains does depend on it and runs once.
        QCOMPARE(a.intersects(b), intersects);
        QCOMPARE(b.intersects(a), intersects);
        QCOMPARE(a.contains(b), contains);
        QVERIFY(Vtl15CmtDateTimeRange::intersection(a, b) == intersection);
        QVERIFY(Vtl15CmtDateTimeRange::intersection(b, a) == intersection);
    }

    void center_data()
    {
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("even") << quint64(10) << quint64(30) << quint64(20);
        // The span of 11 halves to 5.5, cut to 5, and 10 + 5 is 15.
        QTest::newRow("odd truncates") << quint64(10) << quint64(21) << quint64(15);
        QTest::newRow("instant") << quint64(7) << quint64(7) << quint64(7);
        // As a double, 2^64 - 1 becomes 2^64, and half of it is 2^63; whole-number halving would
        // give 2^63 - 1. The brackets keep the shift a single number, as otherwise 1 and 63 would
        // enter the row as separate values.
        QTest::newRow("whole axis") << quint64(0) << ~quint64(0) << (quint64(1) << 63);
        // Spans above 2^53 ns are halved in double precision.
        QTest::newRow("double rounding")
            << quint64(0) << (quint64(1) << 60) + 1 << (quint64(1) << 59);
        // Half the span, 5, is added to the begin. Adding the two ends first would overflow 64
        // bits here.
        QTest::newRow("near the top") << ~quint64(0) - 10 << ~quint64(0) << ~quint64(0) - 5;
    }

    void center()
    {
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        QFETCH(quint64, expected);
        QCOMPARE(range(begin, end).center().nanoseconds(), expected);
    }

    void metaTypeByName()
    {
        QVERIFY(QMetaType::type("Vtl15::Vtl15CmtDateTimeRange") != QMetaType::UnknownType);
        const QVariant v = QVariant::fromValue(range(3, 9));
        QVERIFY(v.value<Vtl15CmtDateTimeRange>() == range(3, 9));
    }

    // Inside the list no stray blanks may appear around the brackets, so printing a range must
    // hold back QDebug's automatic spaces and then restore them; the blank at the very end is such
    // a space.
    void debugText()
    {
        QString text;
        QDebug(&text) << QList<Vtl15CmtDateTimeRange>{range(10, 20), range(30, 40)};
        QCOMPARE(text,
                 QStringLiteral("([t(1970.01.01 00:00:00.000000010) - "
                                "t(1970.01.01 00:00:00.000000020)], "
                                "[t(1970.01.01 00:00:00.000000030) - "
                                "t(1970.01.01 00:00:00.000000040)]) "));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtDateTimeRange)
#include "tst_vtl15cmtdatetimerange.moc"
