// The queries of the events storage reader over an archive written by the event writer: counts
// that agree with the lists (one day, several days, ranges reaching past the recording), inner
// days taken from the day table's counters, positions of indexOf and page that agree with the
// sorted list, the presence flags with and without the short-event check, events in progress
// at an instant (begin excluded, end included), completing an event handed out without its
// begin, attach and detach; and archives with unfinished or inconsistent chains, which give
// fewer events and a warning, never a stop.

#include "EventArchiveFixture.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestEventsStorageWriter.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using Events = Vtl15IestEventsReader::Events;
using Filter = Vtl15IestEventsReader::Filter;

namespace {

// Macro types here are built as measure type, channel, value, the order in which whole() takes
// them apart again. kDip and kDipL12 differ in the channel alone, so a filter for one must leave
// out the other's events.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
const Vtl15CmgValueMacroType kFrequency(5, 0, 0);
// A dip on a phase-to-phase channel, which the short-event check looks at.
const Vtl15CmgValueMacroType kDipL12(0, 3, 1);
// Stands in a record's begin or end field when that day's record has no such instant, as in all
// but the first record of a chain that runs over midnight.
constexpr quint32 kNone = Vtl15CmstEventId::kNoTime;
// Ticks count 100 us from the day's midnight, so this is 80,000 s or 22:13:20, late on the day but
// still inside its 864,000,000 ticks.
constexpr quint32 kLateTick = 800000000;

// The order is part of the expectations: attachAndDetach compares macroTypes() with this very
// sequence. Three keys also mean three counters in each entry of the day table, which the
// mismatched table in that test relies on.
QVector<Vtl15CmgValueMacroType> keys()
{
    // Appended one by one: GCC's overflow check misreads a list of three packed keys.
    QVector<Vtl15CmgValueMacroType> list;
    for (const Vtl15CmgValueMacroType& key : {kDip, kFrequency, kDipL12})
        list.append(key);
    return list;
}

// A record that begins and ends on the same day, so it needs no partner on another day. Both ticks
// belong to the day it is stored under.
Vtl15CmstEventId whole(quint32 begin, quint32 end, const Vtl15CmgValueMacroType& m = kDip)
{
    return EventArchiveFixture::record(EventStatus_WholeEvent, begin, end, false, false,
                                       quint8(m.measureType()), quint8(m.channel()),
                                       quint8(m.value()));
}

// Dips A (day 0, ticks 1000-2000), B (day 0, 50000-60000), C (from day 0 at kLateTick through
// day 1 to day 2 at 3000), D and E (day 3), G (day 4); a frequency event F on day 1; on day 3 a
// 200-s and a 10-s dip on L1-L2.
void writeRecording(Vtl15CeaArchiverTRVAR20& archive)
{
    // The expected numbers of most data rows below are counted from these records. Adding or
    // moving one shifts list positions as well as counts, so the rows of countAgreesWithTheList,
    // indexOfInTheSortedList and pageOfTheSortedList have to be worked out again.
    Vtl15CestEventsStorageWriter writer(archive, keys(), 16, EventArchiveFixture::recording());
    QCOMPARE(writer.open(), Status_Ok);
    // QVERIFY returns from the lambda only: a refused record marks the test as failed, but the
    // records after it are still added.
    const auto add = [&writer](int d, const Vtl15CmstEventId& record) {
        QVERIFY(writer.addEvent(EventArchiveFixture::day(d), record).ok);
    };
    add(0, whole(1000, 2000));
    add(0, whole(50000, 60000));
    // Three records on three days make up the one event C. The queries must join them: over the
    // whole recording C counts once, which gives the six dips A, B, C, D, E, G at positions 0 to
    // 5.
    add(0, EventArchiveFixture::record(EventStatus_Begin, kLateTick, kNone, false, true));
    add(1, EventArchiveFixture::record(EventStatus_Continuation, kNone, kNone, true, true));
    add(1, whole(100, 200, kFrequency));
    add(2, EventArchiveFixture::record(EventStatus_End, kNone, 3000, true));
    add(3, whole(10000, 20000));
    add(3, whole(30000, 40000));
    // 2,000,000 ticks are 200 s, and the next record's 100,000 ticks are 10 s. presenceFlags
    // depends on one of them being long and the other short.
    add(3, whole(100000, 2100000, kDipL12));
    add(3, whole(3000000, 3100000, kDipL12));
    add(4, whole(5000, 6000));
    QCOMPARE(writer.finish(), Status_Ok);
}

// Entries laid out by hand: day end offsets, the counters of each day (one per key) and the
// records.
void writeEntries(Vtl15CeaArchiverTRVAR20& archive, const QVector<quint64>& ends,
                  const QVector<QVector<quint32>>& counters,
                  const QVector<Vtl15CmstEventId>& records)
{
    // A day's entry is an 8-byte end offset followed by a 4-byte counter per key: 16 bytes for two
    // keys, 8 with no counters. The first row sets the width for all days, so each row must have
    // the same length.
    const int entryBytes = 8 + 4 * (counters.isEmpty() ? 0 : counters[0].size());
    QByteArray table(ends.size() * entryBytes, '\0');
    for (int d = 0; d < ends.size(); ++d) {
        // The offset is where the day's records end in the data entry, in bytes. With 20-byte
        // records, {20, 20, 20, 40, 40} puts the first record on day 0 and the second on day 3; a
        // day whose offset equals the one before it is empty.
        qToLittleEndian<quint64>(ends[d], table.data() + d * entryBytes);
        // Days without a row of counters keep the zeros the table was filled with, and an empty
        // counters list leaves only the offsets.
        for (int k = 0; d < counters.size() && k < counters[d].size(); ++k)
            qToLittleEndian<quint32>(counters[d][k], table.data() + d * entryBytes + 8 + 4 * k);
    }
    QByteArray data;
    // The records go in as their bytes in memory, one behind the other without gaps, since the
    // offsets in the table are counted that way. They must be given in day order.
    for (const Vtl15CmstEventId& record : records)
        data.append(reinterpret_cast<const char*>(&record), kEventRecordBytes);
    QCOMPARE(archive.addEntryData(QStringLiteral("E/M1"), table, true), Status_Ok);
    QCOMPARE(archive.addEntryData(QStringLiteral("E/D1"), data, true), Status_Ok);
}

// Days count from 0, the first day of the recording, and ticks from the midnight of their own day,
// so ticks(3, 20001, 4, 0) ends exactly on the midnight between days 3 and 4.
Vtl15CmtDateTimeRange ticks(int fromDay, quint32 fromTick, int toDay, quint32 toTick)
{
    return Vtl15CmtDateTimeRange(EventArchiveFixture::at(fromDay, fromTick),
                                 EventArchiveFixture::at(toDay, toTick));
}

// One full day ahead of the recording's first midnight, for the queries that start or lie outside
// the recorded days.
Vtl15CmtDateTime dayBefore()
{
    return Vtl15CmtDateTime(EventArchiveFixture::day(0).nanoseconds() - kEventDayNs);
}

// The written recording, attached through the keyed reader.
struct Recording
{
    // Declared before the reader so that the archive exists when the reader is built on it and
    // outlives it: members are destroyed in reverse order.
    EventArchiveFixture fixture;
    std::unique_ptr<Vtl15CestEventsStorageReader> reader;

