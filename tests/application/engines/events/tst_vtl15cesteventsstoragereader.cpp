// The event storage reader: the list queries over written days (events of a chain found from a
// day in its middle, measures outside the set left out, results in event order), the visitor
// form that stops at the first accepted event, the recording range of "metaConfig", and damaged
// entries (day offsets past "E/D1", off record boundaries or descending; a link past the next
// day's records; a wrong table size) that give a status instead of a read past an entry.

#include "EventArchiveFixture.h"
#include "EventVisitor.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestEventsStorageWriter.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <cstring>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// Writes the entries as the writer would lay them out: the day table of five days without
// counters and the records.
void writeEntries(Vtl15CeaArchiverTRVAR20& archive, const QVector<quint64>& ends,
                  const QVector<Vtl15CmstEventId>& records, int entryBytes = 8)
{
    QByteArray table(ends.size() * entryBytes, '\0');
    for (int d = 0; d < ends.size(); ++d)
        qToLittleEndian<quint64>(ends[d], table.data() + d * entryBytes);
    QByteArray data;
    for (const Vtl15CmstEventId& record : records)
        data.append(reinterpret_cast<const char*>(&record), kEventRecordBytes);
    QCOMPARE(archive.addEntryData(QStringLiteral("E/M1"), table, true), Status_Ok);
    QCOMPARE(archive.addEntryData(QStringLiteral("E/D1"), data, true), Status_Ok);
}

// One 20-byte "E/D1" record laid by hand: tag, measure type, kind | no-begin << 2 | no-end << 3
// | channel << 4, fourth byte, the words of bytes 4-7 and 8-11, extreme and average value.
QByteArray eventBytes(quint8 tag, quint8 measure, quint8 kind, quint8 channel, quint8 fourth,
                      quint32 word4, quint32 word8, float extreme, float average,
                      bool noEnd = false)
{
    QByteArray bytes(kEventRecordBytes, '\0');
    bytes[0] = char(tag);
    bytes[1] = char(measure);
    bytes[2] = char(kind | (noEnd ? 0x08 : 0) | (channel << 4));
    bytes[3] = char(fourth);
    qToLittleEndian<quint32>(word4, bytes.data() + 4);
    qToLittleEndian<quint32>(word8, bytes.data() + 8);
    std::memcpy(bytes.data() + 12, &extreme, 4);
    std::memcpy(bytes.data() + 16, &average, 4);
    return bytes;
}

QSet<Vtl15CmgValueMacroType> dipsOnly()
{
    return {Vtl15CmgValueMacroType(0, 1, 1)};
}

// A dip chain from day 1 to day 2, an event of another measure and a whole dip on day 2.
void writeDays(EventArchiveFixture& fixture)
{
    Vtl15CestEventsStorageWriter writer(*fixture.archive, EventArchiveFixture::measures(), 8,
                                        EventArchiveFixture::recording());
    QCOMPARE(writer.open(), Status_Ok);
    const quint32 none = Vtl15CmstEventId::kNoTime;
    QVERIFY(writer
                .addEvent(EventArchiveFixture::day(1),
                          EventArchiveFixture::record(EventStatus_Begin, 1000, none, false, true))
                .ok);
    QVERIFY(writer
                .addEvent(EventArchiveFixture::day(2),
                          EventArchiveFixture::record(EventStatus_End, none, 9000, true))
                .ok);
    QVERIFY(writer
                .addEvent(EventArchiveFixture::day(2),
                          EventArchiveFixture::record(EventStatus_WholeEvent, 100, 200, false,
                                                      false, 5, 0, 0))
                .ok);
    QVERIFY(writer
                .addEvent(EventArchiveFixture::day(2),
                          EventArchiveFixture::record(EventStatus_WholeEvent, 20000, 30000))
                .ok);
    QCOMPARE(writer.finish(), Status_Ok);
}

// Accepts the event of the given ordinal (-1: none); flags: low byte the events seen, high byte
// whether one was accepted.
class CountingVisitor final : public EventVisitor
{
public:
    explicit CountingVisitor(int acceptAt)
        : m_acceptAt(acceptAt)
    {
    }
    bool accept(const Vtl15CmstSingleEvent& event) override
    {
        seen.append(event);
        m_accepted = seen.size() - 1 == m_acceptAt;
        return m_accepted;
    }
    quint16 flags() const override { return quint16(seen.size() | (m_accepted ? 0x100 : 0)); }

    QVector<Vtl15CmstSingleEvent> seen;

private:
    int m_acceptAt = -1;
    bool m_accepted = false;
};

} // namespace

class TestEventsStorageReader : public QObject
{
    Q_OBJECT

private slots:
    void queriesOverWrittenDays();
    void visitorStopsAtTheAcceptedEvent_data();
    void visitorStopsAtTheAcceptedEvent();
    void recordingRangeOfTheArchive_data();
    void recordingRangeOfTheArchive();
    void damagedDayTable_data();
    void damagedDayTable();
    void linkOutsideTheNextDay();
    void handLaidEntries();
};

