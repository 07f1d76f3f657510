// ctest-variants: dst de_DE
// ctest-links: vtl_simrecordings
// The import of version-2 event records from a recording writer's day file, and their checks
// (length field, channel, clock corrections, a begin stored before midnight). The two record
// layouts field by field, and the checks of each. The import of version-1 event records: a stream with damaged bytes, a record of state 3, a whole
// event and an event across midnight imports with its reports, notes and link passes; the status
// and missing bits derived from ticks and state; the type mapping; a refused event is reported
// and skipped; an empty input with a non-empty feeder list; and a stopped import that still
// leaves complete event entries. The whole archive, event entries and time indexes, of a mixed
// recording of both versions and of many events fed in and out of day order, byte for byte.

#include "EventArchiveFixture.h"
#include "SimRecordingRecords.h"
#include "SimRecordingWriter.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15IeimEventWaveformLinks.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15ImimFeedReport.h"

#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <random>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// All bits set stands for a missing begin or end tick. It is no tick of a day, so an event can
// lack one side without losing tick 0 as a real time.
constexpr quint32 kNone = 0xFFFFFFFFu;

// Builds one version-1 record of 26 bytes. The four small arguments are in stored order: type,
// channel, value, state. Either tick may be kNone, and the two floats have defaults because most
// tests look at times and states.
QByteArray vovRecord(quint8 type, quint8 channel, quint8 value, quint8 state, quint32 begin,
                     quint32 end, float extreme = 240.0f, float average = 235.0f)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, which would turn round the bytes of the
    // magic and of both ticks.
    out.setByteOrder(QDataStream::LittleEndian);
    // Without this, QDataStream writes a float as an eight-byte double and the record would grow
    // from 26 to 34 bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Version 1 holds the ticks of the day as they are; bytes 14 to 17 stay zero.
    out << Vtl15SmimPQEv1Record::kMagic << type << channel << value << state << begin << end
        << quint32(0) << extreme << average;
    Q_ASSERT(bytes.size() == Vtl15SmimPQEv1Record::kBytes);
    return bytes;
}

// Oscillograms exist at one instant only.
class OneOscillogram final : public Vtl15IestWaveformReader
{
public:
    explicit OneOscillogram(Vtl15CmtDateTime at)
        : m_at(at)
    {
    }
    // The calls are counted so that a test can check that the import opens the reader once and
    // closes it once, also when the import ends early.
    Status open() override
    {
        ++opened;
        return Status_Ok;
    }
    Status close() override
    {
        ++closed;
        return Status_Ok;
    }
    // The value type is ignored: an event of any measure that begins or ends at m_at has a
    // waveform, and at other times there is none.
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime t) override { return t == m_at; }
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime, bool) override { return {}; }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_none; }

    int opened = 0;
    int closed = 0;

private:
    Vtl15CmtDateTime m_at;
    // Backs the two functions that return a reference, so the empty list has to live as long as
    // the reader does.
    QVector<Vtl15CmgValueType> m_none;
};

// Writes down the calls of the import as short strings, so that one list comparison checks the
// kind, pass, time and flag of the notes and their order. A begin at tick key 864001000 without a
// waveform in pass 1 becomes "b1:864001000:0".
class RecordedLinks final : public Vtl15IeimEventWaveformLinks
{
public:
    Status beginNote(int pass, const EventWaveformNote& note) override
    {
        steps << QStringLiteral("b%1:%2:%3").arg(pass).arg(note.tickKey).arg(note.hasWaveform);
        return Status_Ok;
    }
    Status endNote(int pass, const EventWaveformNote& note) override
    {
        steps << QStringLiteral("e%1:%2:%3").arg(pass).arg(note.tickKey).arg(note.hasWaveform);
        return Status_Ok;
    }
    Status middleStep() override
    {
        steps << QStringLiteral("middle");
        return Status_Ok;
    }
    // The steps noted so far stay in the list, so a test sees the abandoned start of pass 1, then
    // "restart", then the pass given again.
    Status restartCount() override
    {
        steps << QStringLiteral("restart");
        return Status_Ok;
    }
    bool takesEndsWithoutWaveform() const override { return allEnds; }
    QStringList steps;
    // Cleared before the import to act as links that want no end notes without an oscillogram.
    bool allEnds = true;
};

class StopAfterFirstRead final : public Vtl15ImimFeedReport
{
public:
    // The first progress report already ends the feed, so the import meets the stop after the
    // first read and not at the end of the data.
    void reportProgress(quint32) override { forceEndOfFeed(); }
    void reportError(const QString&, quint64) override { }
};

// Names a source file but has no bytes to give: the first read reports the end of the input. This
// is the case of event files that exist and hold nothing, as opposed to a recording without event
// files.
class ListingFeeder final : public Vtl15IeimRawDataFeeder
{
public:
    Status next(quint32) override { return Status_EndOfFile; }
    void stepBack(quint32) override { }
    const uchar* current() const override { return nullptr; }
    Vtl15CmtDateTime currentDay() const override { return EventArchiveFixture::day(0); }
    QStringList list() const override { return {QStringLiteral("VOV/0001.VOV")}; }
    quint64 size() const override { return 0; }
};

using Reports = QVector<std::tuple<QString, int, int>>;

// The measures the fixture's recording knows. An event of another measure is refused by the
// import.
Vtl15CeimVOVEvents::Settings settings()
{
    Vtl15CeimVOVEvents::Settings s;
    s.measures = EventArchiveFixture::measures();
    return s;
}

} // namespace

// The tests share no state: each builds its own archive, feeder and import. Slots ending in _data
// fill the table of the slot of the same name, and Qt Test runs that slot once per row.
class TestVOVEvents : public QObject
{
    Q_OBJECT

private slots:
    void damagedStreamAndMidnight();
    void firstPassOrder_data();
    void firstPassOrder();
    void statusFromTicksAndState_data();
    void statusFromTicksAndState();
    void typeMapping_data();
    void typeMapping();
    void refusedEventIsReported();
    void emptyInputWithSourceList();
    void stoppedImportLeavesCompleteEntries();
    void version2RecordsOfARecordingDay();
    void version2Checks_data();
    void version2Checks();
    void recordLayouts();
    void recordChecks_data();
    void recordChecks();
    void archiveOfAMixedRecording_data();
    void archiveOfAMixedRecording();
};