    Recording()
    {
        // The recording has to be written in full before the reader attaches to the archive.
        writeRecording(*fixture.archive);
        reader.reset(new Vtl15CestEventsStorageReader(*fixture.archive, keys(),
                                                      EventArchiveFixture::recording(), 2));
        reader->attach();
    }
    // The reference list for the position tests: indexOf and page are checked against what
    // events() returns for the whole recording. With the default filter it holds the six dips.
    Events all(const Filter& filter = {kDip}) const
    {
        return reader->events(EventArchiveFixture::recording(), filter);
    }
};

} // namespace

// Each test builds its own archive, so none depends on what another did to a reader. QTest calls a
// test once for each row of the _data slot that carries its name, and QFETCH must use the column
// names and types declared there.
class TestEventsStorageQueries : public QObject
{
    Q_OBJECT

private slots:
    void countAgreesWithTheList_data();
    void countAgreesWithTheList();
    void innerDaysFromTheCounters();
    void indexOfInTheSortedList_data();
    void indexOfInTheSortedList();
    void pageOfTheSortedList_data();
    void pageOfTheSortedList();
    void presenceFlags_data();
    void presenceFlags();
    void eventsInProgress_data();
    void eventsInProgress();
    void completeEvent();
    void attachAndDetach();
    void unfinishedAndInconsistentChains();
};

