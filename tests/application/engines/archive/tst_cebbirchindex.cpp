/*
 * Checks the key-ordered index from three sides: which cell of the tree holds each key, which
 * bytes a finished entry consists of, and what searches and steps return. The usual path is that
 * sorted keys go through writeIndex into a zero-filled temporary file, a reader attaches to the
 * same window, and its answers are held against the standard algorithms on the key vector. Keys
 * have to be sorted and counted beforehand, because the writer takes the key and segment counts
 * when it is built. A segment is a run of keys with the same high 32 bits.
 */
#include "BirchKeys.h"
#include "CebBirchKey.h"
#include "CebBirchLayout.h"
#include "CebBirchReader.h"
#include "CebBirchWriter.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

using namespace Vtl15;

// Test data columns travel through Qt's meta-type system, so the vector type has to be declared
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::vector<quint64>)

namespace {

// Ordinal held by each cell, from a plain in-order walk of the tree.
std::vector<quint64> inOrderCells(quint64 n, quint64 b)
{
    std::vector<quint64> ordinalOfCell(n, ~quint64(0));
    quint64 next = 0;
    std::function<void(quint64)> walk = [&](quint64 first) {
        if (first >= n)
            return;
        for (quint64 c = 0; c <= b; ++c) {
            // Node k starts at cell k * b and its children are nodes k * (b + 1) + 1 onwards,
            // which gives this start for child c. With b 2 the root's children start at cells 2, 4
            // and 6; for n 5 the last one does not exist and the walk returns at once.
            walk((b + 1) * first + (c + 1) * b);
            // A node has b cells between b + 1 children, so no cell follows the last child. The
            // second test covers a last node cut short by n.
            if (c < b && first + c < n)
                ordinalOfCell[first + c] = next++;
        }
    };
    walk(0);
    return ordinalOfCell;
}

// Sorted keys with repeats, spread over a few high words.
std::vector<quint64> randomKeys(int count, quint32 seed, int highWords)
{
    std::mt19937_64 random(seed);
    std::vector<quint64> keys(static_cast<size_t>(count));
    for (quint64& key : keys)
        key = (quint64(random() % quint64(highWords) + 7) << 32) | (random() % 5000000u);
    std::sort(keys.begin(), keys.end());
    return keys;
}

quint64 segmentsOf(const std::vector<quint64>& keys)
{
    quint64 segments = 0;
    // The comparison adds 1 for the first key and 1 wherever the high word changes; sorted input
    // makes each high word a single run. No keys give 0 segments.
    for (size_t i = 0; i < keys.size(); ++i)
        segments += i == 0 || (keys[i] >> 32) != (keys[i - 1] >> 32);
    return segments;
}

} // namespace

// The key-ordered index: the tree order of its cells, its exact bytes, the writer's checks and
// the reader's searches and steps against the standard algorithms.
class TstCebBirchIndex : public QObject
{
    Q_OBJECT

private slots:
    void treeOrder_data();
    void treeOrder();
    void layoutMatchesInOrderWalk();
    void oneKeyEntry();
    void twoSegments();
    void writerChecks();
    void attachChecks_data();
    void attachChecks();
    void smallTreesAgainstStd_data();
    void smallTreesAgainstStd();
    void millionKeys();
    void keysAtTheEdges_data();
    void keysAtTheEdges();
    void keyText();

private:
    // Writes keys into a new window of exactly the index size; the writer is gone on return.
    IedDataStoragePtr writeIndex(const std::vector<quint64>& keys, quint64 nodeCells);
    IedDataStoragePtr windowOver(const QByteArray& bytes);

    QTemporaryDir m_dir;
    // Numbers the files, so that a new window does not overwrite the file of an earlier one.
    int m_files = 0;
};

IedDataStoragePtr TstCebBirchIndex::windowOver(const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("index%1.bin").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return IedDataStoragePtr();
    // Closing flushes what QFile still buffers, so the bytes are in the file before it is opened a
    // second time.
    file.close();
    const auto shared = QSharedPointer<CedSharedFile>::create(path);
    if (!shared->open(QIODevice::ReadWrite))
        return IedDataStoragePtr();
    return IedDataStoragePtr(new CedSubFileDataStorage(shared, 0, quint64(bytes.size()), "B/T1"));
}