// One day's stream holds, in order, three garbage bytes, a whole event, a record of state 3 and an
// event that runs past midnight. The test follows them through the reports, the counters, the
// notes to the links and the records read back from the archive.
void TestVOVEvents::damagedStreamAndMidnight()
{
    EventArchiveFixture fixture;
    const quint32 tenOClock = 360000000;
    // None of the three bytes starts a record. The first two, read little-endian, are 0x0201 =
    // 513, the number in the warning expected below.
    QByteArray day1 = QByteArray("\x01\x02\x03", 3);
    // Lasts 600,000 ticks, which is one minute: 10:00 to 10:01.
    day1 += vovRecord(0, 1, 1, 2, tenOClock, tenOClock + 600000);
    // State 3 makes the import pass over the record in silence: it is not among the two stored
    // ones and adds no report to the three of the garbage bytes.
    day1 += vovRecord(0, 1, 1, 3, 1000, 2000);
    // 23:50 to 00:10 of the next day.
    day1 += vovRecord(0, 1, 1, 2, 858000000, kEventTicksPerDay + 6000000);
    Vtl15CeimRawDataFeeder feeder;
    feeder.addDay(EventArchiveFixture::day(1), day1);
    // The one oscillogram lies at the begin of the ten o'clock event, so that begin note has flag
    // 1 and the other notes have flag 0.
    OneOscillogram oscillograms(EventArchiveFixture::at(1, tenOClock));
    RecordedLinks links;
    Reports reports;
    Vtl15CeimVOVEvents import(
        *fixture.archive, feeder, oscillograms, EventArchiveFixture::recording(), settings(),
        [&](const QString& kind, int code, int value) {
            reports.append({kind, code, value});
        },
        &links);
    // The damaged region is logged once, and reported byte by byte.
    QTest::ignoreMessage(QtWarningMsg, "Invalid record header 513");
    QCOMPARE(import.import <Vtl15SmimPQEv1Record>(), Status_Ok);
    // Three equal reports, one for each garbage byte, since the scan moves on by one byte after a
    // failed header.
    QCOMPARE(reports, Reports(3, {QStringLiteral("VOV"), 2, 0}));
    QCOMPARE(import.storedCount(), 2);
    // Skipped bytes count as read too: 3 garbage bytes and 3 records of 26 bytes make 81.
    QCOMPARE(import.bytesRead(), quint64(day1.size()));
    QCOMPARE(oscillograms.opened, 1);
    QCOMPARE(oscillograms.closed, 1);

    // Note keys count ticks from the begin of the recording, so an event of day 1 has one whole
    // day of ticks added to its tick of the day.
    const quint64 day1Ticks = kEventTicksPerDay;
    const QString wholeBegin = QStringLiteral(":%1:1").arg(day1Ticks + tenOClock);
    const QString wholeEnd = QStringLiteral(":%1:0").arg(day1Ticks + tenOClock + 600000);
    const QString lateBegin = QStringLiteral(":%1:0").arg(day1Ticks + 858000000);
    // Pass 1 as the notes come, both kinds in tick order.
    QCOMPARE(links.steps,
             (QStringList{"b1" + wholeBegin, "e1" + wholeEnd, "b1" + lateBegin, "middle",
                          "b2" + wholeBegin, "b2" + lateBegin, "e2" + wholeEnd}));

    // The entries are read back once the import has returned, through the reader that the
    // archive's users have, not through the import's own state.
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    const QVector<Vtl15CmstEventId> records = reader.recordsOfDay(1);
    QCOMPARE(records.size(), 2);
    QCOMPARE(eventStatusOf(records[0]), EventStatus_WholeEvent);
    QVERIFY(!records[0].isBeginOpen() && !records[0].isEndOpen());
    QCOMPARE(records[0].firstValue(), 240.0f);
    // Nothing was fed for day 2. Its one record is the part after midnight of the event that began
    // on day 1.
    QCOMPARE(reader.recordsOfDay(2).size(), 1);
    // The reader joins the parts again: two records of day 1 and one of day 2 give two events, the
    // second from 23:50 to 00:10.
    const QVector<Vtl15CmstSingleEvent> events =
        reader.events(EventArchiveFixture::recording(), {Vtl15CmgValueMacroType(0, 1, 1)});
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[1].begin(), EventArchiveFixture::at(1, 858000000));
    QCOMPARE(events[1].end(), EventArchiveFixture::at(2, 6000000));
}

void TestVOVEvents::firstPassOrder_data()
{
    // Two events of a day, of the dip on L1 (1000 to 3000) and of the frequency (2000 to end):
    // the first pass is given as the notes come while begins and ends each keep their order;
    // a begin or an end out of order restarts it, to be given after all, begins and then ends.
    QTest::addColumn<quint32>("frequencyBegin");
    QTest::addColumn<quint32>("frequencyEnd");
    // The links take the end notes without an oscillogram (here every end).
    QTest::addColumn<bool>("allEnds");
    QTest::addColumn<QStringList>("steps");
    const QString dipBegin = QStringLiteral(":%1:0").arg(kEventTicksPerDay + 1000);
    const QString dipEnd = QStringLiteral(":%1:0").arg(kEventTicksPerDay + 3000);
    const auto at = [](quint32 tick) {
        return QStringLiteral(":%1:0").arg(kEventTicksPerDay + tick);
    };
    // The dip's end at 3000 comes before the begin at 2000 and this is still in order, because
    // begins are compared with begins and ends with ends: 1000, 2000 and 3000, 4000.
    QTest::newRow("both in order")
        << 2000u << 4000u << true
        << QStringList{"b1" + dipBegin, "e1" + dipEnd,   "b1" + at(2000), "e1" + at(4000), "middle",
                       "b2" + dipBegin, "b2" + at(2000), "e2" + dipEnd,   "e2" + at(4000)};
    // The ends come as 3000, 2500. The end at 2500 is not passed on at once: the links are told to
    // restart, and pass 1 is then given from sorted notes, like pass 2.
    QTest::newRow("an end out of order")
        << 2000u << 2500u << true
        << QStringList{"b1" + dipBegin, "e1" + dipEnd,   "b1" + at(2000), "restart",
                       "b1" + dipBegin, "b1" + at(2000), "e1" + at(2500), "e1" + dipEnd,
                       "middle",        "b2" + dipBegin, "b2" + at(2000), "e2" + at(2500),
                       "e2" + dipEnd};
    // The second record begins at 500, before the dip's 1000. The dip's two notes have been given
    // by then, so the restart makes the links forget them before they come again.
    QTest::newRow("a begin out of order")
        << 500u << 4000u << true
        << QStringList{"b1" + dipBegin, "e1" + dipEnd,   "restart",       "b1" + at(500),
                       "b1" + dipBegin, "e1" + dipEnd,   "e1" + at(4000), "middle",
                       "b2" + at(500),  "b2" + dipBegin, "e2" + dipEnd,   "e2" + at(4000)};
    // Links that take no ends without an oscillogram are given none, so none is out of order.
    QTest::newRow("ends without an oscillogram not taken")
        << 2000u << 2500u << false
        << QStringList{"b1" + dipBegin, "b1" + at(2000), "middle", "b2" + dipBegin,
                       "b2" + at(2000)};
}

// Feeds two records of different measures, the dip first, and compares the complete list of calls
// to the links. The rows move the times of the second record, which decide whether pass 1 can be
// given directly.
void TestVOVEvents::firstPassOrder()
{
    QFETCH(quint32, frequencyBegin);
    QFETCH(quint32, frequencyEnd);
    QFETCH(bool, allEnds);
    QFETCH(QStringList, steps);
    EventArchiveFixture fixture;
    Vtl15CeimRawDataFeeder feeder;
    feeder.addDay(EventArchiveFixture::day(1),
                  vovRecord(0, 1, 1, 2, 1000, 3000)
                      + vovRecord(5, 0, 0, 2, frequencyBegin, frequencyEnd));
    // No event touches the begin of day 4, so the flag of every expected note is 0.
    OneOscillogram oscillograms(EventArchiveFixture::at(4, 0));
    RecordedLinks links;
    links.allEnds = allEnds;
    Vtl15CeimVOVEvents import(
        *fixture.archive, feeder, oscillograms, EventArchiveFixture::recording(), settings(),
        [](const QString&, int, int) {}, &links);
    QCOMPARE(import.import <Vtl15SmimPQEv1Record>(), Status_Ok);
    QCOMPARE(import.storedCount(), 2);
    QCOMPARE(links.steps, steps);
}

// Status has bit 1 for a begin tick and bit 2 for an end tick: 3 is both, 0 is neither. The
// missing flags also look at the state: in these rows a begin is missing without its tick or in
// state 1, and an end without its tick or in any state but 2. Both ticks with state 0 therefore
// give status 3 with the end missing.
void TestVOVEvents::statusFromTicksAndState_data()
{
    QTest::addColumn<bool>("begin");
    QTest::addColumn<bool>("end");
    QTest::addColumn<quint8>("state");
    QTest::addColumn<quint8>("status");
    QTest::addColumn<bool>("beginMissing");
    QTest::addColumn<bool>("endMissing");
    QTest::newRow("both, state 2") << true << true << quint8(2) << quint8(3) << false << false;
    QTest::newRow("both, state 1") << true << true << quint8(1) << quint8(3) << true << true;
    QTest::newRow("both, state 0") << true << true << quint8(0) << quint8(3) << false << true;
    QTest::newRow("begin only, state 1") << true << false << quint8(1) << quint8(1) << true << true;
    QTest::newRow("begin only, state 0")
        << true << false << quint8(0) << quint8(1) << false << true;
    QTest::newRow("end only, state 2") << false << true << quint8(2) << quint8(2) << true << false;
    QTest::newRow("end only, state 0") << false << true << quint8(0) << quint8(2) << true << true;
    QTest::newRow("neither") << false << false << quint8(2) << quint8(0) << true << true;
}