void TestEventsStorageReader::queriesOverWrittenDays()
{
    EventArchiveFixture fixture;
    writeDays(fixture);
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QVERIFY(reader.events(EventArchiveFixture::recording(), dipsOnly()).isEmpty());
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.beginCount(1, 0), 1u);
    QCOMPARE(reader.beginCount(2, 1), 1u);

    const QVector<Vtl15CmstSingleEvent> all =
        reader.events(EventArchiveFixture::recording(), dipsOnly());
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].begin(), EventArchiveFixture::at(1, 1000));
    QCOMPARE(all[0].end(), EventArchiveFixture::at(2, 9000));
    QCOMPARE(all[1].begin(), EventArchiveFixture::at(2, 20000));

    // From the middle of day 2: the chain's end record is still running at B.
    const Vtl15CmtDateTimeRange morning(EventArchiveFixture::at(2, 5000),
                                        EventArchiveFixture::at(2, 25000));
    const QVector<Vtl15CmstSingleEvent> overlap = reader.events(morning, dipsOnly());
    QCOMPARE(overlap.size(), 2);
    QVERIFY(!overlap[0].begin().isValid());
    QCOMPARE(overlap[0].end(), EventArchiveFixture::at(2, 9000));
    const QVector<Vtl15CmstSingleEvent> begins = reader.eventsBeginningIn(morning, dipsOnly());
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins[0].begin(), EventArchiveFixture::at(2, 20000));
}

void TestEventsStorageReader::visitorStopsAtTheAcceptedEvent_data()
{
    QTest::addColumn<int>("acceptAt");
    QTest::addColumn<quint16>("flags");
    QTest::newRow("none accepted: every event seen") << -1 << quint16(2);
    QTest::newRow("first accepted: the walk ends") << 0 << quint16(0x101);
    QTest::newRow("second accepted") << 1 << quint16(0x102);
}

void TestEventsStorageReader::visitorStopsAtTheAcceptedEvent()
{
    QFETCH(int, acceptAt);
    QFETCH(quint16, flags);
    EventArchiveFixture fixture;
    writeDays(fixture);
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    CountingVisitor unopened(acceptAt);
    QCOMPARE(reader.visit(dipsOnly(), EventArchiveFixture::recording(), unopened), quint16(0));
    QCOMPARE(reader.attach(), Status_Ok);
    CountingVisitor visitor(acceptAt);
    QCOMPARE(reader.visit(dipsOnly(), EventArchiveFixture::recording(), visitor), flags);
    // The events are the overlap query's, in stored order; the other measure is not visited.
    const QVector<Vtl15CmstSingleEvent> all =
        reader.events(EventArchiveFixture::recording(), dipsOnly());
    QCOMPARE(visitor.seen, all.mid(0, visitor.seen.size()));
}

void TestEventsStorageReader::recordingRangeOfTheArchive_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("found");
    QTest::newRow("archive version 6") << true << qint32(6) << true;
    QTest::newRow("another archive version") << true << qint32(5) << false;
    QTest::newRow("no metaConfig") << false << qint32(6) << false;
}

void TestEventsStorageReader::recordingRangeOfTheArchive()
{
    QFETCH(bool, written);
    QFETCH(qint32, version);
    QFETCH(bool, found);
    EventArchiveFixture fixture;
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    if (written) {
        QByteArray bytes(20, '\0');
        qToLittleEndian<qint32>(version, bytes.data());
        qToLittleEndian<quint64>(recording.begin().nanoseconds() / 1000, bytes.data() + 4);
        qToLittleEndian<quint64>(recording.end().nanoseconds() / 1000, bytes.data() + 12);
        QCOMPARE(fixture.archive->addEntryData(QStringLiteral("metaConfig"), bytes, true),
                 Status_Ok);
    }
    Vtl15CmtDateTimeRange range;
    const Status status = Vtl15CestEventsStorageReader::recordingRange(*fixture.archive, range);
    QCOMPARE(status == Status_Ok, found);
    if (!written)
        QVERIFY(status != Status_Ok);
    else if (!found)
        QCOMPARE(status, Status_ReadError);
    QCOMPARE(range.begin(), found ? recording.begin() : Vtl15CmtDateTimeRange().begin());
    // The entry keeps whole microseconds.
    const Vtl15CmtDateTime end(recording.end().nanoseconds() / 1000 * 1000);
    QCOMPARE(range.end(), found ? end : Vtl15CmtDateTimeRange().end());
}