IedDataStoragePtr TstCebBirchIndex::writeIndex(const std::vector<quint64>& keys, quint64 nodeCells)
{
    const quint64 segments = segmentsOf(keys);
    // An entry takes 4 bytes a key, 12 a segment (8-byte end, 4-byte high word) and 4 for the
    // segment count: 20 bytes for one key, 36 for two keys in two segments. The zero fill means
    // that the count reads 0 until it is written.
    const IedDataStoragePtr window =
        windowOver(QByteArray(int(CebBirchWriter::entrySize(keys.size(), segments)), '\0'));
    CebBirchWriter writer(window, segments, keys.size(), nodeCells);
    if (writer.begin() != Status_Ok)
        return IedDataStoragePtr();
    for (quint64 key : keys) {
        if (writer.add(key) != Status_Ok)
            return IedDataStoragePtr();
    }
    return writer.end() == Status_Ok ? window : IedDataStoragePtr();
}

// The short rows spell out the cell order, the long ones take it from inOrderCells. N 4095 with b
// 3 is 4^6 - 1, six full levels; 5000 and 30000 leave the last level partly filled.
void TstCebBirchIndex::treeOrder_data()
{
    QTest::addColumn<quint64>("n");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<std::vector<quint64>>("cells");

    // The first row traced: the root is cells 0 and 1, its children start at cells 2 and 4. In key
    // order come cells 2, 3, 0, 4, 1, which get ordinals 0 to 4, so read by cell the ordinals are
    // 2, 4, 0, 1, 3.
    QTest::newRow("N 5, b 2") << quint64(5) << quint64(2) << std::vector<quint64>{2, 4, 0, 1, 3};
    QTest::newRow("N 3, b 2") << quint64(3) << quint64(2) << std::vector<quint64>{1, 2, 0};
    QTest::newRow("N 1") << quint64(1) << quint64(1024) << std::vector<quint64>{0};
    QTest::newRow("N 8, b 2, full")
        << quint64(8) << quint64(2) << std::vector<quint64>{2, 5, 0, 1, 3, 4, 6, 7};
    // More leaves than the writer holds at once, the last level full and not.
    for (const auto& shape :
         {std::make_pair(quint64(4095), quint64(3)), std::make_pair(quint64(5000), quint64(3)),
          std::make_pair(quint64(30000), quint64(16))})
        QTest::addRow("N %d, b %d, many leaves", int(shape.first), int(shape.second))
            << shape.first << shape.second << inOrderCells(shape.first, shape.second);
}

void TstCebBirchIndex::treeOrder()
{
    QFETCH(quint64, n);
    QFETCH(quint64, b);
    QFETCH(std::vector<quint64>, cells);

    // The layout places the ordinals so, and the writer stores the keys' low words so.
    const CebBirchLayout layout(n, b);
    std::vector<quint64> keys;
    for (quint64 ordinal = 0; ordinal < n; ++ordinal) {
        const CebBirchLayout::Position position = layout.positionOf(ordinal);
        QCOMPARE(cells.at(position.cell), ordinal);
        QCOMPARE(layout.ordinalOf(position.level, position.cell), ordinal);
        keys.push_back(100 + ordinal);
    }
    const IedDataStoragePtr window = writeIndex(keys, b);
    QVERIFY(window);
    const uchar* data = window->mapRead(0, 4 * n);
    // Keys of 100 + ordinal make each stored word name its ordinal: for N 5, b 2 cell 0 holds 102.
    // Cells lie at the start of the entry, 4 little-endian bytes each.
    for (quint64 cell = 0; cell < n; ++cell)
        QCOMPARE(qFromLittleEndian<quint32>(data + 4 * cell), quint32(100 + cells.at(cell)));
    QCOMPARE(window->unmapRead(data), Status_Ok);
}

