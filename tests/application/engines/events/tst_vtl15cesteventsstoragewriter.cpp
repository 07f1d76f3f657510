// ctest-variants: dst
// The event storage writer: the chain of an event over three days (the reference 65539), an event
// split at midnight (end tick 18,000,000), the repair of records whose begin was never stored, the
// refusals (Status_Analysis_DataError) that leave the entries unchanged, the close of an event
// followed by another begin, the day table's offsets and counters, the records read back as
// events, and the bytes of both entries of a recording of 100,000 records, chains over days and
// midnight splits among them, pinned as they were written when every record was held in memory,
// whether the spill keeps them all in memory or the most in its file, or the records go straight
// into the records entry while they come in day order.

#include "EventArchiveFixture.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestEventsStorageWriter.h"

#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QtEndian>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// Holds an archive together with a writer on it, for tests that write a few records and then read
// them back. The order of the two members matters: the writer takes a reference to the fixture's
// archive, so the fixture has to be built first and, since members are destroyed in reverse order,
// destroyed last.
struct Written
{
    EventArchiveFixture fixture;
    std::unique_ptr<Vtl15CestEventsStorageWriter> writer;

    // The 4 is the number of records the records entry is reserved for. The tests using this
    // struct store at most four, so the reserve is reached but not passed.
    Written()
        : writer(new Vtl15CestEventsStorageWriter(*fixture.archive, EventArchiveFixture::measures(),
                                                  4, EventArchiveFixture::recording()))
    {
    }
    // Takes a day index and hands the writer the start of that day. The result carries the status,
    // the ok flag and the status the record was stored with, which can differ from the one passed
    // in.
    Vtl15CestEventsStorageWriter::AddResult add(int d, const Vtl15CmstEventId& record)
    {
        return writer->addEvent(EventArchiveFixture::day(d), record);
    }
};