// Converts one record directly, without feeder or archive, so a failure here points at the
// conversion alone.
void TestVOVEvents::statusFromTicksAndState()
{
    QFETCH(bool, begin);
    QFETCH(bool, end);
    QFETCH(quint8, state);
    QFETCH(quint8, status);
    QFETCH(bool, beginMissing);
    QFETCH(bool, endMissing);
    const QByteArray bytes = vovRecord(0, 1, 1, state, begin ? 1234u : kNone, end ? 5678u : kNone);
    const Vtl15CmstEventId record = Vtl15CeimVOVEvents::eventId(
        Vtl15SmimPQEv1Record::at(reinterpret_cast<const uchar*>(bytes.constData())), 0);
    QCOMPARE(quint8(eventStatusOf(record)), status);
    QCOMPARE(record.isBeginOpen(), beginMissing);
    QCOMPARE(record.isEndOpen(), endMissing);
    // A missing tick has to come through unchanged; tick 0 in its place would read as an event at
    // midnight.
    QCOMPARE(record.beginField(), begin ? 1234u : kNone);
    QCOMPARE(record.endField(), end ? 5678u : kNone);
    // Version-1 records have no group byte, so the tag is 0.
    QCOMPARE(record.tag(), quint8(0));
}

// The rows fix the arithmetic of the mapping. Type 38 becomes type 0 with 8 added to the value: 1
// gives 9, 4 gives 12. Type 46 with a value from 2 up becomes type 204 + value with value 2: 10
// gives 214. Type 45 from 3 up goes in pairs from type 203: 7 is four steps on, so type 205, value
// 1, and 8 is type 205, value 2.
void TestVOVEvents::typeMapping_data()
{
    QTest::addColumn<quint8>("method");
    QTest::addColumn<quint8>("type");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<quint8>("mappedType");
    QTest::addColumn<quint8>("mappedValue");
    QTest::newRow("reactive method 1, type 6")
        << quint8(1) << quint8(6) << quint8(3) << quint8(128) << quint8(3);
    QTest::newRow("reactive method 1, type 8")
        << quint8(1) << quint8(8) << quint8(0) << quint8(129) << quint8(0);
    QTest::newRow("method 0 keeps type 6")
        << quint8(0) << quint8(6) << quint8(3) << quint8(6) << quint8(3);
    QTest::newRow("type 38") << quint8(0) << quint8(38) << quint8(1) << quint8(0) << quint8(9);
    QTest::newRow("type 46, value 1")
        << quint8(0) << quint8(46) << quint8(1) << quint8(46) << quint8(2);
    QTest::newRow("type 46, value 2")
        << quint8(0) << quint8(46) << quint8(2) << quint8(206) << quint8(2);
    QTest::newRow("type 45, value 2")
        << quint8(0) << quint8(45) << quint8(2) << quint8(45) << quint8(2);
    QTest::newRow("type 45, value 7")
        << quint8(0) << quint8(45) << quint8(7) << quint8(205) << quint8(1);
    QTest::newRow("other types unchanged")
        << quint8(1) << quint8(12) << quint8(4) << quint8(12) << quint8(4);
    QTest::newRow("type 38, value 4")
        << quint8(0) << quint8(38) << quint8(4) << quint8(0) << quint8(12);
    QTest::newRow("type 46, value 10")
        << quint8(0) << quint8(46) << quint8(10) << quint8(214) << quint8(2);
    // Low values keep their type and end on value 2: for type 46 these are 0 and 1, for type 45
    // the rows show 0 and 2.
    QTest::newRow("type 46, value 0")
        << quint8(0) << quint8(46) << quint8(0) << quint8(46) << quint8(2);
    QTest::newRow("type 45, value 3")
        << quint8(0) << quint8(45) << quint8(3) << quint8(203) << quint8(1);
    QTest::newRow("type 45, value 8")
        << quint8(0) << quint8(45) << quint8(8) << quint8(205) << quint8(2);
    QTest::newRow("type 45, value 0")
        << quint8(0) << quint8(45) << quint8(0) << quint8(45) << quint8(2);
    QTest::newRow("method 1, type 8 before the other rules")
        << quint8(1) << quint8(8) << quint8(60) << quint8(129) << quint8(60);
}

void TestVOVEvents::typeMapping()
{
    QFETCH(quint8, method);
    QFETCH(quint8, type);
    QFETCH(quint8, value);
    QFETCH(quint8, mappedType);
    QFETCH(quint8, mappedValue);
    // mapType changes type and value in place. Both are local copies of the row's data, so the
    // table itself is not touched.
    Vtl15CeimVOVEvents::mapType(method, type, value);
    QCOMPARE(type, mappedType);
    QCOMPARE(value, mappedValue);
}

// A refused event costs one report and one count, and the import goes on to the next record and
// still returns Status_Ok.
void TestVOVEvents::refusedEventIsReported()
{
    EventArchiveFixture fixture;
    Vtl15CeimRawDataFeeder feeder;
    // Channel 2 is no recorded measure; the record after it is stored.
    feeder.addDay(EventArchiveFixture::day(0),
                  vovRecord(0, 2, 1, 2, 100, 200) + vovRecord(0, 1, 1, 2, 300, 400));
    // A default time, which no event of the test has, so no begin or end has a waveform.
    OneOscillogram oscillograms{Vtl15CmtDateTime()};
    Reports reports;
    Vtl15CeimVOVEvents import(*fixture.archive, feeder, oscillograms,
                              EventArchiveFixture::recording(), settings(),
                              [&](const QString& kind, int code, int value) {
                                  reports.append({kind, code, value});
                              });
    QCOMPARE(import.import <Vtl15SmimPQEv1Record>(), Status_Ok);
    QCOMPARE(reports, Reports(1, {QStringLiteral("VOV"), 52, 0}));
    QCOMPARE(import.storedCount(), 1);
    // The stored and the refused count together make up the two records fed.
    QCOMPARE(import.refusedCount(), 1);
}

// An input without a single record is no failure: the import succeeds, tells the caller once with
// a kind of its own, and still writes the entries a reader needs.
void TestVOVEvents::emptyInputWithSourceList()
{
    EventArchiveFixture fixture;
    ListingFeeder feeder;
    OneOscillogram oscillograms{Vtl15CmtDateTime()};
    Reports reports;
    Vtl15CeimVOVEvents import(*fixture.archive, feeder, oscillograms,
                              EventArchiveFixture::recording(), settings(),
                              [&](const QString& kind, int code, int value) {
                                  reports.append({kind, code, value});
                              });
    QCOMPARE(import.import <Vtl15SmimPQEv1Record>(), Status_Ok);
    QCOMPARE(reports, Reports(1, {QStringLiteral("EMPTY_VOV"), 0, 0}));
    QCOMPARE(fixture.archive->readEntry(QStringLiteral("E/D1")).size(), 0);
    // The entry has 16 bytes for each day of the recording, whether or not the day has events, so
    // its size does not depend on the input.
    QCOMPARE(fixture.archive->readEntry(QStringLiteral("E/M1")).size(),
             EventArchiveFixture::kDays * 16);
}

