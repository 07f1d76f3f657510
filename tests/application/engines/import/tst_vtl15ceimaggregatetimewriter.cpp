// Time indexes of imported aggregated rows: the two passes over synthetic 10-minute and 200 ms
// rows create the begin, end, end-level and oscillogram entries with the sizes their key tallies
// give, which the index and grain readers read back; the begin test, repeated ends, the calling
// order and the refusal of a second map; the shortest step between the begins of ranges.

#include "ArchiveEntryNames.h"
#include "BirchKeys.h"
#include "CebBirchReader.h"
#include "CebGrainReader.h"
#include "CebGrainStatistics.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAggregateTimeWriter.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <vector>

using namespace Vtl15;

namespace {

const quint64 kTenMinutesNs = 600000000000ull;
const quint64 kFirstBeginNs = 1704067200000000000ull; // 2024-01-01 00:00 UTC

// Rows follow each other without a gap: the end of row i is the begin of row i + 1. With the
// default span, row(1) begins ten minutes after kFirstBeginNs.
Vtl15CmtDateTimeRange row(int index, quint64 spanNs = kTenMinutesNs)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kFirstBeginNs + quint64(index) * spanNs),
                                 Vtl15CmtDateTime(kFirstBeginNs + quint64(index + 1) * spanNs));
}

// Index keys count 100 us units, and the integer division drops the rest. Ten minutes are
// 6,000,000 keys.
quint64 key(Vtl15CmtDateTime t)
{
    return t.nanoseconds() / 100000;
}

// Size of an index entry of keys whose upper halves form runs.
qint64 entrySize(quint64 keys, quint64 runs)
{
    // Counts 4-byte words: one for each key, three for each run of keys with the same upper 32
    // bits, and one more for the entry. Three keys in one run take 4 * (3 + 3 + 1) = 28 bytes.
    return qint64(4 * (keys + 3 * runs + 1));
}

} // namespace

// Each test drives the writer through the same cycle for an averaging time: count every row,
// finishCount, append the same rows in the same order, finishAppend. The entries in the archive
// are then the evidence.
class TstVtl15CeimAggregateTimeWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoPassesWriteReadableIndexes();
    void beginTimesNeedEn50160Or200ms();
    void equalEndsEnterTheLevelsOnce();
    void entriesOfOneRow_data();
    void entriesOfOneRow();
    void callingOrder();
    void moreRowsThanCountedAreRefused();
    void refusedEntryFailsTheMap();
    void countedRowsMustAllBeAppended();
    void endKeysDropTheRestOf100us_data();
    void endKeysDropTheRestOf100us();
    void smallestStepBetweenBegins_data();
    void smallestStepBetweenBegins();

private:
    QStringList entriesWith(const QString& prefix) const;

    // Declared before m_archive, so on destruction the archive goes first and its directory after
    // it.
    QTemporaryDir m_dir;
    // Gives each archive a file name of its own within the shared directory.
    int m_archives = 0;
    std::unique_ptr<Vtl15CeaArchiverTRVAR20> m_archive;
};

void TstVtl15CeimAggregateTimeWriter::init()
{
    // Qt Test calls init before each test function and each data row, so no test sees entries left
    // by another. That is what allows tests to compare the complete list of entries.
    m_archive = std::make_unique<Vtl15CeaArchiverTRVAR20>();
    QCOMPARE(m_archive->create(m_dir.filePath(QString("t%1.trvar20").arg(++m_archives)), 1),
             Status_Ok);
}

QStringList TstVtl15CeimAggregateTimeWriter::entriesWith(const QString& prefix) const
{
    QStringList names;
    for (const QString& name : m_archive->entryNames()) {
        if (name.startsWith(prefix))
            names << name;
    }
    // Sorting makes the result independent of the archive's own order. It is case-sensitive, so
    // "A1/micro/B/e10m63" comes before "A1/micro/bd10m", and the expected lists are written that
    // way.
    names.sort();
    return names;
}