void TestEventsStorageQueries::countAgreesWithTheList_data()
{
    QTest::addColumn<Vtl15CmtDateTimeRange>("range");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<qint64>("count");
    const Filter dips{kDip};
    QTest::newRow("whole recording") << EventArchiveFixture::recording() << dips << qint64(6);
    // A (1000-2000) began before tick 1500 and still counts, as it ends inside. B begins at 50000,
    // past the end.
    QTest::newRow("one day: an event begun before the range ends inside it")
        << ticks(0, 1500, 0, 30000) << dips << qint64(1);
    QTest::newRow("one day between events") << ticks(0, 2001, 0, 49999) << dips << qint64(0);
    // Both ends of a range belong to it, at the index's 100-us resolution.
    QTest::newRow("one day: ending on an event's begin")
        << ticks(0, 0, 0, 1000) << dips << qint64(1);
    QTest::newRow("one day: ending just before it") << ticks(0, 0, 0, 999) << dips << qint64(0);
    QTest::newRow("one day: starting on an event's end")
        << ticks(0, 2000, 0, 2100) << dips << qint64(1);
    // Only E (30000-40000) is left: D ended at 20000, one tick before the range, and G begins at
    // tick 5000 of day 4. The next row moves the end to that tick and so gains G.
    QTest::newRow("two days: ending at the next midnight")
        << ticks(3, 20001, 4, 0) << dips << qint64(1);
    QTest::newRow("two days: ending on the next day's begin")
        << ticks(3, 20001, 4, 5000) << dips << qint64(2);
    // The range meets C twice, running on day 1 and ending on day 2 at 3000. Counting its end
    // record as another event would give 2.
    QTest::newRow("from a midnight: the running event, not its end again")
        << ticks(1, 0, 2, 3000) << dips << qint64(1);
    // C is running when the range starts, and D begins at 10000 on day 3; E begins at 30000,
    // behind the end at 15000.
    QTest::newRow("three days: a running event, a begin on the last day")
        << ticks(1, 0, 3, 15000) << dips << qint64(2);
    QTest::newRow("from before the recording")
        << Vtl15CmtDateTimeRange(dayBefore(), EventArchiveFixture::at(0, 1500)) << dips
        << qint64(1);
    // D, E and G. The days past the recording add nothing and do not make the query fail.
    QTest::newRow("to after the recording") << Vtl15CmtDateTimeRange(
        EventArchiveFixture::at(3, 0), EventArchiveFixture::day(EventArchiveFixture::kDays + 2))
                                            << dips << qint64(3);
    QTest::newRow("after the recording")
        << Vtl15CmtDateTimeRange(EventArchiveFixture::day(EventArchiveFixture::kDays + 1),
                                 EventArchiveFixture::day(EventArchiveFixture::kDays + 2))
        << dips << qint64(0);
    // The frequency event on day 1 and the two L1-L2 dips on day 3.
    QTest::newRow("other measures")
        << EventArchiveFixture::recording() << Filter{kFrequency, kDipL12} << qint64(3);
}

void TestEventsStorageQueries::countAgreesWithTheList()
{
    QFETCH(Vtl15CmtDateTimeRange, range);
    QFETCH(Filter, filter);
    QFETCH(qint64, count);
    Recording recording;
    // Both are held against the fixed number, not just against each other, so an error shared by
    // the count and the list still shows.
    QCOMPARE(recording.reader->count(range, filter), count);
    QCOMPARE(qint64(recording.reader->events(range, filter).size()), count);
}