// The feed is stopped after its first read, inside an event that has no end yet. The import must
// return the stop as its status and still leave an archive that a reader can open.
void TestVOVEvents::stoppedImportLeavesCompleteEntries()
{
    EventArchiveFixture fixture;
    // Declared before the feeder, which keeps a pointer to it, so that it is destroyed after the
    // feeder.
    StopAfterFirstRead stop;
    Vtl15CeimRawDataFeeder feeder(&stop);
    const quint32 none = kNone;
    // A begin on day 0, then records the stop keeps from being read.
    feeder.addDay(EventArchiveFixture::day(0),
                  vovRecord(0, 1, 1, 0, 100, none) + vovRecord(0, 1, 1, 2, none, 500)
                      + vovRecord(0, 1, 1, 2, 700, 800));
    OneOscillogram oscillograms{Vtl15CmtDateTime()};
    Vtl15CeimVOVEvents import(*fixture.archive, feeder, oscillograms,
                              EventArchiveFixture::recording(), settings(),
                              [](const QString&, int, int) {});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event file import ended early"));
    QCOMPARE(import.import <Vtl15SmimPQEv1Record>(), Status_Terminated);
    // The early end must not skip the close of the oscillogram reader.
    QCOMPARE(oscillograms.closed, 1);
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    const QVector<Vtl15CmstEventId> records = reader.recordsOfDay(0);
    QCOMPARE(records.size(), 1);
    // The open event was closed at the end of its day.
    QCOMPARE(eventStatusOf(records[0]), EventStatus_WholeEvent);
    // With no end record read, the event ends on the last tick of day 0, so the archive holds no
    // event that is open for ever.
    QCOMPARE(records[0].endField(), kEventLastTickOfDay);
}

namespace {

// The value numbers are sums of the bits named below. For the dip, 1 + 8 + 32 = 41 is the
// polyphase event of L1 and 1 + 16 = 17 its component. For the swell, 2 + 8 + 64 = 74 belongs to
// L2 and 2 + 16 = 18 is the component.
Vtl15CeimVOVEvents::Settings version2Settings()
{
    Vtl15CeimVOVEvents::Settings s;
    // Dips of L1 and swells of L2, also as the polyphase events coded with their phase (kind,
    // per-phase bit 8, phase bit 32 or 64) and as their components (kind, bit 16).
    s.measures = {Vtl15CmgValueMacroType(0, 0, 1),  Vtl15CmgValueMacroType(0, 1, 2),
                  Vtl15CmgValueMacroType(0, 0, 41), Vtl15CmgValueMacroType(0, 1, 74),
                  Vtl15CmgValueMacroType(0, 0, 17), Vtl15CmgValueMacroType(0, 1, 18)};
    return s;
}

qint64 dayMs(int d)
{
    return qint64(EventArchiveFixture::day(d).nanoseconds() / 1000000);
}

} // namespace

void TestVOVEvents::version2RecordsOfARecordingDay()
{
    // The event file the recording writer makes of a dip of L1 and a swell of L2 on day 1, as an
    // analyzer of a polyphase system records them.
    Vtl::SimRecordingSignal signal;
    signal.addDisturbance({Vtl::SimDisturbance::Dip, 0, dayMs(1) + 3600000, 100, 115.0});
    signal.addDisturbance({Vtl::SimDisturbance::Swell, 1, dayMs(1) + 7200000 + 20, 60, 264.5});
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = dayMs(0);
    plan.endMs = dayMs(EventArchiveFixture::kDays);
    // Makes the writer record a disturbance as a polyphase event of its phase and as a component.
    // Without it the records would be plain events of the phase.
    plan.perPhaseVoltageEvents = true;
    const QDate day = QDateTime::fromMSecsSinceEpoch(dayMs(1), Qt::UTC).date();

    EventArchiveFixture fixture;
    Vtl15CeimRawDataFeeder feeder;
    feeder.addDay(EventArchiveFixture::day(1), Vtl::SimRecordingWriter::vov(signal, plan, day));
    OneOscillogram oscillograms(EventArchiveFixture::at(1, 36000000));
    Reports reports;
    Vtl15CeimVOVEvents import(*fixture.archive, feeder, oscillograms,
                              EventArchiveFixture::recording(), version2Settings(),
                              [&](const QString& kind, int code, int value) {
                                  reports.append({kind, code, value});
                              });
    QCOMPARE(import.import <Vtl15SmimPQEv2Record>(), Status_Ok);
    QCOMPARE(reports, Reports());
    // Two disturbances with two records each. The empty report list above shows that none of the
    // four was refused or damaged.
    QCOMPARE(import.storedCount(), 4);

    // Each disturbance once as a polyphase event of its phase and once as its component; none as
    // a plain event of its phase, which the events page would list beside either.
    Vtl15CestEventsStorageReader reader(*fixture.archive, EventArchiveFixture::recording());
    QCOMPARE(reader.attach(), Status_Ok);
    // The settings accept the plain measures as well, so an empty result means that no such record
    // was in the file, not that the import refused it.
    QCOMPARE(reader
                 .events(EventArchiveFixture::recording(),
                         {Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(0, 1, 2)})
                 .size(),
             0);
    const QVector<Vtl15CmstSingleEvent> dips =
        reader.events(EventArchiveFixture::recording(), {Vtl15CmgValueMacroType(0, 0, 41)});
    QCOMPARE(dips.size(), 1);
    QCOMPARE(dips[0].begin(), EventArchiveFixture::at(1, 36000000));
    // The dip lasts 100 ms, which is 1000 ticks, so it ends at 36,001,000.
    QCOMPARE(dips[0].end(), EventArchiveFixture::at(1, 36001000));
    const QVector<Vtl15CmstSingleEvent> swells =
        reader.events(EventArchiveFixture::recording(), {Vtl15CmgValueMacroType(0, 1, 74)});
    QCOMPARE(swells.size(), 1);
    // 20 ms after two o'clock is 200 ticks past 72,000,000.
    QCOMPARE(swells[0].begin(), EventArchiveFixture::at(1, 72000200));
    const QVector<Vtl15CmstSingleEvent> dipComponents =
        reader.events(EventArchiveFixture::recording(), {Vtl15CmgValueMacroType(0, 0, 17)});
    QCOMPARE(dipComponents.size(), 1);
    QCOMPARE(dipComponents[0].begin(), dips[0].begin());
    QCOMPARE(dipComponents[0].end(), dips[0].end());
    QCOMPARE(
        reader.events(EventArchiveFixture::recording(), {Vtl15CmgValueMacroType(0, 1, 18)}).size(),
        1);
    const QVector<Vtl15CmstEventId> records = reader.recordsOfDay(1);
    QCOMPARE(records.size(), 4);
    // The two records of the dip come first and those of the swell last, since the dip begins an
    // hour earlier. Within a pair the value is the same, so the order of the two does not matter
    // here.
    QCOMPARE(records[0].firstValue(), 115.0f);
    QCOMPARE(records[1].firstValue(), 115.0f);
    QCOMPARE(records[2].firstValue(), 264.5f);
    QCOMPARE(records[3].firstValue(), 264.5f);
}

// Stored and damaged describe the first of two records; the good one after it is added in the
// test. A record dropped for a time shift has 0 in both columns: it is skipped without a report,
// unlike a damaged one.
void TestVOVEvents::version2Checks_data()
{
    QTest::addColumn<quint8>("group");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<quint16>("length");
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<quint32>("beginTicks");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("damaged");
    const quint32 oneOClock = 36000000;
    QTest::newRow("plain") << quint8(0) << false << quint16(30) << quint8(0) << oneOClock << 1 << 0;
    // Two conditions have to meet for the drop: group bit 8, which marks the event as
    // clock-corrected, and a time shift that touches its span. The next two rows take away one of
    // them at a time and the event is stored.
    QTest::newRow("clock-corrected event in a shift")
        << quint8(8) << true << quint16(30) << quint8(0) << oneOClock << 0 << 0;
    QTest::newRow("shift, event not tested")
        << quint8(0) << true << quint16(30) << quint8(0) << oneOClock << 1 << 0;
    QTest::newRow("clock-corrected event, no shift")
        << quint8(8) << false << quint16(30) << quint8(0) << oneOClock << 1 << 0;
    // Stored below the bias: the span starts a second before midnight and takes in the shift.
    QTest::newRow("clock-corrected event begun before midnight")
        << quint8(8) << true << quint16(30) << quint8(0) << quint32(-10000) << 0 << 0;
    QTest::newRow("wrong length field")
        << quint8(0) << false << quint16(26) << quint8(0) << oneOClock << 0 << 1;
    QTest::newRow("channel out of range")
        << quint8(0) << false << quint16(30) << quint8(5) << oneOClock << 0 << 1;
}