void TstVtl15CeimAggregateTimeWriter::twoPassesWriteReadableIndexes()
{
    // A week of 10-minute rows; every tenth row has an oscillogram at its end.
    const int rows = 7 * 144;
    // Holds the end times of rows 0, 10, 20 and so on up to 1000: 101 of the 1008 rows.
    QSet<quint64> withWaveform;
    for (int i = 0; i < rows; i += 10)
        withWaveform.insert(row(i).end().nanoseconds());
    int asked = 0;
    {
        // The block ends the writer's life before the entries are read back. Its arguments set
        // kind 0, begin times for EN 50160, and 10 minutes as the main averaging time.
        Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, true, Averaging_10min,
                                            [&](Vtl15CmtDateTime end) {
                                                // Counts the calls, so that the test can also tell
                                                // for which rows and how often the writer asks.
                                                ++asked;
                                                return withWaveform.contains(end.nanoseconds());
                                            });
        QCOMPARE(writer.kind(), 0);
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(writer.count(Averaging_10min, row(i)), Status_Ok);
            // The same ranges go in under a second averaging time, interleaved with the first. The
            // writer has to tally the two apart, and it accepts a ten-minute range under the
            // 1-minute code.
            QCOMPARE(writer.count(Averaging_1min, row(i)), Status_Ok);
        }
        QCOMPARE(writer.rowCount(Averaging_10min), quint64(rows));
        // Closes the counting pass. From here the entries exist in the size that the tally gave,
        // so the second pass has to bring the same rows.
        QCOMPARE(writer.finishCount(Averaging_10min), Status_Ok);
        QCOMPARE(writer.finishCount(Averaging_1min), Status_Ok);
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(writer.append(Averaging_10min, row(i)), Status_Ok);
            QCOMPARE(writer.append(Averaging_1min, row(i)), Status_Ok);
        }
        QCOMPARE(writer.finishAppend(Averaging_10min), Status_Ok);
        QCOMPARE(writer.finishAppend(Averaging_1min), Status_Ok);
    }
    // The waveform test runs only for rows of the main averaging time, once per pass.
    QCOMPARE(asked, 2 * rows);

    // The keys of the week have one upper half or two.
    std::vector<quint64> begins, ends;
    // A week is 6,048,000,000 keys, more than the 4,294,967,296 that share one upper half, so the
    // upper half changes on the way. As the keys rise, the number of distinct upper halves equals
    // the number of runs.
    QSet<quint32> beginHighs, endHighs;
    for (int i = 0; i < rows; ++i) {
        begins.push_back(key(row(i).begin()));
        ends.push_back(key(row(i).end()));
        beginHighs.insert(quint32(begins.back() >> 32));
        endHighs.insert(quint32(ends.back() >> 32));
    }
    // A missing entry gives -1, which no expected size can equal, so it fails the comparison
    // instead of passing as an empty one.
    auto sizeOf = [this](const QString& name) {
        IedDataStoragePtr storage;
        return m_archive->entry(name, storage) == Status_Ok ? qint64(storage->size()) : -1;
    };
    QCOMPARE(sizeOf("A1/bd10m"), entrySize(begins.size(), quint64(beginHighs.size())));
    QCOMPARE(sizeOf("A1/ed10m"), entrySize(ends.size(), quint64(endHighs.size())));
    QVERIFY(entriesWith("A1/B/e10m").contains("A1/B/e10m63"));
    QVERIFY(entriesWith("A1/B/osc").contains("A1/B/osc63"));
    // Only the main averaging time has oscillogram levels, and the other has no begin index.
    QVERIFY(!m_archive->entryNames().contains("A1/bd1m"));
    QVERIFY(m_archive->entryNames().contains("A1/ed1m"));

    // The level entries are as large as the levels' tallies say.
    CebGrainStatistics levels;
    // A second tally, made from the test's own keys, is the yardstick for the level entries.
    for (quint64 k : ends)
        levels.add(k);
    // Closes the tally before its counts are read, as finishCount does on the writer's side.
    levels.finish();
    // Each level is checked either way: without keys there must be no entry at all, and with keys
    // the entry must have exactly the computed size.
    for (int level = 0; level < CebGrainStatistics::kLevels; ++level) {
        const QString name = a1EndGrainEntryName(0, Averaging_10min, level);
        if (levels.count(level) == 0)
            QVERIFY(!m_archive->entryNames().contains(name));
        else
            QCOMPARE(sizeOf(name), entrySize(levels.count(level), levels.segmentCount(level)));
    }

    // The flat indexes read back as the keys in order.
    for (const auto& index :
         {std::make_pair(QString("A1/bd10m"), begins), std::make_pair(QString("A1/ed10m"), ends)}) {
        IedDataStoragePtr storage;
        QCOMPARE(m_archive->entry(index.first, storage), Status_Ok);
        CebBirchReader reader(storage);
        // The reader has to be attached before count, seek and next can be used.
        QCOMPARE(reader.attach(), Status_Ok);
        QCOMPARE(reader.count(), quint64(index.second.size()));
        // seek(0) returns the first key and next the following ones. The loop stops at the first
        // difference, so one check stands for the 1008 comparisons.
        bool same = reader.seek(0) == index.second.front();
        for (size_t i = 1; same && i < index.second.size(); ++i)
            same = reader.next() == index.second[i];
        QVERIFY2(same, qPrintable(index.first));
        // Neighbouring keys are 6,000,000 apart, so one less than key 500 is in the index nowhere
        // and the search must land on key 500 itself.
        QCOMPARE(reader.lowerBound(index.second[500] - 1), index.second[500]);
    }

    // The oscillogram levels hold exactly the ends of the rows with waveforms.
    QVector<IedDataStoragePtr> oscLevels(CebGrainStatistics::kLevels);
    // The status is not looked at, because a level without keys has no entry. Its pointer stays
    // null and is skipped below.
    for (int level = 0; level < CebGrainStatistics::kLevels; ++level)
        m_archive->entry(a1OscGrainEntryName(0, level), oscLevels[level]);
    quint64 oscKeys = 0;
    for (const IedDataStoragePtr& storage : oscLevels) {
        if (!storage)
            continue;
        CebBirchReader reader(storage);
        QCOMPARE(reader.attach(), Status_Ok);
        // The loop ends at kBirchInvalidKey, which the reader returns once the keys are used up.
        for (quint64 k = reader.seek(0); k != kBirchInvalidKey; k = reader.next()) {
            // Multiplying gives back the exact end time because these rows end on whole multiples
            // of 100 us. An end with a rest would not be found in the set.
            QVERIFY(withWaveform.contains(k * 100000));
            ++oscKeys;
        }
    }
    // The check in the loop cannot notice a missing key; the total does. It must be 101, so the
    // levels together hold as many keys as there are rows with a waveform.
    QCOMPARE(oscKeys, quint64(withWaveform.size()));
}

