/*
 * Checks how a set of nanosecond ranges unites what is added to it, and how it answers questions
 * about single instants and whole ranges. Each union row lists begin and end pairs that setOf()
 * adds in the order written, so the same ranges in another order are another case. boundariesOf()
 * then flattens the set into begin, end, begin, end for one comparison with the expected list. The
 * queries run against one fixed range and against a set that was never filled.
 */
#include "Vtl15CmtDateTimeRangeSet.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

using Pairs = QList<QPair<quint64, quint64>>;

Vtl15CmtDateTimeRange range(quint64 begin, quint64 end)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end));
}

Vtl15CmtDateTimeRangeSet setOf(const Pairs& ranges)
{
    Vtl15CmtDateTimeRangeSet set;
    for (const auto& r : ranges)
        set.add(range(r.first, r.second));
    return set;
}

// Two entries come out for each range, so a missed union shows up as extra numbers in the middle
// of the list.
QList<quint64> boundariesOf(const Vtl15CmtDateTimeRangeSet& set)
{
    QList<quint64> result;
    for (const Vtl15CmtDateTime& t : set.boundaries())
        result.append(t.nanoseconds());
    return result;
}

} // namespace

class TstVtl15CmtDateTimeRangeSet : public QObject
{
    Q_OBJECT

private slots:
    void addUnites_data()
    {
        QTest::addColumn<Pairs>("added");
        QTest::addColumn<QList<quint64>>("boundaries");
        QTest::newRow("disjoint, out of order")
            << Pairs{{30, 40}, {10, 20}} << QList<quint64>{10, 20, 30, 40};
        QTest::newRow("touching at one instant")
            << Pairs{{10, 20}, {20, 30}} << QList<quint64>{10, 30};
        QTest::newRow("touching the begin, added later")
            << Pairs{{10, 20}, {0, 10}} << QList<quint64>{0, 20};
        // Sharing an instant is what joins two ranges: 20 and 21 are neighbours with nothing
        // between them, yet both ranges stay.
        QTest::newRow("one instant apart, added before")
            << Pairs{{21, 30}, {10, 20}} << QList<quint64>{10, 20, 21, 30};
        // The end is the largest 64-bit value, so a comparison that used end + 1 would wrap to 0
        // here.
        QTest::newRow("the whole unsigned span over a range")
            << Pairs{{10, 20}, {0, 0xffffffffffffffffull}}
            << QList<quint64>{0, 0xffffffffffffffffull};
        QTest::newRow("inside") << Pairs{{10, 20}, {12, 15}} << QList<quint64>{10, 20};
        // The second range changes nothing, the third meets [10, 20] at 10 to 12 and only moves
        // its begin to 5.
        QTest::newRow("overlapping the begin")
            << Pairs{{10, 20}, {12, 15}, {5, 12}} << QList<quint64>{5, 20};
        QTest::newRow("bridging two")
            << Pairs{{10, 20}, {30, 40}, {15, 35}} << QList<quint64>{10, 40};
        QTest::newRow("covering all")
            << Pairs{{10, 20}, {30, 40}, {0, 50}} << QList<quint64>{0, 50};
        // Ranges in time order, as an import adds its blocks: behind the last one, on its end,
        // empty ones among them, and one that ends before the last end.
        QTest::newRow("in order, touching and apart")
            << Pairs{{10, 20}, {20, 30}, {30, 30}, {40, 50}, {50, 60}}
            << QList<quint64>{10, 30, 40, 60};
        // An empty range vanishes into a range that touches it, as 10 does in [10, 20]. With no
        // neighbour it is kept as 25, 25, and adding it again changes nothing.
        QTest::newRow("in order, an empty one first")
            << Pairs{{10, 10}, {10, 20}, {25, 25}, {25, 25}} << QList<quint64>{10, 20, 25, 25};
        QTest::newRow("in order, one inside the last")
            << Pairs{{10, 20}, {20, 30}, {22, 25}} << QList<quint64>{10, 30};
    }

    void addUnites()
    {
        QFETCH(Pairs, added);
        QFETCH(QList<quint64>, boundaries);
        const Vtl15CmtDateTimeRangeSet set = setOf(added);
        QCOMPARE(boundariesOf(set), boundaries);
        // Two boundaries make one range. The next line reads the first two entries, so each row
        // must expect at least one range.
        QCOMPARE(set.ranges().size(), boundaries.size() / 2);
        QCOMPARE(set.ranges().first(), range(boundaries.first(), boundaries.at(1)));
    }

    void containsAndIntersects_data()
    {
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        QTest::addColumn<bool>("containsBegin");
        QTest::addColumn<bool>("intersects");
        // Against the one range [10, 20]: its begin is outside, its end inside.
        QTest::newRow("ends on the begin") << quint64(0) << quint64(10) << false << false;
        QTest::newRow("ends past the begin") << quint64(0) << quint64(11) << false << true;
        QTest::newRow("starts inside") << quint64(15) << quint64(30) << true << true;
        // The begin of the asked range does count: 20 is the only instant shared with the stored
        // range, and that is enough.
        QTest::newRow("starts on the end") << quint64(20) << quint64(30) << true << true;
        QTest::newRow("starts after") << quint64(21) << quint64(30) << false << false;
        // The two answers differ here: 10 itself is outside, but 11 and 12 are in both ranges.
        QTest::newRow("starts on the begin") << quint64(10) << quint64(12) << false << true;
    }

    void containsAndIntersects()
    {
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        QFETCH(bool, containsBegin);
        QFETCH(bool, intersects);
        const Vtl15CmtDateTimeRangeSet set = setOf({{10, 20}});
        QCOMPARE(set.contains(Vtl15CmtDateTime(begin)), containsBegin);
        QCOMPARE(set.intersects(range(begin, end)), intersects);
    }

    void emptySet()
    {
        const Vtl15CmtDateTimeRangeSet empty;
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.ranges().isEmpty());
        QVERIFY(!empty.contains(Vtl15CmtDateTime(5)));
        QVERIFY(!empty.intersects(range(0, 100)));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtDateTimeRangeSet)
#include "tst_vtl15cmtdatetimerangeset.moc"