// Makes a valid record, overwrites its length field and channel with the row's values, and puts a
// good record behind it. The good one shows that the import finds its way back after a drop or
// after damage.
void TestVOVEvents::version2Checks()
{
    QFETCH(quint8, group);
    QFETCH(bool, shifted);
    QFETCH(quint16, length);
    QFETCH(quint8, channel);
    QFETCH(quint32, beginTicks);
    QFETCH(int, stored);
    QFETCH(int, damaged);
    Vtl::SimRecordingRecords::Event event;
    event.group = group;
    event.measureType = 0;
    event.value = 1;
    event.beginTicks = beginTicks;
    event.endTicks = 36001000;
    QByteArray first = Vtl::SimRecordingRecords::vovV2(event);
    // The length field is the 16-bit number at byte 2, and the channel is byte 7. Both are patched
    // in the finished bytes, so the record can hold values that a writer would not produce.
    Vtl::SimRecordingRecords::putU16(first, 2, length);
    first[7] = char(channel);
    // A good record follows; a damaged one makes the scan move on byte by byte to it.
    event.group = 0;
    event.beginTicks = 40000000;
    event.endTicks = 40001000;
    const QByteArray second = Vtl::SimRecordingRecords::vovV2(event);

    EventArchiveFixture fixture;
    Vtl15CeimRawDataFeeder feeder;
    feeder.addDay(EventArchiveFixture::day(1), first + second);
    OneOscillogram oscillograms{Vtl15CmtDateTime()};
    Vtl15CeimVOVEvents::Settings s = version2Settings();
    // The shift ends at tick 36,000,500, halfway through the event of 36,000,000 to 36,001,000.
    // Overlapping a part of the event is enough to drop it.
    if (shifted)
        s.timeShifts.add(Vtl15CmtDateTimeRange(EventArchiveFixture::at(1, 35000000),
                                               EventArchiveFixture::at(1, 36000500)));
    int reports = 0;
    Vtl15CeimVOVEvents import(*fixture.archive, feeder, oscillograms,
                              EventArchiveFixture::recording(), s,
                              [&](const QString& kind, int code, int) {
                                  // A failed QCOMPARE leaves just this lambda, not the test, so
                                  // the import runs on; the failure is recorded all the same.
                                  QCOMPARE(kind, QStringLiteral("VOV"));
                                  QCOMPARE(code, 2);
                                  ++reports;
                              });
    QCOMPARE(import.import <Vtl15SmimPQEv2Record>(), Status_Ok);
    QCOMPARE(import.storedCount(), stored + 1);
    // The scan goes through a damaged record byte by byte and reports at each step, so one bad
    // record of 30 bytes gives 30 reports before the good one is reached.
    QCOMPARE(reports, damaged * Vtl15SmimPQEv2Record::kBytes);
}

namespace {

// A version-2 record byte by byte as the event files hold it.
QByteArray version2Bytes(quint8 group, quint8 type, quint8 channel, quint8 value, quint8 span,
                         quint32 storedBegin, quint32 storedEnd, float extreme, float average)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Spells out the 30 bytes: magic at 0, length at 2, group, type, channel, value and span kind
    // at 5 to 9, ticks at 10 and 14, floats at 22 and 26. The ticks are written as given, so the
    // caller has to add the bias.
    out << quint8(0x45) << quint8(0x56) << quint16(30) << quint8(0xAA) << group << type << channel
        << value << span << storedBegin << storedEnd << quint32(0xDEADBEEF) << extreme << average;
    return bytes;
}

} // namespace

// Checks the two record structs against bytes written field by field. The field values differ from
// one another, so two swapped fields would show up as a wrong number.
void TestVOVEvents::recordLayouts()
{
    // Version 2 stores a tick plus this bias, so midnight is 0x80000000 and a time before midnight
    // lies below it: bias - 10,000 is one second before the day begins.
    const quint32 bias = 0x80000000u;
    const QByteArray two = version2Bytes(0x0B, 7, 8, 9, 1, bias + 100, bias + 200, 1.5f, 2.5f);
    // The struct is laid over the raw bytes, so its size must be the record's size; padding
    // between members would move the fields behind it.
    QCOMPARE(two.size(), int(sizeof(Vtl15SmimPQEv2Record)));
    const Vtl15SmimPQEv2Record& v2 =
        Vtl15SmimPQEv2Record::at(reinterpret_cast<const uchar*>(two.constData()));
    QVERIFY(v2.isValid());
    // Group 0x0B is 8 + 2 + 1. Bit 8 decides here, whatever other bits are set, and the tag of the
    // event id keeps the whole group byte.
    QVERIFY(v2.isClockCorrected());
    QCOMPARE(v2.beginShift().ticks(), qint64(100));
    QCOMPARE(v2.endShift().ticks(), qint64(200));
    const Vtl15CmstEventId id2 = Vtl15CeimVOVEvents::eventId(v2, 0);
    QCOMPARE(id2.tag(), quint8(0x0B));
    QCOMPARE(id2.measureType(), 7);
    QCOMPARE(id2.channel(), quint8(8));
    QCOMPARE(id2.selector(), quint8(9));
    // The bias is gone in the event id: bias + 100 comes out as tick 100, the form in which
    // version 1 stores its ticks.
    QCOMPARE(id2.beginField(), 100u);
    QCOMPARE(id2.endField(), 200u);
    // Span kind 1: the event began before the record.
    QCOMPARE(quint8(eventStatusOf(id2)), quint8(EventStatus_WholeEvent));
    QVERIFY(id2.isBeginOpen());
    QVERIFY(id2.isEndOpen());
    QCOMPARE(id2.firstValue(), 1.5f);
    QCOMPARE(id2.secondValue(), 2.5f);

    // An event with a begin tick and no end, to check the field order and the missing tick at
    // once: the status is Begin and the end field keeps kNone.
    const QByteArray one = vovRecord(5, 2, 7, 2, 100, kNone, 3.5f, 4.5f);
    QCOMPARE(one.size(), int(sizeof(Vtl15SmimPQEv1Record)));
    const Vtl15SmimPQEv1Record& v1 =
        Vtl15SmimPQEv1Record::at(reinterpret_cast<const uchar*>(one.constData()));
    QVERIFY(v1.isValid());
    QVERIFY(!v1.isClockCorrected());
    const Vtl15CmstEventId id1 = Vtl15CeimVOVEvents::eventId(v1, 0);
    QCOMPARE(id1.tag(), quint8(0));
    QCOMPARE(id1.measureType(), 5);
    QCOMPARE(id1.channel(), quint8(2));
    QCOMPARE(id1.selector(), quint8(7));
    QCOMPARE(id1.beginField(), 100u);
    QCOMPARE(id1.endField(), kNone);
    QCOMPARE(quint8(eventStatusOf(id1)), quint8(EventStatus_Begin));
    QCOMPARE(id1.firstValue(), 3.5f);
    QCOMPARE(id1.secondValue(), 4.5f);
}

