// The handoff of the event-file import's notes to the thread that keeps them: every note comes to
// the consumer once, in the order put, across many blocks, with and without the consumer's thread;
// the consumer's first failure ends the consuming, is the result and is seen by the producer,
// which never waits on a stopped consumer however many notes it still puts.

#include "EventNoteHandoff.h"

#include "VtlTest.h"

#include <thread>

using namespace Vtl15;

class TestEventNoteHandoff : public QObject
{
    Q_OBJECT

private slots:
    void everyNoteInOrder_data();
    void everyNoteInOrder();
    void firstFailureEndsTheConsuming_data();
    void firstFailureEndsTheConsuming();
};

namespace {

EventWaveformNote note(quint64 key)
{
    return EventWaveformNote{key, Vtl15CmgValueType(0, quint8(key % 3), 1, 0), key % 2 == 0};
}

} // namespace

void TestEventNoteHandoff::everyNoteInOrder_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::addColumn<quint64>("count");
    QTest::newRow("threaded, a part of a block") << true << quint64(5);
    QTest::newRow("threaded, many blocks")
        << true << quint64(EventNoteHandoff::kBlockItems * EventNoteHandoff::kQueuedBlocks * 3 + 7);
    QTest::newRow("on the producer's thread, many blocks")
        << false << quint64(EventNoteHandoff::kBlockItems * 2 + 1);
}

void TestEventNoteHandoff::everyNoteInOrder()
{
    QFETCH(bool, threaded);
    QFETCH(quint64, count);
    const std::thread::id producer = std::this_thread::get_id();
    quint64 next = 0;
    bool inOrder = true;
    bool onItsThread = true;
    EventNoteHandoff handoff([&](const EventNoteHandoff::Item& item) {
        const EventWaveformNote expected = note(next);
        inOrder = inOrder && item.note.tickKey == next
            && item.note.hasWaveform == expected.hasWaveform
            && item.note.valueType == expected.valueType
            && item.kind
                == (next % 5 == 0 ? EventNoteHandoff::Kind::End : EventNoteHandoff::Kind::Begin);
        onItsThread = onItsThread && (std::this_thread::get_id() != producer) == threaded;
        ++next;
        return Status_Ok;
    });
    if (threaded)
        handoff.start();
    for (quint64 key = 0; key < count; ++key)
        handoff.put(key % 5 == 0 ? EventNoteHandoff::Kind::End : EventNoteHandoff::Kind::Begin, key,
                    note(key).valueType, note(key).hasWaveform);
    QCOMPARE(handoff.finish(), Status_Ok);
    QCOMPARE(next, count);
    QVERIFY(inOrder);
    QVERIFY(onItsThread);
    QVERIFY(!handoff.failed());
    // A second finish changes nothing.
    QCOMPARE(handoff.finish(), Status_Ok);
}

void TestEventNoteHandoff::firstFailureEndsTheConsuming_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::newRow("threaded") << true;
    QTest::newRow("on the producer's thread") << false;
}

void TestEventNoteHandoff::firstFailureEndsTheConsuming()
{
    QFETCH(bool, threaded);
    constexpr quint64 kFailing = 1000;
    quint64 consumed = 0;
    EventNoteHandoff handoff([&](const EventNoteHandoff::Item& item) {
        ++consumed;
        if (item.note.tickKey == kFailing)
            return Status_NoResources;
        return item.note.tickKey > kFailing ? Status_WriteError : Status_Ok;
    });
    if (threaded)
        handoff.start();
    // Far more blocks than the queue holds: a producer waiting on the stopped consumer would hang.
    const quint64 count = EventNoteHandoff::kBlockItems * EventNoteHandoff::kQueuedBlocks * 4;
    for (quint64 key = 0; key < count; ++key)
        handoff.put(EventNoteHandoff::Kind::Begin, key, note(key).valueType, false);
    QCOMPARE(handoff.finish(), Status_NoResources);
    QVERIFY(handoff.failed());
    QCOMPARE(consumed, kFailing + 1);
}

VTL_TEST_MAIN_CORE(TestEventNoteHandoff)
#include "tst_eventnotehandoff.moc"