void TstCebBirchIndex::layoutMatchesInOrderWalk()
{
    std::vector<std::pair<quint64, quint64>> shapes;
    for (quint64 b = 1; b <= 5; ++b) {
        for (quint64 n = 1; n <= 300; ++n)
            shapes.emplace_back(n, b);
    }
    // With b 1024 the root is full at 1024 keys and two levels at 1025 * 1025 - 1. So 1025 opens a
    // second level with one cell, 1025 * 1024 lacks just the last leaf, and 1025 * 1025 opens a
    // third level.
    for (quint64 n : {1024, 1025, 1026, 2049, 1025 * 1024, 1025 * 1025, 1025 * 1025 + 7})
        shapes.emplace_back(n, 1024);

    for (const auto& shape : shapes) {
        const quint64 n = shape.first;
        const quint64 b = shape.second;
        const CebBirchLayout layout(n, b);
        QVERIFY(layout.isValid());
        const std::vector<quint64> expected = inOrderCells(n, b);
        for (quint64 ordinal = 0; ordinal < n; ++ordinal) {
            const CebBirchLayout::Position position = layout.positionOf(ordinal);
            QVERIFY2(position.cell < n && expected[position.cell] == ordinal,
                     qPrintable(QStringLiteral("N %1 b %2 ordinal %3").arg(n).arg(b).arg(ordinal)));
            QCOMPARE(layout.ordinalOf(position.level, position.cell), ordinal);
            // The ordinals said to follow in the node's next cells are there.
            const quint64 run = layout.consecutiveOrdinals(ordinal, position);
            // A run counts the ordinal itself, so it is at least 1. For N 5, b 2 ordinals 0 and 1
            // lie side by side in a leaf, but ordinal 2 in cell 0 is followed by 4 in cell 1, so
            // its run can only be 1.
            QVERIFY(run >= 1 && ordinal + run <= n);
            if (run > 1) {
                const CebBirchLayout::Position end = layout.positionOf(ordinal + run - 1);
                // Checking the far end is enough: ordinals grow from cell to cell within a node,
                // so if the cell run - 1 further on holds the ordinal run - 1 higher, there is no
                // gap between.
                QVERIFY2(end.level == position.level && end.node == position.node
                             && end.cell == position.cell + run - 1,
                         qPrintable(QStringLiteral("N %1 b %2 run of %3 from ordinal %4")
                                        .arg(n)
                                        .arg(b)
                                        .arg(run)
                                        .arg(ordinal)));
            }
        }
    }
    QVERIFY(!CebBirchLayout(0, 1024).isValid());
    QVERIFY(!CebBirchLayout(5, 0).isValid());
}

void TstCebBirchIndex::oneKeyEntry()
{
    // The key is stored in two parts: first the cell with the low word, then the segment's last
    // ordinal 0 in 8 bytes, the high word 0x0A and the segment count, all little-endian.
    const quint64 key = 0x0000000A12345678ull;
    const IedDataStoragePtr window = writeIndex({key}, 1024);
    QVERIFY(window);
    QCOMPARE(window->size(), quint64(20));
    const uchar* data = window->mapRead(0, 20);
    const QByteArray bytes(reinterpret_cast<const char*>(data), 20);
    QCOMPARE(window->unmapRead(data), Status_Ok);
    QCOMPARE(bytes,
             QByteArray::fromHex("78563412"
                                 "0000000000000000"
                                 "0a000000"
                                 "01000000"));

    CebBirchReader reader(window);
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.count(), quint64(1));
    QCOMPARE(reader.current(), key);
    QCOMPARE(reader.lowerBound(key), key);
    QCOMPARE(reader.upperBound(key), kBirchInvalidKey);
    QCOMPARE(reader.cursor(), quint64(1));
}

void TstCebBirchIndex::twoSegments()
{
    // Segment ends are inclusive ordinals, here 0 and 1. The low words 5 and 1 descend in the
    // file; it is the high words 1 and 2 that put the keys in order.
    const IedDataStoragePtr window = writeIndex({0x100000005ull, 0x200000001ull}, 1024);
    QVERIFY(window);
    const uchar* data = window->mapRead(0, window->size());
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(window->size()));
    QCOMPARE(window->unmapRead(data), Status_Ok);
    QCOMPARE(bytes,
             QByteArray::fromHex("05000000"
                                 "01000000"
                                 "0000000000000000"
                                 "0100000000000000"
                                 "01000000"
                                 "02000000"
                                 "02000000"));
    CebBirchReader reader(window);
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.seek(1), 0x200000001ull);
    QCOMPARE(reader.previous(), 0x100000005ull);
    QCOMPARE(reader.previous(), kBirchInvalidKey);
    // The probe is above the only key of its own segment, so the search has to go on to the first
    // key of the next.
    QCOMPARE(reader.lowerBound(0x100000006ull), 0x200000001ull);
}