// The rows lie on both sides of each limit. Version 2 accepts types up to 50, channels 0 to 3 and
// 8, and values up to 50, and it wants the begin not after the end. Version 1 stops at type 28,
// channel 3 and value 50.
void TestVOVEvents::recordChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    const quint32 bias = 0x80000000u;
    // Fills in what the checks of this table leave alone (group 0, span kind 2, both floats 0), so
    // a row shows just the fields it tests.
    const auto two = [&](quint8 type, quint8 channel, quint8 value, quint32 begin, quint32 end) {
        return version2Bytes(0, type, channel, value, 2, begin, end, 0, 0);
    };
    QTest::newRow("v2 sum channel") << two(50, 8, 50, bias, bias) << true;
    QTest::newRow("v2 channel 4") << two(0, 4, 1, bias, bias) << false;
    QTest::newRow("v2 type 51") << two(51, 0, 1, bias, bias) << false;
    // Types 37 and 38 are free of the value limit; type 36, just below them, still has it.
    QTest::newRow("v2 type 37, any value") << two(37, 0, 200, bias, bias) << true;
    QTest::newRow("v2 type 38, any value") << two(38, 0, 255, bias, bias) << true;
    QTest::newRow("v2 type 36, value 51") << two(36, 0, 51, bias, bias) << false;
    QTest::newRow("v2 end below begin") << two(0, 0, 1, bias + 2, bias + 1) << false;
    // With no begin there is nothing to compare the end with, so even a stored end of 0, far below
    // the bias, is accepted.
    QTest::newRow("v2 no begin, any end") << two(0, 0, 1, kNone, 0) << true;
    QTest::newRow("v2 begin, no end") << two(0, 0, 1, bias + 5, kNone) << true;
    QTest::newRow("v2 last phase channel") << two(0, 3, 1, bias, bias) << true;
    QTest::newRow("v2 channel 7") << two(0, 7, 1, bias, bias) << false;
    QTest::newRow("v2 channel 9") << two(0, 9, 1, bias, bias) << false;
    QTest::newRow("v2 type 50, value 51") << two(50, 0, 51, bias, bias) << false;
    // The length is little-endian and below 256, so changing its low byte, byte 2, changes 30 to
    // 26.
    QByteArray shortLength = two(0, 0, 1, bias, bias);
    shortLength[2] = char(26);
    QTest::newRow("v2 length 26") << shortLength << false;
    QByteArray badMagic = two(0, 0, 1, bias, bias);
    badMagic[1] = 'W';
    QTest::newRow("v2 magic") << badMagic << false;
    QTest::newRow("v1 limits") << vovRecord(28, 3, 50, 2, 1, 2) << true;
    QTest::newRow("v1 type 29") << vovRecord(29, 0, 1, 2, 1, 2) << false;
    QTest::newRow("v1 channel 4") << vovRecord(0, 4, 1, 2, 1, 2) << false;
    QTest::newRow("v1 value 51") << vovRecord(0, 0, 51, 2, 1, 2) << false;
    // Version 1 does not compare the two ticks.
    QTest::newRow("v1 end below begin") << vovRecord(0, 0, 1, 2, 2, 1) << true;
}

void TestVOVEvents::recordChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const uchar* at = reinterpret_cast<const uchar*>(bytes.constData());
    // The size tells the versions apart: 30 bytes for version 2, 26 for version 1.
    if (bytes.size() == Vtl15SmimPQEv2Record::kBytes)
        QCOMPARE(Vtl15SmimPQEv2Record::at(at).isValid(), valid);
    else
        QCOMPARE(Vtl15SmimPQEv1Record::at(at).isValid(), valid);
}

namespace {

// Oscillograms exist at every instant of a whole number of 2 ms.
class EverySecondOscillograms final : public Vtl15IestWaveformReader
{
public:
    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime t) override
    {
        // Two million nanoseconds are 20 ticks. An instant 100 ticks after a whole second has an
        // oscillogram, one 50 ticks after it has none, so both kinds of begin and end occur in the
        // archive.
        return t.nanoseconds() % 2000000ull == 0;
    }
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime, bool) override { return {}; }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_none; }

private:
    QVector<Vtl15CmgValueType> m_none;
};

// Day files of six days (the last past the recording's end) with what an analyzer's event files
// hold: whole events, events across midnight, events open over days, events of other measures,
// events out of order, records of state 3, clock-corrected events and garbage bytes between the
// records, some of them starting like a record.
QVector<QByteArray> mixedDays(int version)
{
    // The seed is fixed, and the C++ standard fixes the numbers this engine gives, so the days are
    // the same on every platform. The digests below depend on them: adding, removing or moving a
    // single roll changes all later bytes.
    std::mt19937 random(7);
    // Gives 0 to n - 1; n must not be 0. The plain remainder is used because the results of the
    // standard distributions may differ between library implementations.
    const auto roll = [&random](quint32 n) { return quint32(random() % n); };
    struct Key
    {
        quint8 type;
        quint8 channel;
        quint8 value;
        // Lives as long as keys, which is outside the day loop, so an event left open on one day
        // is still open on the next. The cursor and closed lists start afresh each day.
        bool open = false;
    };
    // Version 1 knows measure types up to 28 only.
    QVector<Key> keys = {
        {0, 1, 1}, {5, 0, 0}, {0, 2, 1}, {quint8(version == 2 ? 38 : 0), 1, 3}, {0, 3, 2}};
    QVector<QByteArray> days;
    // One day more than the recording has, to feed events that lie past its end.
    for (int d = 0; d <= EventArchiveFixture::kDays; ++d) {
        QByteArray day;
        QVector<quint32> cursor(keys.size(), 0);
        // A key whose event stays open past the day has no more records that day.
        QVector<bool> closed(keys.size(), false);
        for (int i = 0; i < 600; ++i) {
            const int k = int(roll(quint32(keys.size())));
            Key& key = keys[k];
            if (closed[k])
                continue;
            Vtl::SimRecordingRecords::Event event;
            event.measureType = key.type;
            event.channel = key.channel;
            event.value = key.value;
            event.extreme = float(roll(1000)) / 4.0f;
            event.average = float(roll(1000)) / 8.0f;
            // In version 1 the first test fails and no roll is made, so the two versions draw
            // different random sequences and their rows have different counts.
            event.group = version == 2 && roll(10) == 0 ? 8 : 0;
            quint32 begin = cursor[k] + roll(20000) * 50;
            // Keeps a begin 200 seconds away from midnight. The longest length is 10,000 ticks,
            // one second, so ordinary events stay inside their day.
            if (begin > kEventTicksPerDay - 2000000)
                begin = kEventTicksPerDay - 2000000;
            const quint32 length = roll(4) == 0 ? 10000 : roll(3000) + 1;
            const quint32 kind = roll(12);
            if (key.open) {
                // The open event goes on through the day or ends in it.
                const bool goesOn = kind < 4;
                event.beginTicks = Vtl15CmstEventId::kNoTime;
                event.endTicks = goesOn ? Vtl15CmstEventId::kNoTime : begin + length;
                // Span kind 0 for a day the event runs through and 2 for the day it ends in; both
                // ticks are missing in the first case, the begin in the second.
                event.spanKind = goesOn ? 0 : 2;
                key.open = goesOn;
                closed[k] = goesOn;
            } else if (kind == 6 && roll(15) == 0) {
                // Begins and stays open.
                event.beginTicks = begin;
                event.endTicks = Vtl15CmstEventId::kNoTime;
                event.spanKind = 1;
                key.open = true;
                closed[k] = true;
            } else if (kind == 7 && i > 550) {
                // Ends after midnight.
                event.beginTicks = kEventTicksPerDay - 1000 - roll(500);
                event.endTicks = kEventTicksPerDay + roll(2000);
                closed[k] = true;
            } else if (kind == 8) {
                // Out of order: before what the key covers already.
                event.beginTicks = cursor[k] / 2;
                event.endTicks = event.beginTicks + 10;
            } else if (kind == 9) {
                event.beginTicks = begin;
                event.endTicks = begin + length;
                event.spanKind = 3;
            } else {
                event.beginTicks = begin;
                event.endTicks = begin + length;
                event.spanKind = quint8(roll(3));
            }
            // The cursor moves forward only, so an out-of-order event cannot pull it back, and an
            // end that is missing or after midnight does not move it.
            if (event.endTicks != Vtl15CmstEventId::kNoTime && event.endTicks < kEventTicksPerDay)
                cursor[k] = std::max(cursor[k], event.endTicks);
            QByteArray record = version == 2 ? Vtl::SimRecordingRecords::vovV2(event)
                                             : Vtl::SimRecordingRecords::vovV1(event);
            // About one record in 40 gets one byte replaced. Depending on the place, the record
            // becomes invalid or stays valid with another value.
            if (roll(40) == 0)
                record[int(roll(quint32(record.size())))] = char(roll(256));
            if (roll(5) == 0) {
                for (quint32 g = roll(40); g > 0; --g)
                    day.append(roll(8) == 0 ? 'E' : roll(8) == 0 ? 'V' : char(roll(256)));
            }
            // A record cut short before the whole one: its start looks right but its fields run
            // into the next record.
            if (roll(50) == 0)
                day.append(record.left(int(roll(quint32(record.size())))));
            day += record;
        }
        days.append(day);
    }
    return days;
}

