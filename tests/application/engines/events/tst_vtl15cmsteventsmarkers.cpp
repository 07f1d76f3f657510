// The marked events: no duplicates on add, insertion before a listed event, removal, the change
// signal on every call (also when nothing changed), and the marked test by value type and span.

#include "Vtl15CmstEventsMarkers.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

constexpr quint64 kSecondNs = 1000ull * 1000 * 1000;
// A multiple of 86,400 s, so the base is a midnight in Unix time and the ticks below count from
// the start of a day.
constexpr quint64 kBaseNs = 1704067200ull * kSecondNs;

// Builds an event from whole seconds; one second is 10,000 ticks of 100 us, so 10 s becomes
// 100,000. Everything but span and channel is fixed, so equal arguments give equal events, which
// the list comparisons rely on.
Vtl15CmstSingleEvent singleEvent(quint32 beginS, quint32 endS, quint8 channel = 1)
{
    const Vtl15CmstEventId id(0, 0, channel, 3, 0, 0, 1, beginS * 10000, endS * 10000, 1.0f, 2.0f);
    return Vtl15CmstSingleEvent(id, Vtl15CmtDateTime(kBaseNs), Vtl15CmtDateTime(kBaseNs));
}

} // namespace

class TestEventsMarkers : public QObject
{
    Q_OBJECT

private slots:
    void listChanges();
    void isMarked_data();
    void isMarked();
};

// Runs as one sequence: each step builds on the list left by the one before, and the signal count
// keeps adding up.
void TestEventsMarkers::listChanges()
{
    Vtl15CmstEventsMarkers markers;
    QSignalSpy changed(&markers, &Vtl15CmstEventsMarkers::signalDataChanged);
    markers.addEvent(singleEvent(10, 20));
    markers.addEvent(singleEvent(10, 20));
    QCOMPARE(markers.events().size(), 1);
    QCOMPARE(changed.count(), 2);

    // The first argument is the listed event, the second the new one, which goes in front of it.
    markers.insertEvent(singleEvent(10, 20), singleEvent(30, 40));
    QCOMPARE(markers.events(),
             (QVector<Vtl15CmstSingleEvent>{singleEvent(30, 40), singleEvent(10, 20)}));
    // Before an event not listed: appended as by addEvent.
    markers.insertEvent(singleEvent(1, 2), singleEvent(50, 60));
    QCOMPARE(markers.events().last(), singleEvent(50, 60));
    QCOMPARE(changed.count(), 4);

    // Removing an event that is not listed leaves all three in place but still sends the signal,
    // so two removals take the count from 4 to 6.
    markers.removeEvent(singleEvent(99, 100));
    QCOMPARE(markers.events().size(), 3);
    markers.removeEvent(singleEvent(30, 40));
    QCOMPARE(markers.events(),
             (QVector<Vtl15CmstSingleEvent>{singleEvent(10, 20), singleEvent(50, 60)}));
    QCOMPARE(changed.count(), 6);

    markers.setEvents({singleEvent(5, 6)});
    QCOMPARE(markers.events().size(), 1);
    QCOMPARE(changed.count(), 7);
}

void TestEventsMarkers::isMarked_data()
{
    QTest::addColumn<quint32>("begin");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<bool>("marked");
    // The listed event runs from 10 s to 20 s on channel 1.
    QTest::newRow("the event itself") << 10u << 20u << quint8(1) << true;
    QTest::newRow("ends inside it") << 5u << 15u << quint8(1) << true;
    QTest::newRow("ends where it begins") << 5u << 10u << quint8(1) << true;
    QTest::newRow("ends before it begins") << 5u << 9u << quint8(1) << false;
    // Overlaps the listed event from 12 s to 20 s, yet is not marked, because its end lies
    // outside.
    QTest::newRow("ends one second after it") << 12u << 21u << quint8(1) << false;
    QTest::newRow("ends after it") << 12u << 25u << quint8(1) << false;
    QTest::newRow("another channel") << 10u << 20u << quint8(2) << false;
}

void TestEventsMarkers::isMarked()
{
    QFETCH(quint32, begin);
    QFETCH(quint32, end);
    QFETCH(quint8, channel);
    QFETCH(bool, marked);
    Vtl15CmstEventsMarkers markers;
    markers.addEvent(singleEvent(10, 20));
    QCOMPARE(markers.isMarked(singleEvent(begin, end, channel)), marked);
}

VTL_TEST_MAIN_CORE(TestEventsMarkers)
#include "tst_vtl15cmsteventsmarkers.moc"