void TstCebBirchIndex::writerChecks()
{
    const IedDataStoragePtr window =
        windowOver(QByteArray(int(CebBirchWriter::entrySize(3, 1)), '\0'));
    CebBirchWriter writer(window, 1, 3, 1024);
    QCOMPARE(writer.add(1), Status_OperationError);
    QCOMPARE(writer.begin(), Status_Ok);
    QCOMPARE(writer.begin(), Status_OperationError);
    QCOMPARE(writer.add(kBirchInvalidKey), Status_OperationError);
    QCOMPARE(writer.add(5), Status_Ok);
    // ignoreMessage also fails the test when the warning does not come, so this checks the message
    // as well as the status below.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid key order"));
    QCOMPARE(writer.add(4), Status_ArgumentInvalid);
    // The refused 4 was not counted. The writer was announced three keys, so end refuses at one
    // and leaves it open: the repeated 5 and the 9 are still accepted.
    QCOMPARE(writer.count(), quint64(1));
    QCOMPARE(writer.end(), Status_OperationError);
    QCOMPARE(writer.add(5), Status_Ok);
    QCOMPARE(writer.add(9), Status_Ok);
    QCOMPARE(writer.add(10), Status_OperationError);
    QCOMPARE(writer.end(), Status_Ok);

    CebBirchReader reader(window);
    QCOMPARE(reader.attach(), Status_Ok);
    // The keys are 5, 5 and 9. The lower bound is the first 5 at ordinal 0, while the upper bound
    // passes both copies and stops at ordinal 2.
    QCOMPARE(reader.lowerBound(5), quint64(5));
    QCOMPARE(reader.cursor(), quint64(0));
    QCOMPARE(reader.upperBound(5), quint64(9));
    QCOMPARE(reader.cursor(), quint64(2));

    CebBirchWriter empty(window, 1, 0, 1024);
    QCOMPARE(empty.begin(), Status_OperationError);
    // A window too small for the nodes refuses the buffer.
    const IedDataStoragePtr small = windowOver(QByteArray(4, '\0'));
    // Three cells take 12 bytes and the window has 4. begin still succeeds, and the first add
    // reports the failure.
    CebBirchWriter cramped(small, 1, 3, 1024);
    QCOMPARE(cramped.begin(), Status_Ok);
    QCOMPARE(cramped.add(1), Status_OperationError);
}

// Each row is an entry that attach has to refuse. The last 4 bytes are the segment count S, 12 * S
// bytes of segment ends and high words stand before it, and what remains at the front is cells.
void TstCebBirchIndex::attachChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes") << QByteArray(3, '\0');
    QTest::newRow("no segments") << QByteArray::fromHex("05000000"
                                                        "00000000");
    QTest::newRow("segments beyond the size") << QByteArray::fromHex("05000000"
                                                                     "02000000");
    // 24 bytes less 16 for one segment and the count leave two cells, so the last end has to be 1,
    // not 0.
    QTest::newRow("last end not N - 1") << QByteArray::fromHex("05000000"
                                                               "06000000"
                                                               "0000000000000000"
                                                               "01000000"
                                                               "01000000");
    QTest::newRow("not whole cells") << QByteArray::fromHex("0500000006"
                                                            "0100000000000000"
                                                            "01000000"
                                                            "01000000");
    // Three cells, ends 1, 0, 2, high words 1, 2, 3.
    QTest::newRow("descending segment ends")
        << QByteArray::fromHex("010000000200000003000000"
                               "010000000000000000000000000000000200000000000000"
                               "010000000200000003000000"
                               "03000000");
    // Two cells, ends 0, 1, high words 5, 2.
    QTest::newRow("descending high words") << QByteArray::fromHex("0100000002000000"
                                                                  "00000000000000000100000000000000"
                                                                  "0500000002000000"
                                                                  "02000000");
    // A window of the right size that no writer completed still has segment count 0, which makes
    // it a case of no segments.
    QTest::newRow("unfinished writer") << QByteArray(int(CebBirchWriter::entrySize(4, 1)), '\0');
}

void TstCebBirchIndex::attachChecks()
{
    QFETCH(QByteArray, bytes);
    CebBirchReader reader(windowOver(bytes));
    QCOMPARE(reader.attach(), Status_OperationError);
    QVERIFY(!reader.isAttached());
    QCOMPARE(reader.detach(), Status_OperationError);
    QCOMPARE(reader.current(), kBirchInvalidKey);
    QCOMPARE(reader.next(), kBirchInvalidKey);
    QCOMPARE(reader.lowerBound(0), kBirchInvalidKey);
    QCOMPARE(reader.seek(0), kBirchInvalidKey);

    CebBirchReader withoutWindow{IedDataStoragePtr()};
    QCOMPARE(withoutWindow.attach(), Status_OperationError);
}