// Day files whose begins and ends both come in time order, as an analyzer mostly writes them:
// events of three measures taking turns, one a day across midnight, one open from day 1 to day 2
// and events of no measure of the recording between them.
QVector<QByteArray> orderedDays(int version)
{
    QVector<QByteArray> days;
    for (int d = 0; d < EventArchiveFixture::kDays; ++d) {
        QByteArray day;
        for (int i = 0; i < 400; ++i) {
            Vtl::SimRecordingRecords::Event event;
            // Four records take turns: channel 1, the frequency, channel 3 and channel 2. Channel
            // 3 is no measure of the recording, so 100 records a day are refused, 500 in five
            // days, as the expected counts say.
            const int k = i % 4;
            event.measureType = quint8(k == 1 ? 5 : 0);
            event.channel = quint8(k == 1 ? 0 : k == 0 ? 1 : 3 - k % 2);
            event.value = quint8(k == 1 ? 0 : 1);
            event.extreme = float(i) / 4.0f;
            event.average = float(d) / 8.0f;
            // Begins lie 200 seconds apart, the last at tick 798,100,000, and lengths are 1000 to
            // 1600 ticks, so these events do not overlap.
            event.beginTicks = 100000 + quint32(i) * 2000000;
            event.endTicks = event.beginTicks + 1000 + quint32(i % 7) * 100;
            if (i == 398 && d % 2 == 0) {
                event.beginTicks = kEventTicksPerDay - 500;
                event.endTicks = kEventTicksPerDay + 300;
            }
            day += version == 2 ? Vtl::SimRecordingRecords::vovV2(event)
                                : Vtl::SimRecordingRecords::vovV1(event);
            if (i == 200 && (d == 1 || d == 2)) {
                // Voltage dip on L1 of value 3: opens on day 1 and ends early on day 2.
                Vtl::SimRecordingRecords::Event open;
                open.channel = 1;
                open.value = 3;
                open.spanKind = d == 1 ? 1 : 2;
                if (d == 1)
                    open.beginTicks = event.endTicks + 10;
                else
                    open.endTicks = 5000;
                const QByteArray record = version == 2 ? Vtl::SimRecordingRecords::vovV2(open)
                                                       : Vtl::SimRecordingRecords::vovV1(open);
                // The begin goes behind the record it follows in time. The end at tick 5000 of day
                // 2 is earlier than that day's first begin at 100,000, so it has to go to the
                // front to keep the order.
                if (d == 1)
                    day += record;
                else
                    day.prepend(record);
            }
        }
        days.append(day);
    }
    return days;
}

// Day files of many events, as a busy recording writes them: 40,000 a day, most of a measure of
// the day's own and a quarter of the measure of the day after the next, a few of no measure of
// the recording, each day's in time order with garbage bytes between some records and one event
// across midnight; enough keys for index nodes, leaf windows and segments beyond one of each.
QVector<QByteArray> largeDays(int version)
{
    // A seed of its own, fixed for the same reason as in mixedDays: the digests depend on each
    // number drawn.
    std::mt19937 random(11);
    QVector<QByteArray> days;
    for (int d = 0; d < EventArchiveFixture::kDays; ++d) {
        QByteArray day;
        for (int i = 0; i < 40000; ++i) {
            Vtl::SimRecordingRecords::Event event;
            // The measures of the recording, and one of none.
            static const quint8 kKeys[6][3] = {{0, 1, 1},  {5, 0, 0}, {0, 2, 1},
                                               {0, 1, 11}, {0, 1, 3}, {0, 3, 1}};
            // Index 5 is the key of no measure. It is taken for 413 of the 40,000 records of a
            // day, 2065 in five days, which is nearly all of the 2071 refusals expected.
            const int k = i % 97 == 3 ? 5 : i % 4 == 0 ? (d + 2) % 5 : d;
            event.measureType = kKeys[k][0];
            event.channel = kKeys[k][1];
            event.value = kKeys[k][2];
            event.extreme = float(random() % 1000) / 4.0f;
            event.average = float(random() % 1000) / 8.0f;
            // The random part is at most 39 * 5 = 195 ticks and an event lasts at most 1600, far
            // less than the step of 21,000, so the begins rise and the events stay apart.
            event.beginTicks = quint32(i) * 21000 + quint32(random() % 40) * 5;
            event.endTicks = event.beginTicks + 1000 + quint32(random() % 7) * 100;
            if (i == 39998) {
                event.beginTicks = kEventTicksPerDay - 500;
                event.endTicks = kEventTicksPerDay + 300;
            }
            if (random() % 5 == 0) {
                for (int g = int(random() % 12); g > 0; --g)
                    day.append(char(random() % 256));
            }
            day += version == 2 ? Vtl::SimRecordingRecords::vovV2(event)
                                : Vtl::SimRecordingRecords::vovV1(event);
        }
        days.append(day);
    }
    return days;
}

} // namespace

void TestVOVEvents::archiveOfAMixedRecording_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("fromFiles");
    // 0: mixedDays, 1: orderedDays, 2: largeDays, 3: largeDays fed last day first.
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("refused");
    // The sum of the reported codes, not their number. In the rows in order a refused record adds
    // 52 in version 1 and 60 in version 2: 500 * 52 = 26,000 and 500 * 60 = 30,000.
    QTest::addColumn<int>("reports");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QByteArray>("fileDigest");
    QTest::newRow("version 1") << 1 << false << 0 << 441 << 763 << 53098
                               << QByteArray("5ff7b1f0eb60ea8f77d050b352cd9fe49bd6ba72")
                               << QByteArray("d9fbb3fb1fb48f131c5f67ad8c006e9b95e59a5f");
    QTest::newRow("version 2") << 2 << false << 0 << 1060 << 333 << 36320
                               << QByteArray("e0c6eca1731ea144955d264452ae950b6a85ed6f")
                               << QByteArray("30ec47e70f5d985ae90feac044ed11358add9183");
    // Same digests as the row fed from memory: where the bytes come from must not show in the
    // archive.
    QTest::newRow("version 1, day files") << 1 << true << 0 << 441 << 763 << 53066
                                          << QByteArray("5ff7b1f0eb60ea8f77d050b352cd9fe49bd6ba72")
                                          << QByteArray("d9fbb3fb1fb48f131c5f67ad8c006e9b95e59a5f");
    QTest::newRow("version 2, day files") << 2 << true << 0 << 1060 << 333 << 36320
                                          << QByteArray("e0c6eca1731ea144955d264452ae950b6a85ed6f")
                                          << QByteArray("30ec47e70f5d985ae90feac044ed11358add9183");
    QTest::newRow("version 1, in order") << 1 << false << 1 << 1502 << 500 << 26000
                                         << QByteArray("a1a19890acd724f5cf2763a58f883f635489eeb1")
                                         << QByteArray("145d8bb0a6910e620341b1abbb5ad4f3623cb2af");
    // The digests equal those of version 1. The same events give the same archive, whichever
    // record layout brought them.
    QTest::newRow("version 2, in order") << 2 << false << 1 << 1502 << 500 << 30000
                                         << QByteArray("a1a19890acd724f5cf2763a58f883f635489eeb1")
                                         << QByteArray("145d8bb0a6910e620341b1abbb5ad4f3623cb2af");
    QTest::newRow("version 2, in order, day files")
        << 2 << true << 1 << 1502 << 500 << 30000
        << QByteArray("a1a19890acd724f5cf2763a58f883f635489eeb1")
        << QByteArray("145d8bb0a6910e620341b1abbb5ad4f3623cb2af");
    QTest::newRow("version 2, many events")
        << 2 << false << 2 << 197929 << 2071 << 565828
        << QByteArray("4b2361e54cee567ae3bc03a753c7126c59e25235")
        << QByteArray("e07f96481e40c339abde50e82b9915146e295ad6");
    QTest::newRow("version 2, many events, day files")
        << 2 << true << 2 << 197929 << 2071 << 565828
        << QByteArray("4b2361e54cee567ae3bc03a753c7126c59e25235")
        << QByteArray("e07f96481e40c339abde50e82b9915146e295ad6");
    // Stored and refused again make 200,000, but far more is refused, because the days come out of
    // order. The code sum grows by the refusals alone: (91,140 - 2071) * 60 = 5,344,140, which is
    // 5,909,968 - 565,828.
    QTest::newRow("version 2, many events, last day first")
        << 2 << false << 3 << 108860 << 91140 << 5909968
        << QByteArray("e9d7fa7d99dd30fa31e504024f4a2902484b599f")
        << QByteArray("d2ba8061512ab75c8076bbebb35e78cc68d6db5b");
    QTest::newRow("version 1, many events, last day first")
        << 1 << false << 3 << 108860 << 91140 << 5180848
        << QByteArray("e9d7fa7d99dd30fa31e504024f4a2902484b599f")
        << QByteArray("d2ba8061512ab75c8076bbebb35e78cc68d6db5b");
}

