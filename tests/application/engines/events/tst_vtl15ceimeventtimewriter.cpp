// ctest-links: vtl_simrecordings
// The event time indexes: the event-file import hands its notes to the time writer, which gives
// each macro type its begin times and the begin times with and without a waveform; equal times
// give one key; an append of a macro type the count did not see fails with a warning; a restarted
// count forgets the times counted before.

#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "EventArchiveFixture.h"
#include "SimRecordingWriter.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CestEmptyOscillogramsReader.h"

#include "VtlTest.h"

#include <QtCore/QDateTime>

#include <algorithm>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// Nanoseconds in one tick. A tick is 0.1 ms, so a second has 10,000 of them and 01:00 is tick 3600
// * 10,000 = 36,000,000 of its day. The index keys are whole ticks.
constexpr quint64 kTickNs = 100000;

// Reads the keys of one index back from the archive; naming turns a level into the entry name of
// that level. A failed attach also gives an empty list, so a comparison with no keys cannot tell
// an index that is absent from one that is empty.
QVector<quint64> keysOf(const Vtl15IeaArchiver& archive, const std::function<QString(int)>& naming)
{
    CebGrainReader reader(archive, naming);
    if (reader.attach() != Status_Ok)
        return {};
    const QVector<quint64> keys = reader.keys(0, ~quint64(0) - 1, 0, 63);
    reader.detach();
    return keys;
}

// The key is absolute: the day's own nanoseconds are part of it, so the same tick on two days
// gives two keys.
quint64 keyAt(int day, quint32 tick)
{
    return EventArchiveFixture::at(day, tick).nanoseconds() / kTickNs;
}

// Milliseconds since the Unix epoch, the scale QDateTime::fromMSecsSinceEpoch reads when the test
// derives the UTC date of the day.
qint64 dayMs(int d)
{
    return qint64(EventArchiveFixture::day(d).nanoseconds() / 1000000);
}

} // namespace

class TestEventTimeWriter : public QObject
{
    Q_OBJECT

private slots:
    void indexesOfAnImportedDay();
    void keysAndMacroTypes();
    void flagsChooseTheIndexes_data();
    void flagsChooseTheIndexes();
};

void TestEventTimeWriter::indexesOfAnImportedDay()
{
    // A dip of L1 at 01:00 and a swell of L2 at 02:00:00.020 on day 1, from the recording writer.
    Vtl::SimRecordingSignal signal;
    signal.addDisturbance({Vtl::SimDisturbance::Dip, 0, dayMs(1) + 3600000, 100, 115.0});
    // The 20 ms past two o'clock make 200 ticks, so the begin is expected at tick 72,000,000 + 200
    // = 72,000,200.
    signal.addDisturbance({Vtl::SimDisturbance::Swell, 1, dayMs(1) + 7200000 + 20, 60, 264.5});
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = dayMs(0);
    plan.endMs = dayMs(EventArchiveFixture::kDays);
    const QDate day = QDateTime::fromMSecsSinceEpoch(dayMs(1), Qt::UTC).date();

    EventArchiveFixture fixture;
    Vtl15CeimRawDataFeeder feeder;
    feeder.addDay(EventArchiveFixture::day(1), Vtl::SimRecordingWriter::vov(signal, plan, day));
    // With no oscillogram to be found, both begins count as without a waveform: their keys belong
    // in the Ne index, and the Be and Ee indexes stay empty.
    Vtl15CestEmptyOscillogramsReader oscillograms;
    Vtl15CeimVOVEvents::Settings settings;
    settings.measures = {Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(0, 1, 2)};
    Vtl15CeimEventTimeWriter times(*fixture.archive, EventArchiveFixture::day(0));
    Vtl15CeimVOVEvents import(
        *fixture.archive, feeder, oscillograms, EventArchiveFixture::recording(), settings,
        [](const QString&, int, int) {}, &times);
    QCOMPARE(import.import <Vtl15SmimPQEv2Record>(), Status_Ok);
    QCOMPARE(times.finish(), Status_Ok);

    const quint64 dip = keyAt(1, 36000000);
    const quint64 swell = keyAt(1, 72000200);
    // One index per macro type, each with its one event.
    QStringList types;
    // The prefix has five characters and the next eight tell the macro types apart. A type can own
    // several entries, one per level, so the duplicates are removed before the types are counted.
    for (const QString& name : fixture.archive->entryNames()) {
        if (name.startsWith(QLatin1String("E/B1/")))
            types << name.mid(5, 8);
    }
    types.removeDuplicates();
    QCOMPARE(types.size(), 2);
    QVector<quint64> typeKeys;
    for (const QString& type : types) {
        const QVector<quint64> keys = keysOf(*fixture.archive, [&](int level) {
            return QStringLiteral("E/B1/%1_%2").arg(type).arg(level);
        });
        QCOMPARE(keys.size(), 1);
        typeKeys += keys;
    }
    // The order of the types' names says nothing about the order of their events, hence the sort
    // before the comparison with dip and swell.
    std::sort(typeKeys.begin(), typeKeys.end());
    QCOMPARE(typeKeys, (QVector<quint64>{dip, swell}));
    QCOMPARE(keysOf(*fixture.archive, eventGrainNeEntryName), (QVector<quint64>{dip, swell}));
    QCOMPARE(keysOf(*fixture.archive, eventGrainBeEntryName), QVector<quint64>());
    QCOMPARE(keysOf(*fixture.archive, eventGrainEeEntryName), QVector<quint64>());
}