void TstCebBirchIndex::smallTreesAgainstStd_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("b");
    // A tree of h levels is full at (b + 1)^h - 1 keys: 7 for b 1, 8 and 26 for b 2, 3 for b 3.
    // The counts include these and neighbours of them.
    for (quint64 b : {1, 2, 3}) {
        for (int count : {1, 2, 3, 5, 7, 8, 9, 26, 27, 28, 100, 333})
            QTest::addRow("N %d, b %d", count, int(b)) << count << b;
    }
}

void TstCebBirchIndex::smallTreesAgainstStd()
{
    QFETCH(int, count);
    QFETCH(quint64, b);

    // Seven keys share each high word and the low words come in pairs, 0, 0, 4, 4, 8, 8, 12, which
    // gives repeats, gaps and segment borders. Keys 6 and 7 have the same low word 12 and differ
    // only in the high word.
    std::vector<quint64> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back((quint64(i / 7) << 32) | quint64(2 * (i - i % 2)));
    const IedDataStoragePtr window = writeIndex(keys, b);
    QVERIFY(window);
    CebBirchReader reader(window, b);
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.attach(), Status_OperationError);

    std::vector<quint64> probes = {0, kBirchInvalidKey - 1};
    // Different keys of a segment lie 4 apart, so key + 1 and key - 1 are not stored. For the
    // first key, 0, key - 1 wraps to the invalid key, and that search has to end past the last key
    // as well.
    for (quint64 key : keys) {
        probes.push_back(key);
        probes.push_back(key + 1);
        probes.push_back(key - 1);
    }
    for (quint64 probe : probes) {
        const auto lower = std::lower_bound(keys.begin(), keys.end(), probe);
        QCOMPARE(reader.lowerBound(probe), lower == keys.end() ? kBirchInvalidKey : *lower);
        // The ordinal tells copies of a repeated key apart, which the key alone cannot.
        QCOMPARE(reader.cursor(), quint64(lower - keys.begin()));
        const auto upper = std::upper_bound(keys.begin(), keys.end(), probe);
        QCOMPARE(reader.upperBound(probe), upper == keys.end() ? kBirchInvalidKey : *upper);
        QCOMPARE(reader.cursor(), quint64(upper - keys.begin()));
    }
    QCOMPARE(reader.seek(0), keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        QCOMPARE(reader.next(), keys[i]);
        // The cursor follows every step inside a run as well; a step back and forth and a look
        // at the current key leave the walk where it was.
        QCOMPARE(reader.cursor(), quint64(i));
        if (i % 7 == 3) {
            QCOMPARE(reader.current(), keys[i]);
            QCOMPARE(reader.previous(), keys[i - 1]);
            QCOMPARE(reader.cursor(), quint64(i - 1));
            QCOMPARE(reader.next(), keys[i]);
            QCOMPARE(reader.cursor(), quint64(i));
        }
    }
    // Past the last key the cursor rests at the count, and a step back from there gives the last
    // key again.
    QCOMPARE(reader.next(), kBirchInvalidKey);
    QCOMPARE(reader.cursor(), quint64(count));
    QCOMPARE(reader.current(), kBirchInvalidKey);
    for (size_t i = keys.size(); i-- > 0;)
        QCOMPARE(reader.previous(), keys[i]);
    QCOMPARE(reader.previous(), kBirchInvalidKey);
    QCOMPARE(reader.detach(), Status_Ok);
}

