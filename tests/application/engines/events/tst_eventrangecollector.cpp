// The last step of the event list queries: the overlap and begin filters (touching ends, events
// running at B, an event beginning at E, events without times), the event order, and the
// de-duplication that keeps the first of equal events but never drops an event that only ends
// differently.

#include "EventRangeCollector.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

constexpr quint64 kMinuteNs = 60ull * 1000 * 1000 * 1000;
constexpr quint64 kBaseNs = 1704067200ull * 1000 * 1000 * 1000;

Vtl15CmtDateTime minute(int m)
{
    return Vtl15CmtDateTime(kBaseNs + quint64(m) * kMinuteNs);
}

// An event of the given measure from minute b to minute e (negative: no such time).
Vtl15CmstSingleEvent singleEvent(int b, int e, quint8 type = 0, quint8 value = 1,
                                 quint8 channel = 1, float extreme = 1.0f)
{
    const quint8 status = quint8((b >= 0 ? 1 : 0) | (e >= 0 ? 2 : 0));
    const quint32 beginTick = b >= 0 ? quint32(quint64(b) * kMinuteNs / 100000) : 0xFFFFFFFFu;
    const quint32 endTick = e >= 0 ? quint32(quint64(e) * kMinuteNs / 100000) : 0xFFFFFFFFu;
    const Vtl15CmstEventId id(0, type, channel, status, 0, 0, value, beginTick, endTick, extreme,
                              0.0f);
    return Vtl15CmstSingleEvent(id, minute(0), minute(0));
}

QVector<Vtl15CmstSingleEvent> collect(EventRangeCollector::Filter filter, int from, int to,
                                      const QVector<Vtl15CmstSingleEvent>& events)
{
    EventRangeCollector collector(filter, Vtl15CmtDateTimeRange(minute(from), minute(to)));
    for (const Vtl15CmstSingleEvent& e : events)
        collector.offer(e);
    return collector.events();
}

} // namespace

class TestEventRangeCollector : public QObject
{
    Q_OBJECT

private slots:
    void filters_data();
    void filters();
    void orderAndDuplicates();
    void eventsDifferingOnlyInTheirEndAreKept();
};

void TestEventRangeCollector::filters_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("overlaps");
    QTest::addColumn<bool>("beginsIn");
    // The range is [600, 660] (10:00 to 11:00).
    QTest::newRow("ends where the range begins") << 595 << 600 << true << false;
    QTest::newRow("began before, still running") << 590 << 620 << true << false;
    QTest::newRow("begins exactly at the end") << 660 << 670 << true << true;
    QTest::newRow("begins exactly at the start") << 600 << 610 << true << true;
    QTest::newRow("inside") << 610 << 615 << true << true;
    QTest::newRow("after the range") << 661 << 670 << false << false;
    QTest::newRow("neither begin nor end") << -1 << -1 << false << false;
}

void TestEventRangeCollector::filters()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(bool, overlaps);
    QFETCH(bool, beginsIn);
    const QVector<Vtl15CmstSingleEvent> events{singleEvent(begin, end)};
    QCOMPARE(collect(EventRangeCollector::Filter_Overlap, 600, 660, events).size(),
             overlaps ? 1 : 0);
    QCOMPARE(collect(EventRangeCollector::Filter_Begin, 600, 660, events).size(), beginsIn ? 1 : 0);
}

void TestEventRangeCollector::orderAndDuplicates()
{
    const QVector<Vtl15CmstSingleEvent> offered{
        singleEvent(620, 630, 5, 0, 0), singleEvent(610, 612, 5, 0, 0),
        singleEvent(610, 612, 0, 2, 1), singleEvent(610, 612, 0, 1, 3),
        singleEvent(610, 612, 0, 1, 2),
        // Equal to the third under the event order and in its end: the first one met stays.
        singleEvent(610, 612, 0, 2, 1, 99.0f)};
    const QVector<Vtl15CmstSingleEvent> result =
        collect(EventRangeCollector::Filter_Overlap, 600, 660, offered);
    QCOMPARE(result.size(), 5);
    QCOMPARE(result[0], singleEvent(610, 612, 0, 1, 2));
    QCOMPARE(result[1], singleEvent(610, 612, 0, 1, 3));
    QCOMPARE(result[2], singleEvent(610, 612, 0, 2, 1));
    QCOMPARE(result[3], singleEvent(610, 612, 5, 0, 0));
    QCOMPARE(result[4], singleEvent(620, 630, 5, 0, 0));
}

void TestEventRangeCollector::eventsDifferingOnlyInTheirEndAreKept()
{
    // Two recorded events of one channel that began at the same instant (one of them a repaired
    // record beginning at 00:00) are different events.
    const QVector<Vtl15CmstSingleEvent> result =
        collect(EventRangeCollector::Filter_Begin, 600, 660,
                {singleEvent(610, 640), singleEvent(610, 612)});
    QCOMPARE(result.size(), 2);
    QCOMPARE(result[0].end(), minute(612));
    QCOMPARE(result[1].end(), minute(640));
}

VTL_TEST_MAIN_CORE(TestEventRangeCollector)
#include "tst_eventrangecollector.moc"