void TstVtl15CeimAggregateTimeWriter::beginTimesNeedEn50160Or200ms()
{
    // Kind 3 puts the entries under "A1/micro". EN 50160 is off and no waveform test is passed,
    // which the last check relies on.
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 3, false, Averaging_10min);
    // 200 ms in nanoseconds; the 50 fast rows cover ten seconds.
    const quint64 fast = 200000000ull;
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(writer.count(Averaging_10min, row(i)), Status_Ok);
        QCOMPARE(writer.count(Averaging_200ms, row(i, fast)), Status_Ok);
    }
    QCOMPARE(writer.finishCount(Averaging_10min), Status_Ok);
    QCOMPARE(writer.finishCount(Averaging_200ms), Status_Ok);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(writer.append(Averaging_10min, row(i)), Status_Ok);
        QCOMPARE(writer.append(Averaging_200ms, row(i, fast)), Status_Ok);
    }
    QCOMPARE(writer.finishAppend(Averaging_10min), Status_Ok);
    QCOMPARE(writer.finishAppend(Averaging_200ms), Status_Ok);
    const QStringList names = m_archive->entryNames();
    // With EN 50160 off, even the main averaging time gets no begin index, while the 200 ms rows
    // get one regardless.
    QVERIFY(!names.contains("A1/micro/bd10m"));
    QVERIFY(names.contains("A1/micro/ed10m"));
    QVERIFY(names.contains("A1/micro/bd200z"));
    QVERIFY(names.contains("A1/micro/ed200z"));
    QVERIFY(names.contains("A1/micro/B/e10m63"));
    // No oscillograms in the archive: no osc levels.
    QVERIFY(entriesWith("A1/micro/B/osc").isEmpty());
}