void TstCebBirchIndex::millionKeys()
{
    const std::vector<quint64> keys = randomKeys(1000000, 2024, 3);
    const IedDataStoragePtr window = writeIndex(keys, 1024);
    QVERIFY(window);
    // Taken before the reader exists. The reader is not detached in the block below, so its
    // destructor has to bring the count back.
    const int registered = CedSubFileDataStorage::registeredCount();
    {
        CebBirchReader reader(window);
        QCOMPARE(reader.attach(), Status_Ok);
        QCOMPARE(reader.count(), quint64(keys.size()));

        std::mt19937_64 random(7);
        for (int i = 0; i < 20000; ++i) {
            // Odd rounds probe a stored key or a value beside it; when random() % 3 is 0 the
            // unsigned sum wraps to key - 1. Even rounds draw high words 6 to 10 while the keys
            // use 7 to 9, so probes also fall below the first key and above the last.
            const quint64 probe = i % 2 ? keys[random() % keys.size()] + (random() % 3) - 1
                                        : (quint64(random() % 5 + 6) << 32) | (random() % 5100000u);
            const auto lower = std::lower_bound(keys.begin(), keys.end(), probe);
            QCOMPARE(reader.lowerBound(probe), lower == keys.end() ? kBirchInvalidKey : *lower);
            QCOMPARE(reader.cursor(), quint64(lower - keys.begin()));
            const auto upper = std::upper_bound(keys.begin(), keys.end(), probe);
            QCOMPARE(reader.upperBound(probe), upper == keys.end() ? kBirchInvalidKey : *upper);
        }
        QCOMPARE(reader.lowerBound(keys.back() + 1), kBirchInvalidKey);
        QCOMPARE(reader.cursor(), quint64(keys.size()));
        QCOMPARE(reader.seek(keys.size() - 1), keys.back());
        QCOMPARE(reader.next(), kBirchInvalidKey);

        // The walk from the first key reads every key in order, also when it steps back to
        // the key before at every key, and back and forth over two keys at every third.
        bool inOrder = reader.seek(0) == keys.front();
        for (size_t i = 1; inOrder && i < keys.size(); ++i) {
            inOrder = reader.next() == keys[i] && reader.previous() == keys[i - 1]
                && reader.next() == keys[i] && reader.cursor() == i;
            if (inOrder && i % 3 == 0 && i >= 2) {
                // Two steps back reach i - 2 and two forward return to i, where the next round of
                // the walk has to start.
                inOrder = reader.previous() == keys[i - 1] && reader.previous() == keys[i - 2]
                    && reader.cursor() == i - 2 && reader.next() == keys[i - 1]
                    && reader.next() == keys[i];
            }
        }
        QVERIFY(inOrder);
    }
    // The reader released every buffer it held.
    QCOMPARE(CedSubFileDataStorage::registeredCount(), registered);
}

void TstCebBirchIndex::keysAtTheEdges_data()
{
    QTest::addColumn<std::vector<quint64>>("keys");
    QTest::addColumn<quint64>("b");

    // Keys compare as unsigned numbers: the top bit set sorts last, and the largest valid key
    // (one below the invalid key) is a key like any other.
    QTest::newRow("across the top bit")
        << std::vector<quint64>{0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull, 0xFFFFFFFF00000000ull,
                                0xFFFFFFFFFFFFFFFEull}
        << quint64(1024);
    // One key past a full root: the only cell of the second level holds the first key.
    std::vector<quint64> pastRoot;
    // Key 0 has ordinal 0 and lands in cell 1024, the only one of the second level, while the root
    // holds ordinals 1 to 1024. The high word changes at ordinal 600, so a segment border falls
    // inside the root.
    for (quint64 i = 0; i < 1025; ++i)
        pastRoot.push_back(0x100000000ull * (i / 600) + 3 * i);
    QTest::newRow("one key past a full root") << pastRoot << quint64(1024);
}

void TstCebBirchIndex::keysAtTheEdges()
{
    QFETCH(std::vector<quint64>, keys);
    QFETCH(quint64, b);

    const IedDataStoragePtr window = writeIndex(keys, b);
    QVERIFY(window);
    CebBirchReader reader(window, b);
    QCOMPARE(reader.attach(), Status_Ok);
    QCOMPARE(reader.count(), quint64(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        QCOMPARE(reader.lowerBound(keys[i]), keys[i]);
        QCOMPARE(reader.cursor(), quint64(i));
        if (keys[i] > 0)
            QCOMPARE(reader.upperBound(keys[i] - 1), keys[i]);
        QCOMPARE(reader.seek(i), keys[i]);
    }
    QCOMPARE(reader.lowerBound(0), keys.front());
    QCOMPARE(reader.upperBound(keys.back()), kBirchInvalidKey);
    QCOMPARE(reader.cursor(), quint64(keys.size()));
    // The largest valid key is stored in the first row only. There the search finds it; in the
    // other row it runs past the end.
    QCOMPARE(reader.lowerBound(kBirchInvalidKey - 1),
             keys.back() == kBirchInvalidKey - 1 ? keys.back() : kBirchInvalidKey);
    QCOMPARE(reader.detach(), Status_Ok);
}

void TstCebBirchIndex::keyText()
{
    QCOMPARE(CebBirchKey().text(), QString("@invalid"));
    QCOMPARE(CebBirchKey(5).text(), QString("@") + QString(61, '0') + "101");
}

VTL_TEST_MAIN_CORE(TstCebBirchIndex)
#include "tst_cebbirchindex.moc"