void TestVOVEvents::archiveOfAMixedRecording()
{
    // Every entry the import and its time indexes leave in the archive, byte for byte, as the
    // import has always written them for this input, from memory and from the day files of a
    // recording folder.
    QFETCH(int, version);
    QFETCH(bool, fromFiles);
    QFETCH(int, days);
    QFETCH(int, stored);
    QFETCH(int, refused);
    QFETCH(int, reports);
    QFETCH(QByteArray, digest);
    QFETCH(QByteArray, fileDigest);
    const QVector<QByteArray> files = days == 0 ? mixedDays(version)
        : days == 1                             ? orderedDays(version)
                                                : largeDays(version);
    // The time indexes written from the times kept at the count, their entries built in memory
    // or, larger than 200 bytes, through the archive's buffers, and by a second pass when they
    // are too many to keep.
    const QVector<QPair<quint64, quint64>> limits = {
        {Vtl15CeimEventTimeWriter::kMostKeptKeys,
         Vtl15CeimEventTimeWriter::kMostBufferedEntryBytes},
        {Vtl15CeimEventTimeWriter::kMostKeptKeys, 200},
        {1000, Vtl15CeimEventTimeWriter::kMostBufferedEntryBytes}};
    // The expected values are the same in each round: the limits change how the indexes are built
    // and may not change a byte of the result.
    for (const auto& limit : limits) {
        const quint64 mostKept = limit.first;
        // A new archive per round, since the round ends by closing it and reading the file.
        EventArchiveFixture fixture;
        Vtl15CeimRawDataFeeder memoryFeeder;
        QTemporaryDir input;
        const QString format = QStringLiteral("'POINT1/'yyyyMMdd'/'yyyyMMdd'.VOV'");
        for (int d = 0; d < files.size(); ++d) {
            // For days == 3 the memory feeder gets day 4 first and day 0 last. The files on disk
            // are named by their own day, so this order exists for the memory feeder alone.
            const int fed = days == 3 ? files.size() - 1 - d : d;
            memoryFeeder.addDay(EventArchiveFixture::day(fed), files.at(fed));
            const QString name =
                input.filePath(EventArchiveFixture::day(d).toQDateTime().date().toString(format));
            QVERIFY(QDir().mkpath(QFileInfo(name).path()));
            QFile file(name);
            // The file object goes out of scope at the end of each turn, which flushes and closes
            // the file before the feeder below reads it.
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(files.at(d)), qint64(files.at(d).size()));
        }
        const Vtl15CeimRawArchive raw(input.path());
        Vtl15CeimJoinRawDataFeeder fileFeeder(
            &raw, Vtl15CmtDateTimeRange(EventArchiveFixture::day(0), EventArchiveFixture::day(5)),
            format, nullptr);
        // The cast gives both branches the common base type; without it the conditional has two
        // unrelated feeder classes and does not compile.
        Vtl15IeimRawDataFeeder& feeder =
            fromFiles ? static_cast<Vtl15IeimRawDataFeeder&>(fileFeeder) : memoryFeeder;
        EverySecondOscillograms oscillograms;
        Vtl15CeimVOVEvents::Settings s;
        // Events of channel 3 are of no measure of the recording.
        s.measures = {Vtl15CmgValueMacroType(0, 1, 1), Vtl15CmgValueMacroType(5, 0, 0),
                      Vtl15CmgValueMacroType(0, 2, 1), Vtl15CmgValueMacroType(0, 1, 11),
                      Vtl15CmgValueMacroType(0, 1, 3)};
        // Covers the first ten hours of day 2. Clock-corrected events in it are dropped, and among
        // these inputs mixedDays of version 2 is the one that sets their group.
        s.timeShifts.add(Vtl15CmtDateTimeRange(EventArchiveFixture::at(2, 0),
                                               EventArchiveFixture::at(2, 360000000)));
        Vtl15CeimEventTimeWriter times(*fixture.archive, EventArchiveFixture::day(0), mostKept,
                                       limit.second);
        int reported = 0;
        Vtl15CeimVOVEvents import(
            *fixture.archive, feeder, oscillograms, EventArchiveFixture::recording(), s,
            [&reported](const QString&, int code, int) { reported += code; }, &times);
        QCOMPARE(version == 2 ? import.import <Vtl15SmimPQEv2Record>()
                              : import.import <Vtl15SmimPQEv1Record>(),
                 Status_Ok);
        // Has to come before the entries are hashed, since the indexes are complete only after
        // finish.
        QCOMPARE(times.finish(), Status_Ok);
        QCOMPARE(import.storedCount(), stored);
        QCOMPARE(import.refusedCount(), refused);
        QCOMPARE(reported, reports);

        QStringList names = fixture.archive->entryNames();
        // Sorted so that the digest depends on names and contents and not on the order in which
        // the entries were written; the digest of the file covers that order.
        names.sort();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& name : names) {
            const QByteArray bytes = fixture.archive->readEntry(name);
            // Name and size go in front of the contents, so bytes that move from one entry to its
            // neighbour change the digest.
            hash.addData(name.toUtf8() + ':' + QByteArray::number(bytes.size()) + '\n');
            hash.addData(bytes);
        }
        // Begins and ends with a waveform are among the indexes.
        QVERIFY(names.contains(QStringLiteral("G/B1/be_63")));
        QVERIFY(names.contains(QStringLiteral("G/B1/ee_63")));
        QCOMPARE(hash.result().toHex(), digest);

        // The archive file as a whole: the entries' order and places and the index at its end.
        const QString path = fixture.archive->fileName();
        // The file is complete on disk only after close, so the path is taken first and the file
        // is read afterwards.
        QCOMPARE(fixture.archive->close(), Status_Ok);
        QFile archiveFile(path);
        QVERIFY(archiveFile.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(archiveFile.readAll(), QCryptographicHash::Sha1).toHex(),
                 fileDigest);
    }
}

VTL_TEST_MAIN_CORE(TestVOVEvents)
#include "tst_vtl15ceimvovevents.moc"