// Drives the writer by hand through its two phases: count, finishCount, then an append of the same
// notes, and finish. The keys are read after finish.
void TestEventTimeWriter::keysAndMacroTypes()
{
    EventArchiveFixture fixture;
    const Vtl15CmtDateTime first = EventArchiveFixture::day(0);
    Vtl15CeimEventTimeWriter times(*fixture.archive, first);
    const Vtl15CmgValueType frequency(5, 0, 0);
    const Vtl15CmtDateTime a = EventArchiveFixture::at(0, 1000);
    const Vtl15CmtDateTime b = EventArchiveFixture::at(2, 5000);
    // A restart forgets what was counted before: a type, a later time, a waveform's end.
    QCOMPARE(times.count(Vtl15CmgValueType(0, 0, 1), EventArchiveFixture::at(3, 0), true),
             Status_Ok);
    QCOMPARE(times.countEnd(EventArchiveFixture::at(3, 10), true), Status_Ok);
    QCOMPARE(times.restartCount(), Status_Ok);
    // Time a comes twice and without a waveform, b once and with one. Three begins are counted,
    // yet two keys are expected for the type.
    for (const Vtl15CmtDateTime t : {a, a, b})
        QCOMPARE(times.count(frequency, t, t == b), Status_Ok);
    QCOMPARE(times.countEnd(b, true), Status_Ok);
    QCOMPARE(times.finishCount(), Status_Ok);
    // finishCount ends the counting phase for good: a second one and a later restart are both
    // refused.
    QCOMPARE(times.finishCount(), Status_OperationInvalid);
    QCOMPARE(times.restartCount(), Status_OperationInvalid);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unknown macro type!"));
    // This type was counted before the restart, so its refusal also shows that the restart dropped
    // it. The writer stays usable: the appends that follow succeed.
    QCOMPARE(times.append(Vtl15CmgValueType(0, 0, 1), a, false), Status_OperationError);
    for (const Vtl15CmtDateTime t : {a, a, b})
        QCOMPARE(times.append(frequency, t, t == b), Status_Ok);
    QCOMPARE(times.appendEnd(b, true), Status_Ok);
    QCOMPARE(times.finish(), Status_Ok);

    const Vtl15CmgValueMacroType type(frequency);
    QCOMPARE(
        keysOf(*fixture.archive, [&](int level) { return eventTypeGrainEntryName(type, level); }),
        (QVector<quint64>{a.nanoseconds() / kTickNs, b.nanoseconds() / kTickNs}));
    QCOMPARE(keysOf(*fixture.archive, eventGrainNeEntryName),
             QVector<quint64>{a.nanoseconds() / kTickNs});
    QCOMPARE(keysOf(*fixture.archive, eventGrainBeEntryName),
             QVector<quint64>{b.nanoseconds() / kTickNs});
    QCOMPARE(keysOf(*fixture.archive, eventGrainEeEntryName),
             QVector<quint64>{b.nanoseconds() / kTickNs});
}

// In each row, clear and set are the numbers of begins without and with a waveform, and ends is
// the number of ends with one.
void TestEventTimeWriter::flagsChooseTheIndexes_data()
{
    QTest::addColumn<QVector<bool>>("beginFlags");
    QTest::addColumn<QVector<bool>>("endFlags");
    QTest::addColumn<int>("clear");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("ends");
    QTest::newRow("nothing counted") << QVector<bool>() << QVector<bool>() << 0 << 0 << 0;
    QTest::newRow("every flag clear")
        << QVector<bool>{false, false} << QVector<bool>{false, false} << 2 << 0 << 0;
    QTest::newRow("every flag set")
        << QVector<bool>{true, true} << QVector<bool>{true, true} << 0 << 2 << 2;
}

void TestEventTimeWriter::flagsChooseTheIndexes()
{
    QFETCH(QVector<bool>, beginFlags);
    QFETCH(QVector<bool>, endFlags);
    QFETCH(int, clear);
    QFETCH(int, set);
    QFETCH(int, ends);
    EventArchiveFixture fixture;
    Vtl15CeimEventTimeWriter times(*fixture.archive, EventArchiveFixture::day(0));
    const Vtl15CmgValueType voltage(0, 0, 1);
    // Begins fall on ticks 1000 and 2000, ends on 1500 and 2500. No two times are equal, so none
    // merge and the number of keys equals the number of flags.
    const auto begin = [](int i) { return EventArchiveFixture::at(0, quint32(1000 * (i + 1))); };
    const auto end = [](int i) {
        return EventArchiveFixture::at(0, quint32(1000 * (i + 1) + 500));
    };
    for (int i = 0; i < beginFlags.size(); ++i) {
        QCOMPARE(times.count(voltage, begin(i), beginFlags.at(i)), Status_Ok);
        QCOMPARE(times.countEnd(end(i), endFlags.at(i)), Status_Ok);
    }
    QCOMPARE(times.finishCount(), Status_Ok);
    for (int i = 0; i < beginFlags.size(); ++i) {
        QCOMPARE(times.append(voltage, begin(i), beginFlags.at(i)), Status_Ok);
        QCOMPARE(times.appendEnd(end(i), endFlags.at(i)), Status_Ok);
    }
    QCOMPARE(times.finish(), Status_Ok);
    const Vtl15CmgValueMacroType type(voltage);
    // The index of the macro type takes a begin whatever its flag; the flag decides between the Ne
    // and the Be index below.
    QCOMPARE(
        keysOf(*fixture.archive, [&](int level) { return eventTypeGrainEntryName(type, level); })
            .size(),
        beginFlags.size());
    QCOMPARE(keysOf(*fixture.archive, eventGrainNeEntryName).size(), clear);
    QCOMPARE(keysOf(*fixture.archive, eventGrainBeEntryName).size(), set);
    QCOMPARE(keysOf(*fixture.archive, eventGrainEeEntryName).size(), ends);
}

QTEST_GUILESS_MAIN(TestEventTimeWriter)
#include "tst_vtl15ceimeventtimewriter.moc"