void TestEventsStorageReader::damagedDayTable_data()
{
    QTest::addColumn<QVector<quint64>>("ends");
    QTest::addColumn<int>("entryBytes");
    QTest::newRow("offset past the records") << QVector<quint64>{20, 20, 40, 40, 60} << 8;
    QTest::newRow("offset inside a record") << QVector<quint64>{20, 25, 40, 40, 40} << 8;
    QTest::newRow("offsets descending") << QVector<quint64>{40, 20, 40, 40, 40} << 8;
    QTest::newRow("table of another size") << QVector<quint64>{20, 20, 40, 40, 40} << 10;
    QTest::newRow("table for fewer days") << QVector<quint64>{20, 20, 40, 40} << 8;
}

void TestEventsStorageReader::damagedDayTable()
{
    QFETCH(QVector<quint64>, ends);
    QFETCH(int, entryBytes);
    EventArchiveFixture fixture;
    writeEntries(*fixture.archive, ends,
                 {EventArchiveFixture::record(EventStatus_WholeEvent, 1, 2),
                  EventArchiveFixture::record(EventStatus_WholeEvent, 3, 4)},
                 entryBytes);
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid event day table"));
    QCOMPARE(reader.attach(), Status_ReadError);
    QVERIFY(reader.recordsOfDay(0).isEmpty());
    QVERIFY(reader.events(EventArchiveFixture::recording(), dipsOnly()).isEmpty());
}