void TestEventsStorageQueries::innerDaysFromTheCounters()
{
    EventArchiveFixture fixture;
    // Day 2 holds no record, but its counters say 7 dips and 2 frequency events began on it.
    writeEntries(*fixture.archive, {20, 20, 20, 40, 40}, {{1, 0}, {0, 0}, {7, 2}, {1, 0}, {0, 0}},
                 {whole(10, 20), whole(30, 40)});
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::measures(),
                                        EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    // Day 1 is empty, day 2 gives 7 from its counter, and the dip on day 3 begins at tick 30,
    // after the range's end at tick 0.
    QCOMPARE(reader.count(ticks(1, 0, 3, 0), {kDip}), qint64(7));
    // 7 dips and 2 frequency events from the counters of day 2, and the dip at tick 30 of day 3,
    // now inside: 10. The dip on day 0 lies before the range.
    QCOMPARE(reader.count(ticks(1, 0, 3, 100), {kDip, kFrequency}), qint64(10));
    // A range inside day 2 reads its records, not its counters.
    QCOMPARE(reader.count(ticks(2, 0, 2, 100), {kDip}), qint64(0));
    // Without a key list the records are read.
    Vtl15CestEventsStorageReader unkeyed(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(unkeyed.attach(), Status_Ok);
    // Day 2 has no records to read, so only the dip on day 3 remains, where the keyed reader found
    // 7 dips from the counter and this one.
    QCOMPARE(unkeyed.count(ticks(1, 0, 3, 100), {kDip}), qint64(1));
}

void TestEventsStorageQueries::indexOfInTheSortedList_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<Vtl15CmtDateTime>("t");
    QTest::addColumn<Vtl15CmgValueMacroType>("macroType");
    QTest::addColumn<qint64>("index");
    const Filter dips{kDip};
    QTest::newRow("first of the recording")
        << dips << EventArchiveFixture::at(0, 0) << kDip << qint64(0);
    QTest::newRow("after the first begin")
        << dips << EventArchiveFixture::at(0, 1001) << kDip << qint64(1);
    // A, B and C come first in the list, so D is at position 3, although C ended only on day 2.
    QTest::newRow("a later day, past the running event")
        << dips << EventArchiveFixture::at(3, 0) << kDip << qint64(3);
    QTest::newRow("second begin of a later day")
        << dips << EventArchiveFixture::at(3, 10001) << kDip << qint64(4);
    // The position counts all events that pass the filter, not those of the wanted measure alone:
    // A, B and C stand ahead of the frequency event.
    QTest::newRow("another measure among the dips")
        << Filter{kDip, kFrequency} << EventArchiveFixture::at(1, 0) << kFrequency << qint64(3);
    // D and E begin on day 3, yet the result is -1: the search for a begin stays on the day of the
    // given instant.
    QTest::newRow("no begin on the day")
        << dips << EventArchiveFixture::at(2, 0) << kDip << qint64(-1);
    QTest::newRow("measure outside the filter")
        << dips << EventArchiveFixture::at(1, 0) << kFrequency << qint64(-1);
    QTest::newRow("instant outside the range") << dips << dayBefore() << kDip << qint64(-1);
}

void TestEventsStorageQueries::indexOfInTheSortedList()
{
    QFETCH(Filter, filter);
    QFETCH(Vtl15CmtDateTime, t);
    QFETCH(Vtl15CmgValueMacroType, macroType);
    QFETCH(qint64, index);
    Recording recording;
    const qint64 found =
        recording.reader->indexOf(EventArchiveFixture::recording(), filter, t, macroType);
    QCOMPARE(found, index);
    // For a found position, the event there must begin at or after the instant and be of the
    // wanted measure, which also checks the expected number in the row itself.
    if (index >= 0) {
        const Vtl15CmstSingleEvent event = recording.all(filter).at(int(index));
        QVERIFY(event.begin() >= t);
        QCOMPARE(Vtl15IestEventsReader::macroTypeOf(event.eventId()), macroType);
    }
}