void TstVtl15CeimAggregateTimeWriter::equalEndsEnterTheLevelsOnce()
{
    // Rows with the same end are legal. The flat index keeps one key per row and the levels keep
    // one per distinct key.
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writer.count(Averaging_5min, row(0)), Status_Ok);
    QCOMPARE(writer.rowCount(Averaging_5min), quint64(3));
    QCOMPARE(writer.finishCount(Averaging_5min), Status_Ok);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writer.append(Averaging_5min, row(0)), Status_Ok);
    QCOMPARE(writer.finishAppend(Averaging_5min), Status_Ok);
    QCOMPARE(entriesWith("A1/B/e5m"), QStringList({"A1/B/e5m63"}));
    IedDataStoragePtr flat, level;
    QCOMPARE(m_archive->entry("A1/ed5m", flat), Status_Ok);
    QCOMPARE(m_archive->entry("A1/B/e5m63", level), Status_Ok);
    // Three equal keys form one run, so the flat entry has 28 bytes; the level holds the key once
    // and has 4 * (1 + 3 + 1) = 20.
    QCOMPARE(qint64(flat->size()), entrySize(3, 1));
    QCOMPARE(qint64(level->size()), entrySize(1, 1));
    // A row ending before the one before it ends the counting pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("less than"));
    // Uses an averaging time not touched so far, since the 5-minute one is already finished. Row 4
    // ends ten minutes before row 5, so the keys would fall, and count refuses it.
    QCOMPARE(writer.count(Averaging_1s, row(5)), Status_Ok);
    QCOMPARE(writer.count(Averaging_1s, row(4)), Status_ArgumentInvalid);
}

void TstVtl15CeimAggregateTimeWriter::entriesOfOneRow_data()
{
    // The kind picks the folder: 0 is "A1", 1 "A1/norm", 2 "A1/microadd" and 3 "A1/micro". Kind 9
    // falls back to "A1".
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("en50160");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("mainAveraging");
    QTest::addColumn<bool>("waveforms");
    QTest::addColumn<QStringList>("entries");

    // The fullest case: begin index, end index, end level and oscillogram level for a single row.
    QTest::newRow("micro, 10 minutes with EN 50160 and waveforms")
        << 3 << true << int(Averaging_10min) << int(Averaging_10min) << true
        << QStringList{"A1/micro/B/e10m63", "A1/micro/B/osc63", "A1/micro/bd10m", "A1/micro/ed10m"};
    QTest::newRow("200 cycles always have begin times")
        << 1 << false << int(Averaging_200ms) << int(Averaging_200ms) << true
        << QStringList{"A1/norm/B/e200z63", "A1/norm/B/osc63", "A1/norm/bd200z", "A1/norm/ed200z"};
    // Begin times need more than the flag: 5 minutes gets none although EN 50160 is on. It is not
    // the main averaging time either, so the waveform test brings no oscillogram level.
    QTest::newRow("EN 50160 gives no begin times to 5 minutes")
        << 0 << true << int(Averaging_5min) << int(Averaging_10min) << true
        << QStringList{"A1/B/e5m63", "A1/ed5m"};
    // The reverse of the case before: 10 minutes gets its begin index from the flag, but the main
    // averaging time is 5 minutes and the oscillogram level is missing.
    QTest::newRow("waveforms count only for the main averaging time")
        << 2 << true << int(Averaging_10min) << int(Averaging_5min) << true
        << QStringList{"A1/microadd/B/e10m63", "A1/microadd/bd10m", "A1/microadd/ed10m"};
    // The 120-minute code is written as "2h" in the entry names.
    QTest::newRow("unknown part, last averaging code")
        << 9 << false << int(Averaging_120min) << int(Averaging_120min) << false
        << QStringList{"A1/B/e2h63", "A1/ed2h"};
}

void TstVtl15CeimAggregateTimeWriter::entriesOfOneRow()
{
    QFETCH(int, kind);
    QFETCH(bool, en50160);
    QFETCH(int, averaging);
    QFETCH(int, mainAveraging);
    QFETCH(bool, waveforms);
    QFETCH(QStringList, entries);

    // Stays empty when the row has no waveforms, so the writer is also tried without a test to
    // call.
    Vtl15CeimAggregateTimeWriter::WaveformTest test;
    if (waveforms)
        test = [](Vtl15CmtDateTime) { return true; };
    Vtl15CeimAggregateTimeWriter writer(*m_archive, kind, en50160, quint8(mainAveraging), test);
    QCOMPARE(writer.count(quint8(averaging), row(0)), Status_Ok);
    QCOMPARE(writer.finishCount(quint8(averaging)), Status_Ok);
    QCOMPARE(writer.append(quint8(averaging), row(0)), Status_Ok);
    QCOMPARE(writer.finishAppend(quint8(averaging)), Status_Ok);
    // The prefix covers every name under "A1", so an extra entry fails the comparison just as a
    // missing one does.
    QCOMPARE(entriesWith("A1"), entries);
}