void TestEventsStorageReader::linkOutsideTheNextDay()
{
    EventArchiveFixture fixture;
    // A begin on day 0 linking to position 3 of day 1, which holds one record.
    writeEntries(*fixture.archive, {20, 40, 40, 40, 40},
                 {EventArchiveFixture::record(EventStatus_Begin, 100, 3, false, false),
                  EventArchiveFixture::record(EventStatus_End, 65537, 500)});
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    Vtl15CmstSingleEvent event;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event link outside the next day"));
    QCOMPARE(reader.convert(0, reader.recordsOfDay(0)[0], event), Status_ArgumentInvalid);
    // The same link at position 0 reads the end record.
    Vtl15CmstEventId linked = EventArchiveFixture::record(EventStatus_Begin, 100, 0, false, false);
    QCOMPARE(reader.convert(0, linked, event), Status_Ok);
    QCOMPARE(event.end(), EventArchiveFixture::at(1, 500));
    // A link to a record that is no chain member.
    EventArchiveFixture other;
    writeEntries(*other.archive, {20, 40, 40, 40, 40},
                 {EventArchiveFixture::record(EventStatus_Begin, 100, 0, false, false),
                  EventArchiveFixture::record(EventStatus_End, 0xFFFF, 500)});
    Vtl15CestEventsStorageReader damaged(*other.archive, EventArchiveFixture::recording());
    QCOMPARE(damaged.attach(), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event chain without its end day"));
    QCOMPARE(damaged.convert(0, damaged.recordsOfDay(0)[0], event), Status_ReadError);
}

void TestEventsStorageReader::handLaidEntries()
{
    // Keys in counter order: dip L2N (0, 1, 1), dip L3N (0, 2, 2), current L1 (1, 7, 3).
    const QVector<Vtl15CmgValueMacroType> keys{Vtl15CmgValueMacroType(0, 1, 1),
                                               Vtl15CmgValueMacroType(0, 2, 2),
                                               Vtl15CmgValueMacroType(1, 7, 3)};
    const QSet<Vtl15CmgValueMacroType> all(keys.cbegin(), keys.cend());
    // Day 0: a whole event 01:00:00 to 01:00:01.2345 and the begin (23:00) of an event whose
    // next-day record is the first of day 1. Day 1: that event's continuation (end day 2,
    // 00:30) and a begin at 12:00 without a stored end. Day 2: the end record (end day 2, begin
    // day 0, 00:30). Day 3: nothing.
    const quint32 none = 0xFFFFFFFFu;
    const QByteArray records =
        eventBytes(0x11, 0, EventStatus_WholeEvent, 1, 1, 36000000, 36012345, 187.5f, 210.25f)
        + eventBytes(0x22, 0, EventStatus_Begin, 2, 2, 828000000, 0, 1.0f, 2.0f)
        + eventBytes(0x23, 0, EventStatus_Continuation, 2, 2, 2, 18000000, 150.0f, 200.0f)
        + eventBytes(0x33, 1, EventStatus_Begin, 7, 3, 432000000, none, 12.5f, 10.0f)
        + eventBytes(0x23, 0, EventStatus_End, 2, 2, 2, 18000000, 150.0f, 200.0f);
    // Rows of the 64-bit end offset and one 32-bit counter per key.
    const QVector<QVector<quint32>> counters{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    const QVector<quint64> ends{40, 80, 100, 100};
    QByteArray table;
    for (int d = 0; d < ends.size(); ++d) {
        QByteArray row(8 + 4 * keys.size(), '\0');
        qToLittleEndian<quint64>(ends[d], row.data());
        for (int k = 0; k < keys.size(); ++k)
            qToLittleEndian<quint32>(counters[d][k], row.data() + 8 + 4 * k);
        table += row;
    }
    EventArchiveFixture fixture;
    QCOMPARE(fixture.archive->addEntryData(QStringLiteral("E/M1"), table, true), Status_Ok);
    QCOMPARE(fixture.archive->addEntryData(QStringLiteral("E/D1"), records, true), Status_Ok);
    const Vtl15CmtDateTimeRange recording(
        EventArchiveFixture::day(0),
        Vtl15CmtDateTime(EventArchiveFixture::day(4).nanoseconds() - 1));
    Vtl15CestEventsStorageReader reader(*fixture.archive, keys, recording);
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.beginCount(0, 0), 1u);
    QCOMPARE(reader.beginCount(0, 1), 1u);
    QCOMPARE(reader.beginCount(1, 2), 1u);
    QCOMPARE(reader.beginCount(1, 1), 0u);

    const quint64 second = 1000000000ull;
    const auto at = [](int d, quint64 ns) {
        return Vtl15CmtDateTime(EventArchiveFixture::day(d).nanoseconds() + ns);
    };
    const Vtl15IestEventsReader::Events events = reader.events(recording, all);
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[0].begin(), at(0, 3600 * second));
    QCOMPARE(events[0].end(), at(0, 3601 * second + 234500000));
    QCOMPARE(events[0].eventId().tag(), quint8(0x11));
    QCOMPARE(int(events[0].eventId().measureType()), 0);
    QCOMPARE(events[0].eventId().channel(), quint8(1));
    QCOMPARE(events[0].eventId().selector(), quint8(1));
    QCOMPARE(events[0].extremeValue(), 187.5f);
    QCOMPARE(events[0].averageValue(), 210.25f);
    // The chain: begin from the first record, end day, end time, tag and values from the next.
    QCOMPARE(events[1].begin(), at(0, 23 * 3600 * second));
    QCOMPARE(events[1].end(), at(2, 1800 * second));
    QCOMPARE(events[1].eventId().tag(), quint8(0x23));
    QCOMPARE(events[1].eventId().channel(), quint8(2));
    QCOMPARE(events[1].extremeValue(), 150.0f);
    QCOMPARE(events[1].averageValue(), 200.0f);
    QVERIFY(!events[1].eventId().isEndOpen());
    // No next record: shown ending at the midnight after its begin, flagged without an end.
    QCOMPARE(events[2].begin(), at(1, 12 * 3600 * second));
    QCOMPARE(events[2].end(), at(2, 0));
    QVERIFY(events[2].eventId().isEndOpen());
    QCOMPARE(int(events[2].eventId().measureType()), 1);
    QCOMPARE(events[2].eventId().channel(), quint8(7));
    QCOMPARE(events[2].eventId().selector(), quint8(3));
    QCOMPARE(events[2].extremeValue(), 12.5f);

    // Day 1 alone: the continuation (an end at day 2, 00:30, without begin) and the 12:00 begin.
    const Vtl15CmtDateTimeRange day1(at(1, 0), at(1, 86400 * second - 1));
    const Vtl15IestEventsReader::Events inDay1 = reader.events(day1, all);
    QCOMPARE(inDay1.size(), 2);
    QVERIFY(!inDay1[0].begin().isValid());
    QCOMPARE(inDay1[0].end(), at(2, 1800 * second));
    QCOMPARE(inDay1[1].begin(), at(1, 12 * 3600 * second));
    QCOMPARE(reader.count(day1, all), qint64(2));
    // Days 0 to 2: the two begins of day 0 and the counter of day 1; day 2 begins nothing.
    QCOMPARE(reader.count(Vtl15CmtDateTimeRange(at(0, 0), at(2, 86400 * second - 1)), all),
             qint64(3));
    QCOMPARE(reader.count(Vtl15CmtDateTimeRange(at(0, 0), at(2, 86400 * second - 1)),
                          {Vtl15CmgValueMacroType(1, 7, 3)}),
             qint64(1));

    // At 00:10 of day 2 the chain's end record is in progress; its begin is on its begin day.
    const Vtl15IestEventsReader::Events running = reader.eventsAt(at(2, 600 * second));
    QCOMPARE(running.size(), 1);
    QCOMPARE(running[0].end(), at(2, 1800 * second));
    const Vtl15CmstSingleEvent complete = reader.completeEvent(running[0]);
    QCOMPARE(complete.begin(), at(0, 23 * 3600 * second));
    QCOMPARE(complete.end(), at(2, 1800 * second));
}

VTL_TEST_MAIN_CORE(TestEventsStorageReader)
#include "tst_vtl15cesteventsstoragereader.moc"