void TestEventsStorageQueries::pageOfTheSortedList_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("start");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    // Positions in the list of the whole recording; -1: none.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    const Vtl15CmtDateTime begin = EventArchiveFixture::recording().begin();
    QTest::newRow("first two") << begin << qint64(0) << qint64(1) << 0 << 2;
    QTest::newRow("across empty days") << begin << qint64(2) << qint64(4) << 2 << 3;
    // The list ends at position 5, so a page from 4 to 10 holds two events. A page that starts at
    // 6 is empty.
    QTest::newRow("cut at the end") << begin << qint64(4) << qint64(10) << 4 << 2;
    QTest::newRow("first beyond the events") << begin << qint64(6) << qint64(8) << 0 << 0;
    QTest::newRow("last before first") << begin << qint64(3) << qint64(2) << 0 << 0;
    // Positions count from the start instant, not from the recording's begin: position 0 from day
    // 3 on is D, which is number 3 in the whole list.
    QTest::newRow("from a later day")
        << EventArchiveFixture::at(3, 0) << qint64(0) << qint64(0) << 3 << 1;
    QTest::newRow("from before the recording") << dayBefore() << qint64(1) << qint64(1) << 1 << 1;
    QTest::newRow("after the recording") << EventArchiveFixture::day(EventArchiveFixture::kDays + 1)
                                         << qint64(0) << qint64(3) << 0 << 0;
}

void TestEventsStorageQueries::pageOfTheSortedList()
{
    QFETCH(Vtl15CmtDateTime, start);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(int, from);
    QFETCH(int, size);
    Recording recording;
    QCOMPARE(recording.reader->page(start, first, last, {kDip}), recording.all().mid(from, size));
    // page takes the last position, included, while firstEvents takes a number of events, hence
    // the + 1. The two can be compared only where the page starts at 0.
    if (first == 0)
        QCOMPARE(recording.reader->firstEvents(start, last + 1, {kDip}),
                 recording.all().mid(from, size));
}

void TestEventsStorageQueries::presenceFlags_data()
{
    QTest::addColumn<Vtl15CmtDateTimeRange>("range");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<quint16>("flags");
    // The low byte tells of an event wholly inside the range, the high byte of a short one among
    // the measures checked for that. Here the 200-s and the 10-s dip set one each.
    QTest::newRow("long and short dip inside")
        << ticks(3, 0, 3, 5000000) << Filter{kDipL12} << quint16(0x0101);
    QTest::newRow("only the long dip inside")
        << ticks(3, 0, 3, 2500000) << Filter{kDipL12} << quint16(0x0001);
    // The long dip began at 100000, before the range, so it is not inside; the short one
    // (3000000-3100000) sets both bytes by itself.
    QTest::newRow("the short dip after a long one begun before")
        << ticks(3, 2000000, 3, 4000000) << Filter{kDipL12} << quint16(0x0101);
    // A lasts 1000 ticks, a mere 0.1 s, but the high byte stays 0 because this channel has no
    // short-event check.
    QTest::newRow("no short-event check: the first event inside ends the scan")
        << EventArchiveFixture::recording() << Filter{kDip} << quint16(0x0001);
    // A began before tick 1500 and B ends at 60000, after tick 55000. Overlapping is not enough:
    // neither lies inside with both its ends.
    QTest::newRow("events reaching over both ends")
        << ticks(0, 1500, 0, 55000) << Filter{kDip} << quint16(0);
}

void TestEventsStorageQueries::presenceFlags()
{
    QFETCH(Vtl15CmtDateTimeRange, range);
    QFETCH(Filter, filter);
    QFETCH(quint16, flags);
    Recording recording;
    QCOMPARE(recording.reader->presenceFlags(range, filter), flags);
}

void TestEventsStorageQueries::eventsInProgress_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("t");
    QTest::addColumn<QVector<Vtl15CmtDateTime>>("ends");
    QTest::newRow("at the begin of a whole event")
        << EventArchiveFixture::at(0, 1000) << QVector<Vtl15CmtDateTime>{};
    QTest::newRow("at its end") << EventArchiveFixture::at(0, 2000)
                                << QVector<Vtl15CmtDateTime>{EventArchiveFixture::at(0, 2000)};
    // eventsAt takes no filter, so events of all measures come back. The end of C is known on day
    // 1 although it is stored with day 2. The ends are compared in the order returned.
    QTest::newRow("inside a running event and another measure's event")
        << EventArchiveFixture::at(1, 150)
        << QVector<Vtl15CmtDateTime>{EventArchiveFixture::at(2, 3000),
                                     EventArchiveFixture::at(1, 200)};
    QTest::newRow("the end day of a running event")
        << EventArchiveFixture::at(2, 2000)
        << QVector<Vtl15CmtDateTime>{EventArchiveFixture::at(2, 3000)};
    QTest::newRow("before the recording") << dayBefore() << QVector<Vtl15CmtDateTime>{};
    QTest::newRow("after the recording")
        << EventArchiveFixture::day(EventArchiveFixture::kDays + 1) << QVector<Vtl15CmtDateTime>{};
}