void TstVtl15CeimAggregateTimeWriter::callingOrder()
{
    // Walks one averaging time through its states. Finishing the append pass before anything was
    // counted is accepted, and so is mapping zero rows; neither creates an entry.
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
    // Nothing counted: no entry, nothing to end.
    QCOMPARE(writer.finishAppend(Averaging_30min), Status_Ok);
    QCOMPARE(writer.finishCount(Averaging_30min), Status_Ok);
    QVERIFY(entriesWith("A1").isEmpty());
    QCOMPARE(writer.rowCount(Averaging_30min), quint64(0));
    // A second map is refused with a status instead of stopping the program.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Already mapped!"));
    QCOMPARE(writer.finishCount(Averaging_30min), Status_OperationInvalid);
    // After the map the tally is closed: a late row would no longer fit the sizes already given
    // out.
    QCOMPARE(writer.count(Averaging_30min, row(0)), Status_OperationInvalid);
    QCOMPARE(writer.finishAppend(Averaging_30min), Status_Ok);
    // Once the append pass is finished as well, another map gives Status_OperationError, not the
    // Status_OperationInvalid it gave while the map was open.
    QCOMPARE(writer.finishCount(Averaging_30min), Status_OperationError);
    // Appending to an averaging time never mapped, or out of range.
    QCOMPARE(writer.append(Averaging_1min, row(0)), Status_OperationInvalid);
    // 18 is just past the last averaging code and 200 far beyond it. Both are refused as
    // arguments, unlike a valid code used at the wrong time.
    QCOMPARE(writer.count(18, row(0)), Status_ArgumentInvalid);
    QCOMPARE(writer.finishCount(200), Status_ArgumentInvalid);
}

void TstVtl15CeimAggregateTimeWriter::countedRowsMustAllBeAppended()
{
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(writer.count(Averaging_1min, row(i)), Status_Ok);
    QCOMPARE(writer.finishCount(Averaging_1min), Status_Ok);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writer.append(Averaging_1min, row(i)), Status_Ok);
    // One of the four counted rows is missing, so the entry would stay partly unfilled, and the
    // pass ends with an error. It is closed all the same: the fourth row is then refused.
    QCOMPARE(writer.finishAppend(Averaging_1min), Status_OperationError);
    QCOMPARE(writer.append(Averaging_1min, row(3)), Status_OperationInvalid);
}

void TstVtl15CeimAggregateTimeWriter::moreRowsThanCountedAreRefused()
{
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(writer.count(Averaging_1min, row(i)), Status_Ok);
    QCOMPARE(writer.finishCount(Averaging_1min), Status_Ok);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(writer.append(Averaging_1min, row(i)), Status_Ok);
    // The entry has room for two keys, so the third is turned away. Unlike a missing row this does
    // not spoil the pass, and finishAppend still succeeds.
    QCOMPARE(writer.append(Averaging_1min, row(2)), Status_OperationError);
    // The counted rows were all written: the index ends without failure.
    QCOMPARE(writer.finishAppend(Averaging_1min), Status_Ok);
}

void TstVtl15CeimAggregateTimeWriter::refusedEntryFailsTheMap()
{
    // Takes the name of the end index beforehand, so that the writer cannot create its own entry.
    QCOMPARE(m_archive->addEntry("A1/ed10m", 8, true), Status_Ok);
    Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
    QCOMPARE(writer.count(Averaging_10min, row(0)), Status_Ok);
    // Asks for any failure and not for a particular status, as does the append after it.
    QVERIFY(writer.finishCount(Averaging_10min) != Status_Ok);
    // The rows find no writer to go to.
    QVERIFY(writer.append(Averaging_10min, row(0)) != Status_Ok);
}

void TstVtl15CeimAggregateTimeWriter::endKeysDropTheRestOf100us_data()
{
    QTest::addColumn<QVector<quint64>>("endsNs");
    QTest::addColumn<QVector<quint64>>("keys");
    // Number of keys over all levels, which is smaller than the number of rows when rows share a
    // key.
    QTest::addColumn<quint64>("levelKeys");
    // Dividing by 100,000 leaves 17000000001234 and drops 56,789 ns.
    QTest::newRow("a stamp with nanoseconds") << QVector<quint64>{1700000000123456789ull}
                                              << QVector<quint64>{17000000001234ull} << quint64(1);
    // 99 999 ns is key 0; 100 000 and 199 999 ns share key 1, which the levels hold once.
    QTest::newRow("below, at and just under the next key")
        << QVector<quint64>{99999, 100000, 199999} << QVector<quint64>{0, 1, 1} << quint64(2);
}

