/*
 * Builds small binary files in temporary folders and reads them back through
 * Vtl15CeimSortedRecordFile, comparing the order of the records with a known one. Records sort by
 * a little-endian 64-bit key, and a tag byte after it, or the low bits of a word record, shows
 * which of several equal keys came out first. The reader takes the file in windows of a given byte
 * size or in runs that are sorted already, so the cases shift the work between sorting and
 * merging. Readable files are read to the end, rewound and read again, because the second pass
 * must match the first.
 */
#include "Vtl15CeimSortedRecordFile.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

using namespace Vtl15;

namespace {

using Keys = QVector<quint64>;

// A record of key and a tag byte that tells records of equal keys apart.
QByteArray record(quint64 key, char tag)
{
    // The tag fills the whole record and the key then overwrites bytes 0 to 7, so byte 17, which
    // drain() reads, still holds the tag.
    QByteArray bytes(Vtl15CeimSortedRecordFile::kRecordBytes, tag);
    qToLittleEndian<quint64>(key, bytes.data());
    return bytes;
}

QString written(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("records.bin"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The QFile closes as it goes out of scope here, so the bytes are on disk before the caller
    // opens the path.
    return path;
}

// Keys and tags in the order handed out.
QString drain(Vtl15CeimSortedRecordFile& file)
{
    QStringList out;
    // A null pointer marks the end. Key and tag are copied into a string before the following
    // next() call, so nothing relies on the pointer staying valid.
    while (const uchar* r = file.next())
        out << QStringLiteral("%1%2").arg(qFromLittleEndian<quint64>(r)).arg(QChar(r[17]));
    return out.join(QLatin1Char(' '));
}

} // namespace

// Records come back in key order across windows, the earlier window first for equal keys, and a
// second time after a rewind.
class TstVtl15CeimSortedRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void recordsInKeyOrder_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("windowRecords");
        QTest::addColumn<QString>("order");
        QTest::newRow("empty") << QByteArray() << 3 << "";
        QTest::newRow("one window")
            << record(5, 'a') + record(1, 'b') + record(3, 'c') << 3 << "1b 3c 5a";
        // Windows of three give 2b 7c 9a and a last window holding 4d alone, so the merge has to
        // slot 4d in after 2b.
        QTest::newRow("a window and one record") << record(9, 'a') + record(2, 'b') + record(7, 'c')
                + record(4, 'd') << 3 << "2b 4d 7c 9a";
        // Windows of two sort to 1a 6x and 0b 6y. The merge then meets both sixes at once and must
        // take x, from the earlier window.
        QTest::newRow("equal keys of two windows")
            << record(6, 'x') + record(1, 'a') + record(6, 'y') + record(0, 'b') << 2
            << "0b 1a 6x 6y";
        // All three records fit in one window, so the order of x and y depends on the sort being
        // stable, not on the merge.
        QTest::newRow("equal keys of one window keep their order")
            << record(6, 'x') + record(1, 'a') + record(6, 'y') << 3 << "1a 6x 6y";
        // The low byte comes first: key 256 is read after key 1 (the other byte order would swap
        // them).
        QTest::newRow("little-endian keys")
            << record(256, 'b') + record(1, 'a') + record(0x0100000000000000ull, 'c') << 3
            << QStringLiteral("1a 256b %1c").arg(0x0100000000000000ull);
        // With one record per window the order comes from the merge alone. A signed comparison
        // would put the keys with the top bit set, z and h, before 0.
        QTest::newRow("keys compare unsigned")
            << record(~quint64(0), 'z') + record(quint64(1) << 63, 'h') + record(0, 'a') << 1
            << QStringLiteral("0a %1h %2z").arg(quint64(1) << 63).arg(~quint64(0));
    }
    void recordsInKeyOrder()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, windowRecords);
        QFETCH(QString, order);
        QTemporaryDir dir;
        Vtl15CeimSortedRecordFile file(written(dir, bytes),
                                       windowRecords * Vtl15CeimSortedRecordFile::kRecordBytes);
        QCOMPARE(file.status(), Status_Ok);
        QCOMPARE(file.recordCount(),
                 quint64(bytes.size() / Vtl15CeimSortedRecordFile::kRecordBytes));
        QCOMPARE(drain(file), order);
        // Asking again after the end still gives null; only rewind() starts the records over.
        QVERIFY(!file.next());
        QCOMPARE(file.rewind(), Status_Ok);
        QCOMPARE(drain(file), order);
    }

    // Word records sort by the bits above the shift only: of equal keys, whatever the bits below,
    // the earlier window's first, and runs merged as they are keep the file's order.
    void wordRecordsByTheBitsAboveTheShift_data()
    {
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("order");
        QTest::newRow("sorted windows") << false << "1:2 3:9 3:1 5:7 5:0";
        QTest::newRow("merged runs") << true << "1:2 3:9 3:1 5:7 5:0";
    }
    void wordRecordsByTheBitsAboveTheShift()
    {
        QFETCH(bool, runs);
        QFETCH(QString, order);
        constexpr int kShift = 4;
        // The run case needs input that ascends within each run: 3:9 5:7, then 1:2 3:1 5:0. The
        // other list is unsorted; its windows of two become 3:9 5:7, then 3:1 5:0, then 1:2. Both
        // merge to the same order, and comparing whole words would wrongly put 3:1 before 3:9.
        const QVector<QPair<quint64, quint64>> records = runs
            ? QVector<QPair<quint64, quint64>>{{3, 9}, {5, 7}, {1, 2}, {3, 1}, {5, 0}}
            : QVector<QPair<quint64, quint64>>{{5, 7}, {3, 9}, {5, 0}, {3, 1}, {1, 2}};
        QByteArray bytes;
        for (const auto& r : records) {
            QByteArray word(Vtl15CeimSortedRecordFile::kWordRecordBytes, '\0');
            // The key sits above the four low bits, so 3:9 is stored as 3 * 16 + 9 = 57. The
            // second number must stay below 16 or it would spill into the key.
            qToLittleEndian<quint64>(r.first << kShift | r.second, word.data());
            bytes += word;
        }
        QTemporaryDir dir;
        const QString path = written(dir, bytes);
        // Runs are given by the index of their first record, here 0 and 2, while windows are given
        // as a size in bytes, here two word records.
        const std::unique_ptr<Vtl15CeimSortedRecordFile> file(
            runs
                ? new Vtl15CeimSortedRecordFile(path, std::vector<quint64>{0, 2},
                                                Vtl15CeimSortedRecordFile::kWordRecordBytes, kShift)
                : new Vtl15CeimSortedRecordFile(
                    path, 2 * Vtl15CeimSortedRecordFile::kWordRecordBytes,
                    Vtl15CeimSortedRecordFile::kWordRecordBytes, kShift));
        QCOMPARE(file->status(), Status_Ok);
        QCOMPARE(file->recordCount(), quint64(5));
        for (int pass = 0; pass < 2; ++pass) {
            QStringList out;
            while (const uchar* r = file->next()) {
                const quint64 word = qFromLittleEndian<quint64>(r);
                out << QStringLiteral("%1:%2").arg(word >> kShift).arg(word & 15);
            }
            QCOMPARE(out.join(QLatin1Char(' ')), order);
            QCOMPARE(file->rewind(), Status_Ok);
        }
    }

    // Runs far longer than the block a run reads at once: every key once, in order, twice.
    void longRunsInKeyOrder()
    {
        constexpr int kRecords = 20000;
        QByteArray bytes;
        // 7919 shares no factor with 20000, so the products modulo 20000 hit each key from 0 to
        // 19999 exactly once, well scattered: 0, 7919, 15838, 3757 and so on. Windows of 9000
        // records then leave two full runs and one of 2000.
        for (int i = 0; i < kRecords; ++i)
            bytes += record(quint64(i) * 7919 % kRecords, 'r');
        QTemporaryDir dir;
        Vtl15CeimSortedRecordFile file(written(dir, bytes),
                                       9000 * Vtl15CeimSortedRecordFile::kRecordBytes);
        QCOMPARE(file.status(), Status_Ok);
        for (int pass = 0; pass < 2; ++pass) {
            quint64 expected = 0;
            while (const uchar* r = file.next()) {
                QCOMPARE(qFromLittleEndian<quint64>(r), expected);
                ++expected;
            }
            // The comparison in the loop sees only records that were handed out, so this count is
            // what catches a pass that ends early.
            QCOMPARE(expected, quint64(kRecords));
            QCOMPARE(file.rewind(), Status_Ok);
        }
    }

    void damagedFilesGiveAStatusNotAStop()
    {
        QTemporaryDir dir;
        // The expected warning has to be announced before the constructor runs, as that is where
        // the file is opened and checked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Zly rozmiar pliku"));
        // One whole record and three stray bytes: the size is no multiple of the record size, so
        // even the whole record is held back and rewind() repeats the status.
        Vtl15CeimSortedRecordFile cut(written(dir, record(1, 'a') + "xyz"));
        QCOMPARE(cut.status(), Status_Analysis_DataError);
        QVERIFY(!cut.next());
        QCOMPARE(cut.rewind(), Status_Analysis_DataError);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error opening file"));
        Vtl15CeimSortedRecordFile missing(dir.filePath(QStringLiteral("missing.bin")));
        QCOMPARE(missing.status(), Status_OpenError);
        QVERIFY(!missing.next());
        // A failed open must not leave an empty file behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.bin"))));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CeimSortedRecordFile)
#include "tst_vtl15ceimsortedrecordfile.moc"