// Attaches a fresh reader to the archive for each call, so it sees what the writer has put there;
// the tests call it after finish(). A failed attach gives an empty list, which looks like a day
// without records. A test that expects no records therefore also needs a day read in the same way
// that has some.
QVector<Vtl15CmstEventId> readDay(Vtl15CeaArchiverTRVAR20& archive, int d)
{
    Vtl15CestEventsStorageReader reader(archive, EventArchiveFixture::recording());
    if (reader.attach() != Status_Ok)
        return {};
    return reader.recordsOfDay(d);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with its _data
// slot by name, so renaming one means renaming both. Every test function makes its own fixture, so
// no archive content passes from one test or row to the next.
class TestEventsStorageWriter : public QObject
{
    Q_OBJECT

private slots:
    void chainOverThreeDays();
    void eventSplitAtMidnight();
    void wholeEventAtTheEndOfItsDay_data();
    void wholeEventAtTheEndOfItsDay();
    void recordsWithoutStoredBegin_data();
    void recordsWithoutStoredBegin();
    void refusedRecords_data();
    void refusedRecords();
    void beginAfterOpenBegin();
    void dayTableAndUnfinishedEvent();
    void entriesOfALargeRecording_data();
    void entriesOfALargeRecording();
};

// Stores one event as begin, continuation and end, one record per day, and checks how the writer
// joins them. The begin and the continuation are stored before the end is known, so their fields
// can get their final values only when later records arrive.
void TestEventsStorageWriter::chainOverThreeDays()
{
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    QCOMPARE(w.add(1,
                   EventArchiveFixture::record(EventStatus_Begin, 1000, Vtl15CmstEventId::kNoTime,
                                               false, true))
                 .storedStatus,
             quint8(EventStatus_Begin));
    // Another measure's whole event first on day 2, so the link is a position past 0.
    QVERIFY(
        w.add(2, EventArchiveFixture::record(EventStatus_WholeEvent, 10, 20, false, false, 5, 0, 0))
            .ok);
    QVERIFY(w.add(2,
                  EventArchiveFixture::record(EventStatus_Continuation, Vtl15CmstEventId::kNoTime,
                                              Vtl15CmstEventId::kNoTime, true, true))
                .ok);
    // The end record brings no begin of its own; the writer has to find the open chain of the same
    // measure. The stored status stays End because that begin exists, unlike in
    // recordsWithoutStoredBegin, where the status changes.
    const auto end = w.add(
        3,
        EventArchiveFixture::record(EventStatus_End, Vtl15CmstEventId::kNoTime, 5000, true, false));
    QCOMPARE(end.status, Status_Ok);
    QCOMPARE(end.storedStatus, quint8(EventStatus_End));
    QCOMPARE(w.writer->finish(), Status_Ok);

    const QVector<Vtl15CmstEventId> day1 = readDay(*w.fixture.archive, 1);
    const QVector<Vtl15CmstEventId> day2 = readDay(*w.fixture.archive, 2);
    const QVector<Vtl15CmstEventId> day3 = readDay(*w.fixture.archive, 3);
    QCOMPARE(day1.size(), 1);
    QCOMPARE(day2.size(), 2);
    QCOMPARE(day3.size(), 1);
    QCOMPARE(eventStatusOf(day1[0]), EventStatus_Begin);
    QCOMPARE(day1[0].beginField(), 1000u);
    // The begin record's end field is a link, not a tick: it gives the position of the chain's
    // next record within the following day. The other measure's event took position 0 on day 2, so
    // the continuation is at position 1.
    QCOMPARE(day1[0].endField(), 1u);
    QVERIFY(!day1[0].isBeginOpen());
    QVERIFY(!day1[0].isEndOpen());
    QCOMPARE(eventStatusOf(day2[1]), EventStatus_Continuation);
    // The reference packs two day indexes: 65539 = 1 * 65536 + 3, for a begin on day 1 and an end
    // on day 3. The continuation and the end carry the same number, so the continuation's copy
    // must be completed once the end's day is known.
    QCOMPARE(day2[1].beginField(), 65539u);
    // The continuation holds the end tick of the whole chain, counted from the start of day 3 and
    // not of its own day.
    QCOMPARE(day2[1].endField(), 5000u);
    QCOMPARE(eventStatusOf(day3[0]), EventStatus_End);
    QCOMPARE(day3[0].beginField(), 65539u);
    QCOMPARE(day3[0].endField(), 5000u);
    // The record was passed in with its begin marked as missing; the mark is gone because the
    // chain supplied the begin.
    QVERIFY(!day3[0].isBeginOpen());

    Vtl15CestEventsStorageReader reader(*w.fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    Vtl15CmstSingleEvent event;
    // Converting the begin record follows the chain, so one record of day 1 yields the full span
    // up to tick 5000 of day 3.
    QCOMPARE(reader.convert(1, day1[0], event), Status_Ok);
    QCOMPARE(event.begin(), EventArchiveFixture::at(1, 1000));
    QCOMPARE(event.end(), EventArchiveFixture::at(3, 5000));
    QVERIFY(event.hasBegin() && event.hasEnd());
    // The continuation alone knows only the end.
    QCOMPARE(reader.convert(2, day2[1], event), Status_Ok);
    QVERIFY(!event.begin().isValid());
    QCOMPARE(event.end(), EventArchiveFixture::at(3, 5000));
}

// A whole event whose end tick lies past its day is stored as two records, a begin on its own day
// and an end on the next. One addEvent call thus adds to two days.
void TestEventsStorageWriter::eventSplitAtMidnight()
{
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    const quint32 half = 18000000; // 00:30
    // The begin tick 846,000,000 is 84,600 s or 23:30. The end is counted from the same midnight,
    // so 00:30 of the next day is passed as 864,000,000 + 18,000,000 = 882,000,000.
    const auto added = w.add(1,
                             EventArchiveFixture::record(EventStatus_WholeEvent, 846000000,
                                                         kEventTicksPerDay + half, false, false));
    QCOMPARE(added.status, Status_Ok);
    // The caller asked for a whole event; the result reports the status of the first half.
    QCOMPARE(added.storedStatus, quint8(EventStatus_Begin));
    QCOMPARE(w.writer->finish(), Status_Ok);

    const QVector<Vtl15CmstEventId> day1 = readDay(*w.fixture.archive, 1);
    const QVector<Vtl15CmstEventId> day2 = readDay(*w.fixture.archive, 2);
    QCOMPARE(day1.size(), 1);
    QCOMPARE(day2.size(), 1);
    QCOMPARE(eventStatusOf(day1[0]), EventStatus_Begin);
    // This 0 is a link as well: the end record is the first one on day 2. It must not be read as
    // an end at 00:00.
    QCOMPARE(day1[0].endField(), 0u);
    QCOMPARE(eventStatusOf(day2[0]), EventStatus_End);
    QCOMPARE(day2[0].endField(), half);
    // Begin on day 1 and end on day 2, packed as in chainOverThreeDays: 65,538.
    QCOMPARE(day2[0].beginField(), 1u * 65536u + 2u);
    // Neither half may be marked open, since both times are known, and both carry the measured
    // value, so it can be read from either record.
    for (const Vtl15CmstEventId& record : {day1[0], day2[0]}) {
        QVERIFY(!record.isBeginOpen());
        QVERIFY(!record.isEndOpen());
        QCOMPARE(record.firstValue(), 230.5f);
    }
    Vtl15CestEventsStorageReader reader(*w.fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    Vtl15CmstSingleEvent event;
    QCOMPARE(reader.convert(1, day1[0], event), Status_Ok);
    QCOMPARE(event.begin(), EventArchiveFixture::at(1, 846000000));
    QCOMPARE(event.end(), EventArchiveFixture::at(2, half));
}

void TestEventsStorageWriter::wholeEventAtTheEndOfItsDay_data()
{
    QTest::addColumn<quint32>("end");
    QTest::addColumn<quint8>("storedStatus");
    QTest::addColumn<int>("recordsOfTheNextDay");
    QTest::addColumn<quint32>("endTickOfTheNextDay");
    // One day is 864 000 000 ticks of 100 us; the last tick of a day is 863 999 999.
    QTest::newRow("ends at the last tick of its day")
        << 863999999u << quint8(EventStatus_WholeEvent) << 0 << 0u;
    // The smallest end that splits. It leaves 864,000,000 - 864,000,000 = 0 for the next day, so
    // that day gets an end record at tick 0. One tick less and the event stays a single record.
    QTest::newRow("ends at the next midnight")
        << 864000000u << quint8(EventStatus_Begin) << 1 << 0u;
}

void TestEventsStorageWriter::wholeEventAtTheEndOfItsDay()
{
    QFETCH(quint32, end);
    QFETCH(quint8, storedStatus);
    QFETCH(int, recordsOfTheNextDay);
    QFETCH(quint32, endTickOfTheNextDay);

    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    const auto added =
        w.add(1, EventArchiveFixture::record(EventStatus_WholeEvent, 846000000, end, false, false));
    QCOMPARE(added.status, Status_Ok);
    QCOMPARE(added.storedStatus, storedStatus);
    QCOMPARE(w.writer->finish(), Status_Ok);

    QCOMPARE(readDay(*w.fixture.archive, 1).size(), 1);
    const QVector<Vtl15CmstEventId> next = readDay(*w.fixture.archive, 2);
    // Day 1 has just been read with one record, so a count of 0 here means an empty day and not a
    // failed attach.
    QCOMPARE(next.size(), recordsOfTheNextDay);
    if (recordsOfTheNextDay > 0) {
        QCOMPARE(eventStatusOf(next[0]), EventStatus_End);
        QCOMPARE(next[0].endField(), endTickOfTheNextDay);
    }
    Vtl15CestEventsStorageReader reader(*w.fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    Vtl15CmstSingleEvent event;
    QCOMPARE(reader.convert(1, readDay(*w.fixture.archive, 1).at(0), event), Status_Ok);
    QCOMPARE(event.begin(), EventArchiveFixture::at(1, 846000000));
    // Whichever way the event was stored, the reader must give back the same span. The expected
    // end is expressed on the day it falls on: tick 863,999,999 of day 1, or tick 0 of day 2.
    QCOMPARE(event.end(),
             end < 864000000u ? EventArchiveFixture::at(1, end)
                              : EventArchiveFixture::at(2, end - 864000000u));
}

void TestEventsStorageWriter::recordsWithoutStoredBegin_data()
{
    QTest::addColumn<quint8>("status");
    QTest::addColumn<quint8>("stored");
    QTest::addColumn<quint32>("storedEnd");
    QTest::newRow("end becomes a whole event from 00:00")
        << quint8(EventStatus_End) << quint8(EventStatus_WholeEvent) << 7000u;
    QTest::newRow("continuation becomes a begin at 00:00, closed at the end of its day")
        << quint8(EventStatus_Continuation) << quint8(EventStatus_WholeEvent)
        << kEventLastTickOfDay;
}

// Covers records that refer to an earlier begin which this archive does not hold. The writer
// accepts them and moves the begin to 00:00 of the record's day instead of refusing them.
void TestEventsStorageWriter::recordsWithoutStoredBegin()
{
    QFETCH(quint8, status);
    QFETCH(quint8, stored);
    QFETCH(quint32, storedEnd);
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    // An end record has its own end tick; a continuation has none, so the end in its stored record
    // can come only from the closing at the end of the day.
    const quint32 end = status == EventStatus_End ? 7000u : Vtl15CmstEventId::kNoTime;
    const auto added = w.add(2,
                             EventArchiveFixture::record(status, Vtl15CmstEventId::kNoTime, end,
                                                         true, status != EventStatus_End));
    QVERIFY(added.ok);
    // The begin status is added to the one passed in at the time of the call. For the continuation
    // this still differs from the status read back below, because the event is closed later, by
    // finish().
    QCOMPARE(added.storedStatus, quint8(status | EventStatus_Begin));
    QCOMPARE(w.writer->finish(), Status_Ok);
    const QVector<Vtl15CmstEventId> day2 = readDay(*w.fixture.archive, 2);
    QCOMPARE(day2.size(), 1);
    QCOMPARE(quint8(eventStatusOf(day2[0])), stored);
    QCOMPARE(day2[0].beginField(), 0u);
    QCOMPARE(day2[0].endField(), storedEnd);
    // The begin field says 0, but the record stays marked as open at its begin. That mark is what
    // tells a begin put at 00:00 apart from an event that really began there.
    QVERIFY(day2[0].isBeginOpen());
}

// Each row names the records stored first, all on day 1, then the refused record and its day. An
// empty warning means that the row expects no particular message.
void TestEventsStorageWriter::refusedRecords_data()
{
    QTest::addColumn<QVector<Vtl15CmstEventId>>("before");
    QTest::addColumn<int>("day");
    QTest::addColumn<Vtl15CmstEventId>("refused");
    QTest::addColumn<QString>("warning");
    const quint32 none = Vtl15CmstEventId::kNoTime;
    const QVector<Vtl15CmstEventId> nothing;
    QTest::newRow("whole event without an end")
        << nothing << 1 << EventArchiveFixture::record(EventStatus_WholeEvent, 100, none)
        << QStringLiteral("Invalid end time");
    // The valid day indexes run from 0 to kDays - 1, so this row and the next one take the nearest
    // index outside at either end.
    QTest::newRow("day before the recording")
        << nothing << -1 << EventArchiveFixture::record(EventStatus_WholeEvent, 100, 200)
        << QString();
    QTest::newRow("day after the recording")
        << nothing << EventArchiveFixture::kDays
        << EventArchiveFixture::record(EventStatus_WholeEvent, 100, 200) << QString();
    // Type 0, channel 2, value 1 is not in the fixture's list of measures.
    // entriesOfALargeRecording adds it to its own list and can then store such events.
    QTest::newRow("measure not recorded")
        << nothing << 1
        << EventArchiveFixture::record(EventStatus_WholeEvent, 100, 200, false, false, 0, 2, 1)
        << QString();
    // The refusal depends on both begins being on one day. With the second begin on the following
    // day the open event is closed and the new one accepted, as beginAfterOpenBegin shows.
    QTest::newRow("second begin on the day of an open one")
        << QVector<Vtl15CmstEventId>{EventArchiveFixture::record(EventStatus_Begin, 100, none,
                                                                 false, true)}
        << 1 << EventArchiveFixture::record(EventStatus_Begin, 500, none, false, true) << QString();
    // The new event would begin at tick 500 while the last one of the same measure runs to tick
    // 900, so the two would overlap.
    QTest::newRow("begin before the end of the key's last event")
        << QVector<Vtl15CmstEventId>{EventArchiveFixture::record(EventStatus_WholeEvent, 100, 900)}
        << 1 << EventArchiveFixture::record(EventStatus_WholeEvent, 500, 1000) << QString();
    // With no open begin to continue, the continuation would have to start at 00:00, which lies
    // before the stored end at tick 900. The repair tested in recordsWithoutStoredBegin is
    // therefore not possible here.
    QTest::newRow("continuation before the end of the key's last event")
        << QVector<Vtl15CmstEventId>{EventArchiveFixture::record(EventStatus_WholeEvent, 100, 900)}
        << 1 << EventArchiveFixture::record(EventStatus_Continuation, none, none, true, true)
        << QString();
}

void TestEventsStorageWriter::refusedRecords()
{
    QFETCH(QVector<Vtl15CmstEventId>, before);
    QFETCH(int, day);
    QFETCH(Vtl15CmstEventId, refused);
    QFETCH(QString, warning);
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    for (const Vtl15CmstEventId& record : before)
        QVERIFY(w.add(1, record).ok);
    // Taken after the preparing records, so the comparison below shows that the refused record
    // added nothing, whether the writer was empty or held one record.
    const quint64 stored = w.writer->recordCount();
    // Qt Test fails the test if an announced message does not arrive, so this also checks that the
    // warning is given. It has to be announced before the call that causes it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Calculated in signed 64-bit numbers because the day can be -1, which has to give the
    // midnight one day before the recording.
    const Vtl15CmtDateTime dayStart(qint64(EventArchiveFixture::kFirstDayNs)
                                    + qint64(day) * qint64(kEventDayNs));
    const auto result = w.writer->addEvent(dayStart, refused);
    QCOMPARE(result.status, Status_Analysis_DataError);
    QVERIFY(!result.ok);
    QCOMPARE(w.writer->recordCount(), stored);
    // A refusal must not stop the writer: it can still finish the entries with what it accepted
    // before.
    QCOMPARE(w.writer->finish(), Status_Ok);
}

// A begin on a later day while the same measure still has an open event: the writer warns, closes
// the old event at the end of its own day and accepts the new one. The old event is not extended
// to tick 200 of day 2, where the new one begins.
void TestEventsStorageWriter::beginAfterOpenBegin()
{
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    const quint32 none = Vtl15CmstEventId::kNoTime;
    QVERIFY(w.add(1, EventArchiveFixture::record(EventStatus_Begin, 100, none, false, true)).ok);
    QTest::ignoreMessage(QtWarningMsg, "Unfinished but next is EventStatus_Begin");
    QVERIFY(w.add(2, EventArchiveFixture::record(EventStatus_Begin, 200, none, false, true)).ok);
    QCOMPARE(w.writer->finish(), Status_Ok);
    const QVector<Vtl15CmstEventId> day1 = readDay(*w.fixture.archive, 1);
    QCOMPARE(day1.size(), 1);
    QCOMPARE(eventStatusOf(day1[0]), EventStatus_WholeEvent);
    QCOMPARE(day1[0].endField(), kEventLastTickOfDay);

    Vtl15CestEventsStorageReader reader(*w.fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    Vtl15CmstSingleEvent event;
    QCOMPARE(reader.convert(1, day1[0], event), Status_Ok);
    // The last tick of day 1 is one tick before day 2 starts, so the converted end stays within
    // day 1.
    QCOMPARE(event.end(),
             Vtl15CmtDateTime(EventArchiveFixture::day(2).nanoseconds() - kEventTickNs));
}

// Checks the raw bytes of the day table, which the reader relies on to find a day's records, and
// the closing of an event that is still open when finish() is called.
void TestEventsStorageWriter::dayTableAndUnfinishedEvent()
{
    Written w;
    QCOMPARE(w.writer->open(), Status_Ok);
    const quint32 none = Vtl15CmstEventId::kNoTime;
    // Days out of order: day 3 first, then day 0 and day 3 again (records of earlier days are
    // placed before those of later ones).
    QVERIFY(
        w.add(3, EventArchiveFixture::record(EventStatus_WholeEvent, 10, 20, false, false, 5, 0, 0))
            .ok);
    QVERIFY(w.add(0, EventArchiveFixture::record(EventStatus_WholeEvent, 10, 20)).ok);
    QVERIFY(w.add(3, EventArchiveFixture::record(EventStatus_Begin, 500, none, false, true)).ok);
    QCOMPARE(w.writer->finish(), Status_Ok);

    const QByteArray table = w.fixture.archive->readEntry(QStringLiteral("E/M1"));
    QCOMPARE(table.size(), EventArchiveFixture::kDays * 16);
    // Each value is the byte offset at which the day's records end, with 20 bytes per record. Day
    // 0 holds one record and ends at 20, the empty days 1 and 2 repeat that 20, day 3 adds two
    // records and ends at 60, and the empty day 4 repeats 60. A day thus starts where the one
    // before it ends.
    const QVector<quint64> ends{20, 20, 20, 60, 60};
    // Type 0 events count as dips and type 5 events as frequency events. The unfinished begin on
    // day 3 is counted too.
    const QVector<quint32> dips{1, 0, 0, 1, 0};
    const QVector<quint32> frequencies{0, 0, 0, 1, 0};
    for (int d = 0; d < EventArchiveFixture::kDays; ++d) {
        // One entry is 16 little-endian bytes: the 64-bit end offset, then the two 32-bit counters
        // at offsets 8 and 12.
        const char* entry = table.constData() + 16 * d;
        QCOMPARE(qFromLittleEndian<quint64>(entry), ends[d]);
        QCOMPARE(qFromLittleEndian<quint32>(entry + 8), dips[d]);
        QCOMPARE(qFromLittleEndian<quint32>(entry + 12), frequencies[d]);
    }
    // Three records of 20 bytes. The space reserved for a fourth is cut off by finish().
    QCOMPARE(w.fixture.archive->readEntry(QStringLiteral("E/D1")).size(), 60);

    const QVector<Vtl15CmstEventId> day3 = readDay(*w.fixture.archive, 3);
    QCOMPARE(day3.size(), 2);
    QCOMPARE(quint8(day3[0].measureType()), quint8(5));
    // The event still open at the end closes at the end of its day.
    QCOMPARE(eventStatusOf(day3[1]), EventStatus_WholeEvent);
    QCOMPARE(day3[1].endField(), kEventLastTickOfDay);
    // The end tick is filled in, but the mark stays, so an assumed end can be told from a measured
    // one.
    QVERIFY(day3[1].isEndOpen());
}

VTL_TEST_MAIN_CORE(TestEventsStorageWriter)
#include "tst_vtl15cesteventsstoragewriter.moc"

void TestEventsStorageWriter::entriesOfALargeRecording_data()
{
    QTest::addColumn<int>("memoryRecords");
    // The records "E/D1" is sized for at first (it is cut to those written at the end).
    QTest::addColumn<int>("reserve");
    // Events past midnight, whose end record comes before the rest of their day's records.
    QTest::addColumn<bool>("pastMidnight");
    QTest::addColumn<QByteArray>("digest");
    // There are two expected results, one for each set of records. Rows with the same set must
    // give the same digest whatever their memory limit and reserve, because the path a record
    // takes must not show in the entries. A wanted change of the stored format changes both.
    const QByteArray withSplits("b1f24aed9ca43e228327e5abbd95ddbe5ee0d9db");
    const QByteArray withoutSplits("cf35181e4367545030c8f17c0c763651ee19dfe4");
    QTest::newRow("all in memory") << EventRecordSpill::kTailRecords << 4 << true << withSplits;
    // The most records go to the spill's file and are read back and rewritten there.
    QTest::newRow("most in the file") << 4096 << 4 << true << withSplits;
    // The records come in day order: they go straight into "E/D1", in one piece or in many,
    // the chain of the dip rewritten in pieces written already.
    QTest::newRow("straight into the records")
        << EventRecordSpill::kTailRecords << 120000 << false << withoutSplits;
    QTest::newRow("straight, in pieces") << 4096 << 120000 << false << withoutSplits;
    // Straight until the first record out of day order or past the reserve: those written move
    // into the spill, most of them into its file.
    QTest::newRow("straight, then out of day order") << 4096 << 120000 << true << withSplits;
    // The recording has 100,005 records without the splits. Days 0 and 1 take 20,001 each, so the
    // reserve of 50,000 runs out during day 2, in the middle of the recording.
    QTest::newRow("straight, then past the reserve") << 4096 << 50000 << false << withoutSplits;
}

void TestEventsStorageWriter::entriesOfALargeRecording()
{
    QFETCH(int, memoryRecords);
    QFETCH(int, reserve);
    QFETCH(bool, pastMidnight);
    QFETCH(QByteArray, digest);
    EventArchiveFixture fixture;
    // The events past midnight use this measure; without it in the list the writer would refuse
    // them.
    const QVector<Vtl15CmgValueMacroType> measures = EventArchiveFixture::measures()
        << Vtl15CmgValueMacroType(0, 2, 1);
    Vtl15CestEventsStorageWriter writer(*fixture.archive, measures, quint64(reserve),
                                        EventArchiveFixture::recording(), memoryRecords);
    QCOMPARE(writer.open(), Status_Ok);
    const auto add = [&](int d, quint8 status, quint32 begin, quint32 end, bool beginMissing,
                         bool endMissing, quint8 type, quint8 channel, quint8 value) {
        return writer
            .addEvent(EventArchiveFixture::day(d),
                      EventArchiveFixture::record(status, begin, end, beginMissing, endMissing,
                                                  type, channel, value))
            .ok;
    };
    constexpr quint32 kNo = Vtl15CmstEventId::kNoTime;
    constexpr int kFrequencyPerDay = 20000;
    // 864,000,000 / 20,000 = 43,200 ticks. Each frequency event lasts 21,600 of them, so it ends
    // before the next one begins, and the last of a day ends at 863,978,400, short of midnight.
    const quint32 step = kEventTicksPerDay / kFrequencyPerDay;
    for (int d = 0; d < EventArchiveFixture::kDays; ++d) {
        // A dip over all five days, its begin long written when it ends, and every day but the
        // last an event of L2 that runs past midnight into the next day.
        if (d == 0)
            QVERIFY(add(0, EventStatus_Begin, 50, kNo, false, true, 0, 1, 1));
        for (int i = 0; i < kFrequencyPerDay; ++i) {
            const quint32 begin = quint32(i) * step;
            QVERIFY(add(d, EventStatus_WholeEvent, begin, begin + step / 2, false, false, 5, 0, 0));
            // The dip gets one record on each later day: continuations on days 1 to 3 and the end
            // on day 4. Each is added after half of the day's frequency events, so its position in
            // the day is far from 0.
            if (i == kFrequencyPerDay / 2 && d > 0) {
                QVERIFY(d + 1 < EventArchiveFixture::kDays
                            ? add(d, EventStatus_Continuation, kNo, kNo, true, true, 0, 1, 1)
                            : add(d, EventStatus_End, kNo, 900, true, false, 0, 1, 1));
            }
            // Nine frequency events of the day are still to come when this one is split, so its
            // end record for the next day arrives ahead of them and breaks the day order. The last
            // day is left out because the second half would fall outside the recording.
            if (pastMidnight && i == kFrequencyPerDay - 10 && d + 1 < EventArchiveFixture::kDays)
                QVERIFY(add(d, EventStatus_WholeEvent, 863000000, kEventTicksPerDay + 700, false,
                            false, 0, 2, 1));
        }
    }
    QCOMPARE(writer.finish(), Status_Ok);
    const QByteArray records =
        fixture.archive->readEntry(QLatin1String(Vtl15CestEventsStorageWriter::kRecordsEntry));
    // 5 * 20,000 frequency events, 5 records of the dip and, with splits, 4 events of 2 records
    // each: 100,013 records, or 100,005 without splits. Checking the size first tells a wrong
    // number of records from wrong content.
    QCOMPARE(records.size(),
             (EventArchiveFixture::kDays * kFrequencyPerDay + 5 + (pastMidnight ? 8 : 0))
                 * kEventRecordBytes);
    // The digest covers the records followed by the day table, so the order of the two addData
    // calls is part of the expected value.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(records);
    hash.addData(
        fixture.archive->readEntry(QLatin1String(Vtl15CestEventsStorageWriter::kDayTableEntry)));
    QCOMPARE(hash.result().toHex(), digest);
}
