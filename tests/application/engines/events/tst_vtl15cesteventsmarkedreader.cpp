// The marked-events reader: the listed events of the requested measures that overlap a range, in
// the user's order (not in time order), touching ends included; nothing without markers; the
// visitor form that hands them over one by one until one is accepted; the events-reader queries
// over the list (per-channel filters, positions in list order, pages, events in progress, the
// presence flags, the macro types and channels of the list).

#include "EventVisitor.h"
#include "Vtl15CestEventsMarkedReader.h"
#include "Vtl15CmstEventsMarkers.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

constexpr quint64 kSecondNs = 1000ull * 1000 * 1000;
constexpr quint64 kBaseNs = 1704067200ull * kSecondNs;

// Event times are ticks of 100 microseconds counted from the day's start, so marked(10, 20) stores
// 100000 and 200000. Begin and end day are both kBaseNs. The defaults give the key (0, 1, 1),
// which the filters below select.
Vtl15CmstSingleEvent marked(quint32 beginS, quint32 endS, quint8 type = 0, quint8 channel = 1,
                            quint8 value = 1)
{
    const Vtl15CmstEventId id(0, type, channel, 3, 0, 0, value, beginS * 10000, endS * 10000, 1.0f,
                              2.0f);
    return Vtl15CmstSingleEvent(id, Vtl15CmtDateTime(kBaseNs), Vtl15CmtDateTime(kBaseNs));
}

// Builds a range on the same base as marked(), so both can be compared in plain seconds. With
// equal arguments its begin() serves as a single point in time.
Vtl15CmtDateTimeRange seconds(quint32 from, quint32 to)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kBaseNs + from * kSecondNs),
                                 Vtl15CmtDateTime(kBaseNs + to * kSecondNs));
}

// Accepts the first event that ends after a second; flags: the events seen.
class EndAfterVisitor final : public EventVisitor
{
public:
    // Converts to the ticks of the stored end field, so 55 becomes 550000.
    explicit EndAfterVisitor(quint32 second)
        : m_ticks(second * 10000)
    {
    }
    // Counts before judging, so the accepted event is included in flags(). The comparison is
    // strict: an event ending exactly on the given second is passed over.
    bool accept(const Vtl15CmstSingleEvent& event) override
    {
        ++m_seen;
        return event.eventId().endField() > m_ticks;
    }
    quint16 flags() const override { return m_seen; }

private:
    quint32 m_ticks = 0;
    quint16 m_seen = 0;
};

} // namespace

class TestEventsMarkedReader : public QObject
{
    Q_OBJECT

private slots:
    void overlappingInListOrder();
    void queriesOverTheList();
    void presenceFlags_data();
    void presenceFlags();
    void shortEventCheck_data();
    void shortEventCheck();
};

void TestEventsMarkedReader::overlappingInListOrder()
{
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    // For the range 20 to 50 s, the first event touches the end and the second touches the begin,
    // so both count. The channel 2 event and the one from 70 s lie outside, and the one of type 5
    // overlaps but has another key.
    markers->setEvents({marked(50, 60), marked(10, 20), marked(15, 16, 0, 2), marked(70, 80),
                        marked(30, 40, 5, 0)});
    Vtl15CestEventsMarkedReader reader(markers);
    const QSet<Vtl15CmgValueMacroType> dips{
        Vtl15CmgValueMacroType::fromValueType(marked(0, 0).eventId().valueType())};
    QCOMPARE(reader.events(seconds(20, 50), dips),
             (QVector<Vtl15CmstSingleEvent>{marked(50, 60), marked(10, 20)}));
    // The range lies in the gap between the events ending at 60 s and beginning at 70 s.
    QVERIFY(reader.events(seconds(61, 69), dips).isEmpty());

    // The visitor sees the same events in the same order and ends the walk where it accepts.
    EndAfterVisitor firstAccepted(55);
    // The first event ends at 60 s, past 55, so the walk stops after one. With 100 as the limit
    // neither event is accepted and both are counted.
    QCOMPARE(reader.visit(dips, seconds(20, 50), firstAccepted), quint16(1));
    EndAfterVisitor noneAccepted(100);
    QCOMPARE(reader.visit(dips, seconds(20, 50), noneAccepted), quint16(2));

    // The braces matter: with parentheses this line would declare a function instead of a reader.
    Vtl15CestEventsMarkedReader none{QSharedPointer<const Vtl15CmstEventsMarkers>()};
    QVERIFY(none.events(seconds(0, 100), dips).isEmpty());
}

