/*
 * Checks the grain index, which spreads sorted keys over levels so that a query can leave out
 * detail finer than it asks for. A first pass counts keys and segments per level, which fixes the
 * size of each archive entry; a second pass over the same keys fills the entries, and a reader
 * finds them again through a function from level to entry name. The tests share one archive member
 * that is created anew before each of them, so a test writes the entries it reads.
 */
#include "BirchKeys.h"
#include "CebBirchReader.h"
#include "CebBirchWriter.h"
#include "CebGrainReader.h"
#include "CebGrainReaderComposite.h"
#include "CebGrainStatistics.h"
#include "CebGrainWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Vtl15;

namespace {

QString levelName(const QString& prefix, int level)
{
    return QStringLiteral("%1/G%2").arg(prefix).arg(level);
}

QVector<quint64> readAll(CebBirchReader& reader)
{
    QVector<quint64> keys;
    // The writer refuses the invalid key, so it can serve as the end mark of the walk.
    for (quint64 key = reader.seek(0); key != kBirchInvalidKey; key = reader.next())
        keys.append(key);
    return keys;
}

} // namespace

// The grain index: levels of keys by their highest changed bit, the two passes that write one
// index entry per populated level, and the queries of keys at a resolution.
class TstCebGrainIndex : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. An archive left open by the previous test is
    // closed first, because each test creates the same file name.
    void init();
    void statisticsLevels();
    void statisticsChecks();
    void writerRoutesByLevel();
    void keysAtResolution();
    void fullResolutionGivesEveryKey();
    void damagedLevelStaysInTheRange();
    void compositeMergesChildren();

private:
    // Both passes over the keys into entries "<prefix>/G<level>" of the archive.
    void writeGrain(const QString& prefix, const QVector<quint64>& keys);

    QTemporaryDir m_dir;
    // Declared after the directory, so it is destroyed before the directory and the file in it are
    // removed.
    Vtl15CeaArchiverTRVAR20 m_archive;
};

void TstCebGrainIndex::init()
{
    if (m_archive.isOpen())
        QCOMPARE(m_archive.close(), Status_Ok);
    QCOMPARE(m_archive.create(m_dir.filePath("grain.trvar20"), 1), Status_Ok);
}

void TstCebGrainIndex::writeGrain(const QString& prefix, const QVector<quint64>& keys)
{
    CebGrainStatistics statistics;
    for (quint64 key : keys)
        QCOMPARE(statistics.add(key), Status_Ok);
    QCOMPARE(statistics.finish(), Status_Ok);

    CebGrainWriter writer;
    for (int level = 0; level < CebGrainStatistics::kLevels; ++level) {
        // A level left without keys by finish gets neither an entry nor a writer.
        const quint64 count = statistics.count(level);
        if (count == 0)
            continue;
        // The entry size depends on both counts, and a level writer's end wants the announced
        // number of keys. That is why the counting pass comes first and the second pass has to
        // bring the same keys.
        const quint64 segments = statistics.segmentCount(level);
        const QString name = levelName(prefix, level);
        QCOMPARE(m_archive.addEntry(name, qint64(CebBirchWriter::entrySize(count, segments)), true),
                 Status_Ok);
        IedDataStoragePtr storage;
        QCOMPARE(m_archive.entry(name, storage), Status_Ok);
        QVERIFY(
            writer.setWriter(level, std::make_unique<CebBirchWriter>(storage, segments, count)));
    }
    QCOMPARE(writer.begin(), Status_Ok);
    for (quint64 key : keys)
        QCOMPARE(writer.add(key), Status_Ok);
    QCOMPARE(writer.end(), Status_Ok);
}

// A key's level is the highest bit in which it differs from the key before; the first key goes to
// level 63. For 0, 1, 2, 3, 16 the differences are 1, 3, 1 and 19, which gives levels 0, 1, 0 and
// 4.
void TstCebGrainIndex::statisticsLevels()
{
    CebGrainStatistics statistics;
    for (quint64 key : {0, 1, 2, 3, 16})
        QCOMPARE(statistics.add(key), Status_Ok);
    QCOMPARE(statistics.count(63), quint64(1));
    QCOMPARE(statistics.count(0), quint64(2));
    QCOMPARE(statistics.count(1), quint64(1));
    QCOMPARE(statistics.count(4), quint64(1));

    QCOMPARE(statistics.finish(), Status_Ok);
    QVERIFY(statistics.isFinished());
    // finish merges levels in fours into the highest of the group, so levels 0 and 1 become level
    // 3 with three keys. Level 4 becomes 7, and as the highest group below 63 it goes into level
    // 63, which then holds 0 and 16.
    QCOMPARE(statistics.count(3), quint64(3));
    QCOMPARE(statistics.count(7), quint64(0));
    QCOMPARE(statistics.count(63), quint64(2));
    QCOMPARE(statistics.segmentCount(63), quint64(1));
    for (int level = 0; level < 64; ++level) {
        if (level != 3 && level != 63)
            QCOMPARE(statistics.count(level), quint64(0));
    }
    QCOMPARE(statistics.count(64), quint64(0));
}

