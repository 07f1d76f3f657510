// The temporary note file of the event-file import: notes written in any order come back sorted
// by tick key, notes of equal keys in the order written, with their value types and flags.

#include "EventNoteFile.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestEventNoteFile : public QObject
{
    Q_OBJECT

private slots:
    void sortedByTickKey();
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

VTL_TEST_MAIN_CORE(TestEventNoteFile)
#include "tst_eventnotefile.moc"
