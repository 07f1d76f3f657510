// The temporary note file of the event-file import: notes written in any order come back sorted
// by tick key, notes of equal keys in the order written, with their value types and flags; the
// walk gives them so as well, again and again, for notes in order, in a few runs of ascending
// keys and in more runs than are merged as written, held in memory or gone to the file, also when
// a note is too large for the memory form.

#include "EventNoteFile.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestEventNoteFile : public QObject
{
    Q_OBJECT

private slots:
    void sortedByTickKey();
    void walkInTickOrder_data();
    void walkInTickOrder();
    void noteBeyondTheWord_data();
    void noteBeyondTheWord();
};

void TestEventNoteFile::sortedByTickKey()
{
    EventNoteFile file;
    QVERIFY(file.open());
    const QVector<EventWaveformNote> written{
        {864000000ull * 3 + 5, Vtl15CmgValueType(0, 1, 1, 0), true},
        {17, Vtl15CmgValueType(5, 0, 0, 0), false},
        {864000000ull + 2, Vtl15CmgValueType(0, 2, 1, 0), true},
        {17, Vtl15CmgValueType(0, 3, 9, 0), true}};
    for (const EventWaveformNote& note : written)
        QVERIFY(file.append(note));
    QCOMPARE(file.count(), quint64(4));
    QVector<EventWaveformNote> notes;
    QCOMPARE(file.readSorted(notes), Status_Ok);
    QCOMPARE(notes.size(), 4);
    const QVector<int> order{1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const EventWaveformNote& expected = written[order[i]];
        QCOMPARE(notes[i].tickKey, expected.tickKey);
        QCOMPARE(notes[i].valueType, expected.valueType);
        QCOMPARE(notes[i].hasWaveform, expected.hasWaveform);
    }
}

void TestEventNoteFile::walkInTickOrder_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("notesPerRun");
    QTest::addColumn<bool>("equalKeys");
    QTest::addColumn<int>("memoryNotes");
    QTest::addColumn<quint64>("fileBytes");
    const quint64 note = EventNoteFile::kNoteBytes;
    QTest::newRow("in order") << 1 << 5000 << true << 1000000 << quint64(0);
    QTest::newRow("days out of order") << 40 << 300 << true << 1000000 << quint64(0);
    QTest::newRow("more runs than merged") << 300 << 20 << false << 1000000 << quint64(0);
    QTest::newRow("in order, to the file") << 1 << 5000 << true << 700 << 5000 * note;
    QTest::newRow("days out of order, to the file") << 40 << 300 << true << 700 << 12000 * note;
    // Sorted on disk: of equal keys only the order across windows is kept, so none are equal.
    QTest::newRow("more runs than merged, to the file") << 300 << 20 << false << 700 << 6000 * note;
}

void TestEventNoteFile::walkInTickOrder()
{
    QFETCH(int, runs);
    QFETCH(int, notesPerRun);
    QFETCH(bool, equalKeys);
    QFETCH(int, memoryNotes);
    QFETCH(quint64, fileBytes);
    // Run r holds the notes of day (r * 7) % runs, ascending; with equal keys every second note
    // shares its key with the one before, told apart by the value type's value.
    QVector<EventWaveformNote> written;
    for (int r = 0; r < runs; ++r) {
        const quint64 day = quint64(r * 7 % runs);
        for (int i = 0; i < notesPerRun; ++i) {
            const quint64 tick = equalKeys ? quint64(i / 2) * 10 : quint64(i) * 10;
            written.append({day * 864000000ull + tick, Vtl15CmgValueType(0, 1, i, 0), i % 3 == 0});
        }
    }
    EventNoteFile file(std::size_t(memoryNotes) * EventNoteFile::kNoteBytes);
    QVERIFY(file.open());
    for (const EventWaveformNote& note : written)
        QVERIFY(file.append(note));
    QCOMPARE(file.fileBytes() > 0, fileBytes > 0);
    QVector<EventWaveformNote> expected = written;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const EventWaveformNote& a, const EventWaveformNote& b) {
                         return a.tickKey < b.tickKey;
                     });
    for (int walk = 0; walk < 2; ++walk) {
        int at = 0;
        bool same = true;
        const Status walked = file.walkSorted([&](const EventWaveformNote& note) {
            const EventWaveformNote& want = expected.at(at++);
            same = same && note.tickKey == want.tickKey && note.valueType == want.valueType
                && note.hasWaveform == want.hasWaveform;
            return Status_Ok;
        });
        QCOMPARE(walked, Status_Ok);
        QCOMPARE(at, expected.size());
        QVERIFY(same);
    }
    QCOMPARE(file.fileBytes(), fileBytes);
}

void TestEventNoteFile::noteBeyondTheWord_data()
{
    QTest::addColumn<int>("memoryNotes");
    QTest::newRow("from memory") << 1000;
    QTest::newRow("from a file of words") << 1;
}

void TestEventNoteFile::noteBeyondTheWord()
{
    // A tick key too large for a note's word turns the notes, in memory or in the file already,
    // into a file of 18-byte notes, value types and flags kept, and the walk still gives them in
    // tick order.
    QFETCH(int, memoryNotes);
    EventNoteFile file(std::size_t(memoryNotes) * EventNoteFile::kNoteBytes);
    QVERIFY(file.open());
    const QVector<EventWaveformNote> written{
        {40, Vtl15CmgValueType(0, 1, 1, 0), true},
        {30, Vtl15CmgValueType(5, 0, 0, 0), false},
        {EventNoteFile::kMostWordKey + 1, Vtl15CmgValueType(0, 2, 1, 0), true},
        {50, Vtl15CmgValueType(0, 1, 1, 0), false}};
    QVERIFY(file.append(written[0]));
    QVERIFY(file.append(written[1]));
    QCOMPARE(file.fileBytes(), quint64(memoryNotes == 1 ? 2 * EventNoteFile::kNoteBytes : 0));
    QVERIFY(file.append(written[2]));
    QVERIFY(file.append(written[3]));
    QCOMPARE(file.fileBytes(), quint64(4 * EventNoteFile::kWideNoteBytes));
    const QVector<int> order{1, 0, 3, 2};
    for (int walk = 0; walk < 2; ++walk) {
        QVector<EventWaveformNote> walked;
        QCOMPARE(file.walkSorted([&walked](const EventWaveformNote& note) {
            walked.append(note);
            return Status_Ok;
        }),
                 Status_Ok);
        QCOMPARE(walked.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(walked[i].tickKey, written[order[i]].tickKey);
            QCOMPARE(walked[i].valueType, written[order[i]].valueType);
            QCOMPARE(walked[i].hasWaveform, written[order[i]].hasWaveform);
        }
    }
}

VTL_TEST_MAIN_CORE(TestEventNoteFile)
#include "tst_eventnotefile.moc"