void TstCebGrainIndex::statisticsChecks()
{
    CebGrainStatistics statistics;
    QTest::ignoreMessage(QtWarningMsg, "Invalid birch key");
    QCOMPARE(statistics.add(kBirchInvalidKey), Status_ArgumentInvalid);
    QCOMPARE(statistics.add(0x500000000ull), Status_Ok);
    QCOMPARE(statistics.add(0x500000000ull), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Current key is less than last key"));
    QCOMPARE(statistics.add(4), Status_ArgumentInvalid);
    QCOMPARE(statistics.add(0x700000000ull), Status_Ok);
    QCOMPARE(statistics.count(63), quint64(1));
    // High words 5 and 7 differ in bit 1, which is bit 33 of the key. The refused 4 did not become
    // the last key: measured from it, the level would be 34.
    QCOMPARE(statistics.count(33), quint64(1));
    QCOMPARE(statistics.finish(), Status_Ok);
    QCOMPARE(statistics.finish(), Status_OperationError);
    QCOMPARE(statistics.add(0x800000000ull), Status_OperationError);
    // Level 35 (the group of 33) was the highest below 63 and went into it: two high words.
    QCOMPARE(statistics.count(35), quint64(0));
    QCOMPARE(statistics.count(63), quint64(2));
    QCOMPARE(statistics.segmentCount(63), quint64(2));

    CebGrainWriter writer;
    // The key is checked before the state: the invalid key is refused as an argument, a valid one
    // because begin has not run.
    QCOMPARE(writer.add(kBirchInvalidKey), Status_ArgumentInvalid);
    QCOMPARE(writer.add(1), Status_OperationError);
    QVERIFY(!writer.setWriter(64, nullptr));
}

void TstCebGrainIndex::writerRoutesByLevel()
{
    writeGrain("A1", {0, 1, 2, 3, 16});
    QCOMPARE(m_archive.entryNames(), (QStringList{"A1/G3", "A1/G63"}));

    CebGrainReader grain(m_archive, [](int level) { return levelName("A1", level); });
    QVERIFY(grain.level(3) && grain.level(63));
    QVERIFY(!grain.level(7));
    QCOMPARE(grain.attach(), Status_Ok);
    QCOMPARE(readAll(*grain.level(63)), (QVector<quint64>{0, 16}));
    QCOMPARE(readAll(*grain.level(3)), (QVector<quint64>{1, 2, 3}));
    QCOMPARE(grain.detach(), Status_Ok);
    QCOMPARE(grain.detach(), Status_OperationError);
}

void TstCebGrainIndex::keysAtResolution()
{
    // One level entry holding 16, 17 and 40.
    QCOMPARE(m_archive.addEntry("L/G7", qint64(CebBirchWriter::entrySize(3, 1)), true), Status_Ok);
    IedDataStoragePtr storage;
    QCOMPARE(m_archive.entry("L/G7", storage), Status_Ok);
    {
        CebBirchWriter writer(storage, 1, 3);
        QCOMPARE(writer.begin(), Status_Ok);
        for (quint64 key : {16, 17, 40})
            QCOMPARE(writer.add(key), Status_Ok);
        QCOMPARE(writer.end(), Status_Ok);
    }
    CebGrainReader grain(m_archive, [](int level) { return levelName("L", level); });
    QCOMPARE(grain.attach(), Status_Ok);
    // 17 differs from 16 in bit 0, below the finest level 4, and is left out. 40 differs from both
    // in bit 5 and stays.
    QCOMPARE(grain.keys(0, 100, 4, 63), (QVector<quint64>{16, 40}));
    QCOMPARE(grain.keys(0, 100, 0, 63), (QVector<quint64>{16, 17, 40}));
    QCOMPARE(grain.keys(17, 39, 0, 63), (QVector<quint64>{17}));
    QCOMPARE(grain.keys(41, 100, 0, 63), QVector<quint64>());
    // The entry is for level 7, below the finest level 8, so it gives no keys.
    QCOMPARE(grain.keys(0, 100, 8, 63), QVector<quint64>());
    QCOMPARE(grain.keys(kBirchInvalidKey, 100, 0, 63), QVector<quint64>());
    QCOMPARE(grain.keys(0, kBirchInvalidKey, 0, 63), QVector<quint64>());
}

void TstCebGrainIndex::damagedLevelStaysInTheRange()
{
    // Stored entries of a damaged archive: level 3 holds 1, 1026, 3, 83886080, 9 and 1001, out
    // of order, level 63 holds 458752 and 2^40.
    QCOMPARE(m_archive.addEntryData("D/G3",
                                    QByteArray::fromHex("0100000002040000030000000000000509000000"
                                                        "e903000005000000000000000000000001000000"),
                                    false),
             Status_Ok);
    QCOMPARE(m_archive.addEntryData(
                 "D/G63",
                 QByteArray::fromHex("000007000000000000000000000000000100000000000000000000000001"
                                     "000002000000"),
                 false),
             Status_Ok);
    CebGrainReader grain(m_archive, [](int level) { return levelName("D", level); });
    // attach succeeds because the segment tables are consistent: six cells with last end 5, and
    // two cells with ends 0 and 1. It does not refuse cells out of order, so the queries have to
    // keep to the range and sort order themselves.
    QCOMPARE(grain.attach(), Status_Ok);
    const quint64 ranges[][2] = {
        {0, kBirchInvalidKey - 1},           {1, 1000}, {2, 1000}, {500, 400}, {1000, 1000},
        {quint64(1) << 40, quint64(1) << 62}};
    for (const auto& range : ranges) {
        for (int finest : {0, 3, 20}) {
            const QVector<quint64> keys = grain.keys(range[0], range[1], finest, 63);
            QVERIFY(std::is_sorted(keys.cbegin(), keys.cend()));
            for (quint64 key : keys)
                QVERIFY2(key >= range[0] && key <= range[1],
                         qPrintable(QStringLiteral("%1 outside [%2, %3]")
                                        .arg(key)
                                        .arg(range[0])
                                        .arg(range[1])));
        }
    }
    // An empty range gives nothing, whatever the levels hold.
    QCOMPARE(grain.keys(500, 400, 0, 63), QVector<quint64>());
}

void TstCebGrainIndex::fullResolutionGivesEveryKey()
{
    // Ten-minute time stamps in 100 µs units over three days, with a gap and a repeat.
    QVector<quint64> stamps;
    const quint64 start = 17000000000000ull;
    // A day has 144 steps of 600 s, each 6,000,000 units. Thirty stamps left out make a five-hour
    // gap and stamp 50 goes in twice, so there are 403 stamps, 402 of them distinct.
    for (quint64 i = 0; i < 3 * 144; ++i) {
        if (i >= 100 && i < 130)
            continue;
        stamps.append(start + i * 6000000ull);
        if (i == 50)
            stamps.append(stamps.last());
    }
    writeGrain("E1", stamps);
    CebGrainReader grain(m_archive, [](int level) { return levelName("E1", level); });
    QCOMPARE(grain.attach(), Status_Ok);

    QVector<quint64> distinct = stamps;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QCOMPARE(grain.keys(0, kBirchInvalidKey - 1, 0, 63), distinct);

    // At a coarse resolution every key returned starts a new bucket of its level.
    const QVector<quint64> coarse = grain.keys(0, kBirchInvalidKey - 1, 24, 63);
    QVERIFY(!coarse.isEmpty());
    // 2^24 units are about 28 minutes, more than two stamps, so some have to drop out. The first
    // stamp stays, because the first key belongs to level 63.
    QVERIFY(coarse.size() < distinct.size());
    QCOMPARE(coarse.first(), stamps.first());
    for (quint64 key : coarse)
        QVERIFY(std::binary_search(distinct.begin(), distinct.end(), key));
}

void TstCebGrainIndex::compositeMergesChildren()
{
    writeGrain("P1", {10, 30, 50});
    writeGrain("P2", {20, 40});
    CebGrainReader first(m_archive, [](int level) { return levelName("P1", level); });
    CebGrainReader second(m_archive, [](int level) { return levelName("P2", level); });
    {
        // The composite is given plain pointers, so the children are declared outside its scope
        // and outlive it.
        CebGrainReaderComposite composite;
        composite.addReader(&first);
        composite.addReader(&second);
        QCOMPARE(composite.attach(), Status_Ok);
        QCOMPARE(composite.keys(0, 45, 0, 63), (QVector<quint64>{10, 20, 30, 40}));
    }
    // The composite detached its children when it went away.
    QCOMPARE(first.detach(), Status_OperationError);

    // A child whose level entry is not a complete index fails the attach of the whole.
    QCOMPARE(m_archive.addEntry("P3/G63", 24, true), Status_Ok);
    // 24 bytes are the size for two keys in one segment, but no writer has filled them.
    CebGrainReader broken(m_archive, [](int level) { return levelName("P3", level); });
    CebGrainReaderComposite composite;
    composite.addReader(&first);
    composite.addReader(&broken);
    QCOMPARE(composite.attach(), Status_OperationError);
    // The failed attach leaves the first child attached, so detaching it here succeeds.
    QCOMPARE(first.detach(), Status_Ok);
}

VTL_TEST_MAIN_CORE(TstCebGrainIndex)
#include "tst_cebgrainindex.moc"