void TestEventsMarkedReader::queriesOverTheList()
{
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    markers->setEvents({marked(50, 60), marked(10, 20), marked(15, 16, 0, 2), marked(70, 80),
                        marked(30, 40, 5, 0)});
    Vtl15CestEventsMarkedReader reader(markers, seconds(0, 100), 1);
    QCOMPARE(reader.attach(), Status_Ok);
    const Vtl15IestEventsReader::Filter onL1{Vtl15CmgValueMacroType(0, 1, 1)};
    const QVector<Vtl15CmstSingleEvent> listed{marked(50, 60), marked(10, 20), marked(70, 80)};
    QCOMPARE(reader.events(seconds(0, 100), onL1), listed);
    QCOMPARE(reader.count(seconds(0, 100), onL1), qint64(3));
    QCOMPARE(reader.allEvents(seconds(0, 100)).size(), 5);
    // Positions in list order.
    QCOMPARE(reader.indexOf(seconds(0, 100), onL1, seconds(15, 15).begin(),
                            Vtl15CmgValueMacroType(0, 1, 1)),
             qint64(0));
    QCOMPARE(reader.indexOf(seconds(0, 100), onL1, seconds(55, 55).begin(),
                            Vtl15CmgValueMacroType(0, 1, 1)),
             qint64(2));
    QCOMPARE(reader.indexOf(seconds(0, 100), onL1, seconds(81, 81).begin(),
                            Vtl15CmgValueMacroType(0, 1, 1)),
             qint64(-1));
    // Skips one event and allows five, so the two that remain are returned. Skipping all three
    // gives an empty page.
    QCOMPARE(reader.page(seconds(0, 0).begin(), 1, 5, onL1), listed.mid(1));
    QVERIFY(reader.page(seconds(0, 0).begin(), 3, 5, onL1).isEmpty());
    // The first in list order, from 50 s, not the earliest, from 10 s.
    QCOMPARE(reader.firstEvents(seconds(0, 0).begin(), 1, onL1), listed.mid(0, 1));
    QVERIFY(reader.firstEvents(seconds(0, 0).begin(), 0, onL1).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rFrom:"));
    QVERIFY(reader.page(Vtl15CmtDateTime(~quint64(0)), 0, 5, onL1).isEmpty());
    // No filter applies here, so the channel 2 event that begins exactly at 15 s is found too.
    QCOMPARE(reader.eventsAt(seconds(15, 15).begin()),
             (QVector<Vtl15CmstSingleEvent>{marked(10, 20), marked(15, 16, 0, 2)}));
    QCOMPARE(reader.eventsBeginningIn(seconds(10, 55), onL1),
             (QVector<Vtl15CmstSingleEvent>{marked(50, 60), marked(10, 20)}));
    QCOMPARE(reader.macroTypes(),
             (Vtl15IestEventsReader::Filter{Vtl15CmgValueMacroType(0, 1, 1),
                                            Vtl15CmgValueMacroType(0, 2, 1),
                                            Vtl15CmgValueMacroType(5, 0, 1)}));
    QCOMPARE(reader.channels(), (QSet<quint8>{0, 1, 2}));
    QVERIFY(!reader.hasMeasureType37());
    QCOMPARE(reader.completeEvent(marked(50, 60)), marked(50, 60));
    QCOMPARE(reader.range(), seconds(0, 100));
    QCOMPARE(reader.passivePowerMethod(), 1);

    // The markers are shared with the reader, which has to see an event added after it was built
    // and after it has already answered false.
    markers->addEvent(marked(90, 91, 37, 1));
    QVERIFY(reader.hasMeasureType37());
}

// The low byte tells that an event begins inside the range, the high byte that a short one does.
// From 1305 s the long dip is over and the short one, begun at 1300 s, is still running but does
// not count, so the flags are 0.
void TestEventsMarkedReader::presenceFlags_data()
{
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<quint32>("from");
    QTest::addColumn<quint16>("flags");
    // Marked: a 200-s dip from 1000 s, a 10-s dip from 1300 s.
    QTest::newRow("short-event check: long and short inside")
        << quint8(3) << 900u << quint16(0x0101);
    QTest::newRow("short-event check: the short one begun before")
        << quint8(3) << 1305u << quint16(0);
    QTest::newRow("no check: the first event inside") << quint8(1) << 900u << quint16(0x0001);
}

void TestEventsMarkedReader::presenceFlags()
{
    QFETCH(quint8, channel);
    QFETCH(quint32, from);
    QFETCH(quint16, flags);
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    // The long dip comes first, so when short events are looked for the walk must go on after the
    // low byte is settled.
    markers->setEvents({marked(1000, 1200, 0, channel), marked(1300, 1310, 0, channel)});
    Vtl15CestEventsMarkedReader reader(markers);
    QCOMPARE(reader.presenceFlags(seconds(from, 2000), {Vtl15CmgValueMacroType(0, channel, 1)}),
             flags);
}

// The short-event flag: a voltage event of at most 100 s, looked for only when the filter holds
// one of the voltage keys 1, 17, 2, 18, 3, 19 or the transient keys 2, 4 of channels 3 to 10.
void TestEventsMarkedReader::shortEventCheck_data()
{
    QTest::addColumn<quint32>("lengthTicks");
    QTest::addColumn<Vtl15CmgValueMacroType>("key");
    QTest::addColumn<quint16>("flags");
    const Vtl15CmgValueMacroType first(0, 3, 1);
    QTest::newRow("exactly 100 s") << 1000000u << first << quint16(0x0101);
    // The limit of 100 s is 1000000 ticks and is inclusive; one tick more leaves just the low
    // byte.
    QTest::newRow("100 s and one tick") << 1000001u << first << quint16(0x0001);
    QTest::newRow("last channel, last voltage key")
        << 1000000u << Vtl15CmgValueMacroType(0, 10, 19) << quint16(0x0101);
    QTest::newRow("transient key 4")
        << 100000u << Vtl15CmgValueMacroType(35, 4, 4) << quint16(0x0101);
    QTest::newRow("transient key 2")
        << 100000u << Vtl15CmgValueMacroType(35, 9, 2) << quint16(0x0101);
    QTest::newRow("channel 11") << 100000u << Vtl15CmgValueMacroType(0, 11, 1) << quint16(0x0001);
    QTest::newRow("channel 2") << 100000u << Vtl15CmgValueMacroType(0, 2, 18) << quint16(0x0001);
    // Selector 4 counts for transients but not for voltage events. At 10 s the event is short
    // enough, so the key alone decides this row.
    QTest::newRow("voltage value not listed")
        << 100000u << Vtl15CmgValueMacroType(0, 3, 4) << quint16(0x0001);
}

void TestEventsMarkedReader::shortEventCheck()
{
    QFETCH(quint32, lengthTicks);
    QFETCH(Vtl15CmgValueMacroType, key);
    QFETCH(quint16, flags);
    // Built from ticks rather than with marked(), which takes whole seconds and could not express
    // the single extra tick.
    const quint32 begin = 1000 * 10000;
    const Vtl15CmstEventId id(0, 0, 1, 3, 0, 0, 1, begin, begin + lengthTicks, 1.0f, 2.0f);
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    markers->setEvents(
        {Vtl15CmstSingleEvent(id, Vtl15CmtDateTime(kBaseNs), Vtl15CmtDateTime(kBaseNs))});
    Vtl15CestEventsMarkedReader reader(markers);
    // The event always matches the first key, so the low byte is set in every row. The second key
    // need not match it and merely decides whether short events are looked for.
    QCOMPARE(reader.presenceFlags(seconds(900, 2000), {Vtl15CmgValueMacroType(0, 1, 1), key}),
             flags);
}

VTL_TEST_MAIN_CORE(TestEventsMarkedReader)
#include "tst_vtl15cesteventsmarkedreader.moc"