void TestEventsStorageQueries::eventsInProgress()
{
    QFETCH(Vtl15CmtDateTime, t);
    QFETCH(QVector<Vtl15CmtDateTime>, ends);
    Recording recording;
    QVector<Vtl15CmtDateTime> found;
    for (const Vtl15CmstSingleEvent& event : recording.reader->eventsAt(t))
        found.append(event.end());
    QCOMPARE(found, ends);
}

void TestEventsStorageQueries::completeEvent()
{
    Recording recording;
    // The frequency event of day 1 is over at tick 200, so at 5000 only C runs. value(0) gives a
    // default event instead of stopping the program when the list is empty.
    const Vtl15CmstSingleEvent running =
        recording.reader->eventsAt(EventArchiveFixture::at(1, 5000)).value(0);
    QVERIFY(!running.begin().isValid());
    const Vtl15CmstSingleEvent ending =
        recording.reader->events(ticks(2, 0, 2, 100), {kDip}).value(0);
    QVERIFY(!ending.begin().isValid());
    // Whichever day the part was taken from, the middle or the last one, completing it must lead
    // to the same begin and end.
    for (const Vtl15CmstSingleEvent& part : {running, ending}) {
        const Vtl15CmstSingleEvent completed = recording.reader->completeEvent(part);
        QCOMPARE(completed.begin(), EventArchiveFixture::at(0, kLateTick));
        QCOMPARE(completed.end(), EventArchiveFixture::at(2, 3000));
    }
    // An event that already has both its ends comes back as it was.
    const Vtl15CmstSingleEvent first = recording.all().value(0);
    QCOMPARE(recording.reader->completeEvent(first), first);

    // The handed-in event names a begin day without its begin record; a begin record itself.
    EventArchiveFixture fixture;
    // Stored on day 1 as that day's only record, while day 0 holds just an unrelated whole event,
    // so there is no begin record to be found.
    const Vtl15CmstEventId orphan = EventArchiveFixture::record(EventStatus_End, 1, 3000, true);
    writeEntries(*fixture.archive, {20, 40, 40, 40, 40}, {}, {whole(10, 20), orphan});
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    const Vtl15CmstSingleEvent lost(orphan, EventArchiveFixture::day(1),
                                    EventArchiveFixture::day(1));
    // The message must be announced before the call that emits it, and the test fails if it never
    // comes. The pattern has to repeat the reader's wording letter by letter, spelling included.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Should sometinhg be there"));
    QCOMPARE(reader.completeEvent(lost), lost);
    // With nothing to complete it from, the reader warns and hands the event back unchanged, as
    // with the lost one above.
    const Vtl15CmstSingleEvent begin(EventArchiveFixture::record(EventStatus_Begin, 5, 0),
                                     EventArchiveFixture::day(0), EventArchiveFixture::day(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unexpected Begin"));
    QCOMPARE(reader.completeEvent(begin), begin);
}

void TestEventsStorageQueries::attachAndDetach()
{
    Recording recording;
    Vtl15CestEventsStorageReader& reader = *recording.reader;
    // The reader was attached when the recording was built; attaching once more is accepted and
    // does no harm to the queries.
    QCOMPARE(reader.attach(), Status_Ok);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(reader.macroTypes(), (Filter{kDip, kFrequency, kDipL12}));
    QCOMPARE(reader.passivePowerMethod(), 2);
    QCOMPARE(reader.range(), EventArchiveFixture::recording());
    QCOMPARE(reader.detach(), Status_Ok);
    // Detaching is not repeatable as attaching is: without an attached archive it reports a
    // failure.
    QCOMPARE(reader.detach(), Status_RemoveError);
    const Vtl15CmtDateTimeRange all = EventArchiveFixture::recording();
    // A detached reader answers each query with its empty result, 0, -1 or an empty list, so
    // callers need not check the state first.
    QCOMPARE(reader.count(all, {kDip}), qint64(0));
    QCOMPARE(reader.indexOf(all, {kDip}, all.begin(), kDip), qint64(-1));
    QVERIFY(reader.events(all, {kDip}).isEmpty());
    QVERIFY(reader.page(all.begin(), 0, 5, {kDip}).isEmpty());
    QVERIFY(reader.eventsAt(EventArchiveFixture::at(0, 1500)).isEmpty());
    QCOMPARE(reader.presenceFlags(all, {kDip}), quint16(0));
    // The same object can be attached again after a detach and finds all its events.
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.count(all, {kDip}), qint64(6));

    // A day table with counters for another number of keys.
    EventArchiveFixture fixture;
    // Five days of 8 bytes make a 40-byte table, while three keys call for 20 bytes a day, 100 in
    // all. The keyed reader refuses such a table, and its queries stay empty.
    writeEntries(*fixture.archive, {20, 20, 20, 20, 20}, {}, {whole(10, 20)});
    Vtl15CestEventsStorageReader keyed(*fixture.archive, keys(), EventArchiveFixture::recording());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid event day table"));
    QCOMPARE(keyed.attach(), Status_ReadError);
    QCOMPARE(keyed.count(all, {kDip}), qint64(0));
}

void TestEventsStorageQueries::unfinishedAndInconsistentChains()
{
    // A begin whose end was never stored lasts to the midnight after it, without a known end.
    EventArchiveFixture unfinished;
    writeEntries(*unfinished.archive, {20, 20, 20, 20, 20}, {},
                 {EventArchiveFixture::record(EventStatus_Begin, 1000, kNone)});
    Vtl15CestEventsStorageReader reader(*unfinished.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    const Events events = reader.events(EventArchiveFixture::recording(), {kDip});
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].begin(), EventArchiveFixture::at(0, 1000));
    // The end is the midnight that closes day 0. Only isEndOpen tells it from an event that really
    // ended then, since the status is that of a whole event.
    QCOMPARE(events[0].end(), EventArchiveFixture::day(1));
    QVERIFY(events[0].eventId().isEndOpen());
    QCOMPARE(eventStatusOf(events[0].eventId()), EventStatus_WholeEvent);

    // A begin linked to another begin: the query stops there and keeps what it found.
    EventArchiveFixture inconsistent;
    // Offsets 40 and 60 put the whole dip and the first begin on day 0 and the second begin on day
    // 1. The end field holds 0 here, not kNone as in the unfinished record above.
    writeEntries(*inconsistent.archive, {40, 60, 60, 60, 60}, {},
                 {whole(10, 20), EventArchiveFixture::record(EventStatus_Begin, 1000, 0),
                  EventArchiveFixture::record(EventStatus_Begin, 500, kNone)});
    Vtl15CestEventsStorageReader damaged(*inconsistent.archive, EventArchiveFixture::recording());
    QCOMPARE(damaged.attach(), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^status don't match"));
    const Events kept = damaged.events(EventArchiveFixture::recording(), {kDip});
    // The dip found before the bad chain is kept. Neither of the two begins appears, not even as
    // an event with an open end.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].begin(), EventArchiveFixture::at(0, 10));

    // A begin linked to a record of the next day that carries no end day (0xFFFF): the query
    // stops there as well and keeps what it found.
    EventArchiveFixture endless;
    writeEntries(*endless.archive, {40, 60, 60, 60, 60}, {},
                 {whole(10, 20), EventArchiveFixture::record(EventStatus_Begin, 1000, 0),
                  EventArchiveFixture::record(EventStatus_Continuation, 0xFFFF, 5000, true)});
    Vtl15CestEventsStorageReader noEndDay(*endless.archive, EventArchiveFixture::recording());
    QCOMPARE(noEndDay.attach(), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event chain without its end day"));
    const Events before = noEndDay.events(EventArchiveFixture::recording(), {kDip});
    QCOMPARE(before.size(), 1);
    QCOMPARE(before[0].begin(), EventArchiveFixture::at(0, 10));
}

// Q_OBJECT stands in a source file here, so the moc output has to be included at the end, after
// the class is defined.
VTL_TEST_MAIN_CORE(TestEventsStorageQueries)
#include "tst_eventsstoragequeries.moc"