void TstVtl15CeimAggregateTimeWriter::endKeysDropTheRestOf100us()
{
    QFETCH(QVector<quint64>, endsNs);
    QFETCH(QVector<quint64>, keys);
    QFETCH(quint64, levelKeys);
    QVector<Vtl15CmtDateTimeRange> rows;
    // Begins are all 0, because this test is about ends. The 1-minute rows get no begin index
    // here, as EN 50160 is off.
    for (const quint64 end : endsNs)
        rows << Vtl15CmtDateTimeRange(Vtl15CmtDateTime(0), Vtl15CmtDateTime(end));
    {
        Vtl15CeimAggregateTimeWriter writer(*m_archive, 0, false, Averaging_10min);
        for (const Vtl15CmtDateTimeRange& range : rows)
            QCOMPARE(writer.count(Averaging_1min, range), Status_Ok);
        // Rows are counted, not keys: the second data row gives 3, although its ends have two
        // distinct keys.
        QCOMPARE(writer.rowCount(Averaging_1min), quint64(rows.size()));
        QCOMPARE(writer.finishCount(Averaging_1min), Status_Ok);
        for (const Vtl15CmtDateTimeRange& range : rows)
            QCOMPARE(writer.append(Averaging_1min, range), Status_Ok);
        QCOMPARE(writer.finishAppend(Averaging_1min), Status_Ok);
    }
    IedDataStoragePtr storage;
    QCOMPARE(m_archive->entry("A1/ed1m", storage), Status_Ok);
    CebBirchReader reader(storage);
    QCOMPARE(reader.attach(), Status_Ok);
    QVector<quint64> read;
    // Key 0 is valid and occurs in the second data row, so the end has to be recognised by
    // kBirchInvalidKey and not by zero.
    for (quint64 k = reader.seek(0); k != kBirchInvalidKey; k = reader.next())
        read << k;
    QCOMPARE(read, keys);
    quint64 inLevels = 0;
    // The test does not fix which level a key goes to; it adds up the counts of the levels that
    // exist.
    for (const QString& name : entriesWith("A1/B/e1m")) {
        IedDataStoragePtr level;
        QCOMPARE(m_archive->entry(name, level), Status_Ok);
        CebBirchReader levelReader(level);
        QCOMPARE(levelReader.attach(), Status_Ok);
        inLevels += levelReader.count();
    }
    QCOMPARE(inLevels, levelKeys);
}

void TstVtl15CeimAggregateTimeWriter::smallestStepBetweenBegins_data()
{
    QTest::addColumn<QVector<quint64>>("begins");
    QTest::addColumn<quint64>("step");
    // Without two begins there is no step, and the result is 0.
    QTest::newRow("none") << QVector<quint64>() << quint64(0);
    QTest::newRow("one range") << QVector<quint64>{100} << quint64(0);
    // The steps are 30, 10 and 60. In the row after it they are 100, a fall of 30, and 90: the
    // fall is passed over and 90 is the answer.
    QTest::newRow("shortest of the steps") << QVector<quint64>{100, 130, 140, 200} << quint64(10);
    // Only a range with the one before it: 100 to 170 is no step here.
    QTest::newRow("neighbours only") << QVector<quint64>{100, 200, 170, 260} << quint64(90);
    // The equal begins make a step of 0. The fall from 300 to 200 must not replace it.
    QTest::newRow("equal and falling begins") << QVector<quint64>{300, 300, 200} << quint64(0);
    QTest::newRow("first step shortest") << QVector<quint64>{0, 1, 100} << quint64(1);
    QTest::newRow("last step shortest") << QVector<quint64>{0, 100, 101} << quint64(1);
}

void TstVtl15CeimAggregateTimeWriter::smallestStepBetweenBegins()
{
    QFETCH(QVector<quint64>, begins);
    QFETCH(quint64, step);
    QVector<Vtl15CmtDateTimeRange> ranges;
    // Each range is 5 ns long, longer than the steps of 1 in two of the rows, so those ranges
    // overlap. The result depends on the begins and not on the gaps between ranges.
    for (const quint64 begin : begins)
        ranges << Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(begin + 5));
    QCOMPARE(smallestTimeStep(ranges), step);
}

VTL_TEST_MAIN_CORE(TstVtl15CeimAggregateTimeWriter)
#include "tst_vtl15ceimaggregatetimewriter.moc"
