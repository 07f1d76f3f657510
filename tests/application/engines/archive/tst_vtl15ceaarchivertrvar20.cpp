/*
 * Checks an archive format that keeps its index behind the data and can be changed in place: exact
 * bytes, reading back, refused input, read-only use, large files and threads. Most tests drive the
 * archiver on files in m_dir and compare them with images from kHeader, le64() and record(). The
 * interruption tests work on ArchiveIndex instead: they apply every prefix of its planned file
 * steps to an image, as a killed process would leave it, and require the archiver to open the
 * result. The search for an older index is also measured, by counting the bytes it reads.
 */
#include "ArchiveEntryReading.h"
#include "ArchiveIndex.h"
#include "CedSubFileDataStorage.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Vtl15;

namespace {

// Eight bytes of magic with its NUL, then the alignment unit 1 in four little-endian bytes. Data
// begins at offset 12, the number that also starts every index.
const QByteArray kHeader = QByteArray("TRVAR20\0\x01\0\0\0", 12);

QByteArray le64(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint64>(value, bytes.data());
    return bytes;
}

// One index record: type, name, NUL, end offset. The start is not stored; it follows from the end
// of the entry before. As the index lies right behind the data, the last record's end is also the
// index's offset, so the last eight bytes of a file point to its index.
QByteArray record(const QByteArray& name, qint64 end, char type = 1)
{
    return QByteArray(1, type) + name + '\0' + le64(end);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check leaves only this helper and not the calling test, though the failure is recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Bytes that depend on position and seed, so a read from the wrong offset or the wrong entry
// shows. pattern(3, 2) is 26, 33, 40.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 13) & 0xFF);
    return bytes;
}

// Reads from memory as from a file: short at the end, empty outside. The bytes are captured by
// value, so the reader stays valid after the caller's array is gone.
ArchiveIndex::ByteReader readerOver(const QByteArray& bytes)
{
    return [bytes](qint64 offset, qint64 size) {
        if (offset < 0 || offset >= bytes.size())
            return QByteArray();
        return bytes.mid(int(offset), int(size));
    };
}

// Applies the first `budget` units of a plan (one per written byte, one per length change) to a
// file image, as a process killed at that moment leaves it.
QByteArray applyPrefix(QByteArray file, const QVector<ArchiveIndex::FileStep>& steps, qint64 budget)
{
    for (const ArchiveIndex::FileStep& step : steps) {
        if (budget <= 0)
            break;
        // A length change is one unit, since it happens completely or not at all.
        if (step.resizeTo >= 0) {
            const int old = file.size();
            // resize() leaves new bytes of a QByteArray undefined, while a file that grows reads
            // as zero there.
            file.resize(int(step.resizeTo));
            if (file.size() > old)
                std::fill(file.begin() + old, file.end(), '\0');
            --budget;
            continue;
        }
        // The last step may be cut in the middle: with a budget of 5 and a step of 8 bytes, five
        // are written and the loop then ends.
        const int n = int(qMin<qint64>(budget, step.bytes.size()));
        // A write behind the end leaves a gap, which a file system fills with zeros. The image
        // grows only as far as the bytes really written.
        if (step.offset + n > file.size()) {
            const int old = file.size();
            file.resize(int(step.offset + n));
            std::fill(file.begin() + old, file.end(), '\0');
        }
        std::copy(step.bytes.constBegin(), step.bytes.constBegin() + n,
                  file.begin() + int(step.offset));
        budget -= n;
    }
    return file;
}

// Must count exactly as applyPrefix() spends: a length change and a write of 8 bytes are 9 units.
// Otherwise the loop over all budgets would miss the last cuts.
qint64 unitsOf(const QVector<ArchiveIndex::FileStep>& steps)
{
    qint64 units = 0;
    for (const ArchiveIndex::FileStep& step : steps)
        units += step.resizeTo >= 0 ? 1 : step.bytes.size();
    return units;
}

// Counts the warnings that begin with a text, and keeps them out of the test log.
struct WarningCounter
{
    // The statics are set before the handler is installed, as the handler uses them at once. Qt
    // takes a plain function here, so it can reach the object only through a static; hence one
    // counter can live at a time.
    explicit WarningCounter(const char* prefix)
    {
        s_prefix = prefix;
        s_counter = this;
        m_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter()
    {
        // The reverse order of the constructor: once the old handler is back, nothing reads
        // s_counter any more.
        qInstallMessageHandler(m_previous);
        s_counter = nullptr;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String(s_prefix))) {
            ++s_counter->count;
            return;
        }
        // Everything else goes to the handler that was there before. That is what keeps
        // QTest::ignoreMessage() working while a counter lives.
        s_counter->m_previous(type, context, message);
    }

    int count = 0;
    static const char* s_prefix;
    static WarningCounter* s_counter;

private:
    QtMessageHandler m_previous = nullptr;
};

// Definitions of the static members, which the class only declares.
const char* WarningCounter::s_prefix = "";
WarningCounter* WarningCounter::s_counter = nullptr;

} // namespace

// The archive file: its exact bytes, reading back, changes, failures, read-only media, and that
// no interruption of a change leaves a file that does not open.
class TstVtl15CeaArchiverTRVAR20 : public QObject
{
    Q_OBJECT

private slots:
    void emptyArchiveBytes();
    void oneEntryBytes();
    void appendResizeAndReadBack();
    void resizeLastEntryStorage();
    void namesAndSizes_data();
    void namesAndSizes();
    void entriesAtOnce_data();
    void entriesAtOnce();
    void entriesAtOnceRefused_data();
    void entriesAtOnceRefused();
    void longestNameReadsBack();
    void corruptFiles_data();
    void corruptFiles();
    void closedAndBusy();
    void readOnlyFile();
    void readOnlyMode();
    void createTruncates();
    void windowsOutliveArchive();
    void entryBeyondFourGibibytes();
    void readArchiveEntry();
    void interruptedAtEveryByte_data();
    void interruptedAtEveryByte();
    void damagedTailSearchIsBounded_data();
    void damagedTailSearchIsBounded();
    void damagedTailSearchStops();
    void largeDamagedFileOpensInBoundedTime();
    void damagedFileSearchedOncePerScope();
    void readersWhileAppending();

private:
    // Gives each test a path in the common folder. The folder is not emptied between tests or
    // rows, so names are kept distinct or the file is truncated.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// The smallest archive has 20 bytes: the header and an index that is nothing but the number 12.
// That number is at once the start of the index and the pointer to it, since the index lies at
// offset 12.
void TstVtl15CeaArchiverTRVAR20::emptyArchiveBytes()
{
    const QString file = path("empty.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.fileName(), file);
        QCOMPARE(archiver.close(), Status_Ok);
        QCOMPARE(archiver.fileName(), QString());
    }
    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes, kHeader + le64(12));
    QCOMPARE(bytes.right(8), le64(12));

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    QVERIFY(archiver.isOpen());
    QVERIFY(archiver.entryNames().isEmpty());
    QCOMPARE(archiver.close(), Status_Ok);
    // Opening and closing without a change must not write, not even the same index again.
    QCOMPARE(readFile(file), kHeader + le64(12));
}

// Pins the layout with one entry: 12 bytes of header, 5 of data, 8 for the index's start and a
// record of 1 + 6 + 1 + 8 = 16, together 41.
void TstVtl15CeaArchiverTRVAR20::oneEntryBytes()
{
    const QString file = path("config.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
    }
    const QByteArray expected = kHeader + "abcde" + le64(12) + record("config", 17);
    QCOMPARE(readFile(file).size(), 41);
    QCOMPARE(readFile(file), expected);

    // The file is complete without close: after every change it ends with a whole index.
    const QString unclosed = path("unclosed.trvar20");
    // This archiver stays open while the file is read, so what is compared was on disk before any
    // close.
    Vtl15CeaArchiverTRVAR20 writer;
    QCOMPARE(writer.create(unclosed, 1), Status_Ok);
    QCOMPARE(writer.addEntryData("config", "abcde", true), Status_Ok);
    QCOMPARE(readFile(unclosed), expected);

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    QCOMPARE(archiver.entryNames(), QStringList{"config"});
    QCOMPARE(archiver.readEntry("config"), QByteArray("abcde"));
}

// Follows the offsets through a series of changes: a is 12 to 112, b ends at 115, c is empty at
// 115, and d begins there.
void TstVtl15CeaArchiverTRVAR20::appendResizeAndReadBack()
{
    const QString file = path("grow.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("a", pattern(100, 1), true), Status_Ok);
        QCOMPARE(archiver.addEntryData("b", pattern(3, 2), true), Status_Ok);
        QCOMPARE(archiver.addEntryData("c", QByteArray(), true), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
    }
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    QCOMPARE(archiver.entryNames(), (QStringList{"a", "b", "c"}));
    QCOMPARE(archiver.readEntry("c"), QByteArray());

    // Windows read any part of an entry; a range past the window is refused.
    IedDataStoragePtr a;
    QCOMPARE(archiver.entry("a", a), Status_Ok);
    QCOMPARE(a->size(), quint64(100));
    const uchar* part = a->mapRead(10, 20);
    QVERIFY(part);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(part), 20), pattern(100, 1).mid(10, 20));
    QCOMPARE(a->unmapRead(part), Status_Ok);
    // Offset 100 is just behind the window, and 50 + 51 = 101 is one byte too far. Both are
    // refused whole and not shortened.
    QVERIFY(!a->mapRead(100, 1));
    QVERIFY(!a->mapRead(50, 51));

    // Append after reopening, then grow the new last entry: the grown part reads as zero, also
    // where the index lay before.
    QCOMPARE(archiver.addEntryData("d", pattern(7, 4), true), Status_Ok);
    // "c" is not the last entry; changing its end would run into "d".
    QCOMPARE(archiver.resizeLastEntry("c", 10), Status_ArgumentInvalid);
    // With "d" at 115 to 122 the index took the 52 bytes from 122 to 174. Growing to 300 puts "d"
    // over that range, so the old index must be cleared for the new part to read as zero.
    QCOMPARE(archiver.resizeLastEntry("d", 300), Status_Ok);
    QCOMPARE(archiver.readEntry("d"), pattern(7, 4) + QByteArray(293, '\0'));
    // Shrinking keeps the first bytes and moves the end back to 120, where the index must follow.
    QCOMPARE(archiver.resizeLastEntry("d", 5), Status_Ok);
    QCOMPARE(archiver.readEntry("d"), pattern(5, 4));
    QCOMPARE(archiver.close(), Status_Ok);

    // The index moved behind the new end: a + b + c + d = 108 data bytes.
    const QByteArray bytes = readFile(file);
    // Four records of 11 bytes and the leading 8 make 52, so the file ends at 172 and nothing of
    // the 300 bytes stays behind.
    const QByteArray index =
        le64(12) + record("a", 112) + record("b", 115) + record("c", 115) + record("d", 120);
    QCOMPARE(bytes.size(), 120 + index.size());
    QCOMPARE(bytes.mid(120), index);

    QCOMPARE(archiver.open(file), Status_Ok);
    QCOMPARE(archiver.readEntry("a"), pattern(100, 1));
    QCOMPARE(archiver.readEntry("b"), pattern(3, 2));
    QCOMPARE(archiver.readEntry("d"), pattern(5, 4));
    QVERIFY(archiver.readEntry("missing").isEmpty());
    // Starts with a valid window, to show that a failed lookup clears the pointer.
    IedDataStoragePtr none = a;
    QCOMPARE(archiver.entry("missing", none), Status_NoResources);
    QVERIFY(none.isNull());
}

// Resizes by window and not by name. The window must belong to this archive and be its last entry;
// a null one, an earlier entry and a foreign one of the same name are refused.
void TstVtl15CeaArchiverTRVAR20::resizeLastEntryStorage()
{
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.create(path("storage.trvar20"), 1), Status_Ok);
    QCOMPARE(archiver.addEntryData("first", "12345", true), Status_Ok);
    QCOMPARE(archiver.addEntryData("last", "678", true), Status_Ok);

    IedDataStoragePtr first;
    IedDataStoragePtr last;
    QCOMPARE(archiver.entry("first", first), Status_Ok);
    QCOMPARE(archiver.entry("last", last), Status_Ok);
    QCOMPARE(archiver.resizeLastEntryStorage(IedDataStoragePtr(), 4), Status_ArgumentInvalid);
    QCOMPARE(archiver.resizeLastEntryStorage(first, 4), Status_ArgumentInvalid);

    // A window of the same name over another archive is not this archive's last entry.
    Vtl15CeaArchiverTRVAR20 other;
    QCOMPARE(other.create(path("other.trvar20"), 1), Status_Ok);
    QCOMPARE(other.addEntryData("last", "xyz", true), Status_Ok);
    IedDataStoragePtr foreign;
    QCOMPARE(other.entry("last", foreign), Status_Ok);
    QCOMPARE(archiver.resizeLastEntryStorage(foreign, 4), Status_ArgumentInvalid);

    // The window taken before is resized along with the entry, so its holder can go on writing
    // without fetching a new one.
    QCOMPARE(archiver.resizeLastEntryStorage(last, 6), Status_Ok);
    QCOMPARE(last->size(), quint64(6));
    // Writes the three new bytes at offset 3, behind the old "678". The first entry is read
    // afterwards to show that the write stayed in place.
    uchar* tail = last->mapWrite(3, 3);
    QVERIFY(tail);
    std::memcpy(tail, "9AB", 3);
    QCOMPARE(last->unmapWrite(tail), Status_Ok);
    QCOMPARE(archiver.readEntry("last"), QByteArray("6789AB"));
    QCOMPARE(archiver.readEntry("first"), QByteArray("12345"));
}

// Names may have up to 499 UTF-8 bytes, 500 with the NUL. So 500 letters are too many, and so are
// 250 characters of two bytes each.
void TstVtl15CeaArchiverTRVAR20::namesAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("status");

    QTest::newRow("present name") << "config" << qint64(1) << int(Status_AlreadyExists);
    QTest::newRow("empty name") << "" << qint64(1) << int(Status_ArgumentInvalid);
    QTest::newRow("500 bytes") << QString(500, 'n') << qint64(1) << int(Status_ArgumentInvalid);
    QTest::newRow("250 two-byte characters")
        << QString(250, QChar(0x00E9)) << qint64(1) << int(Status_ArgumentInvalid);
    QTest::newRow("NUL inside") << QString::fromLatin1("a\0b", 3) << qint64(1)
                                << int(Status_ArgumentInvalid);
    // A single surrogate has no UTF-8 form. It would be stored as something else and the name
    // would not read back.
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) << qint64(1) << int(Status_ArgumentInvalid);
    QTest::newRow("negative size") << "neg" << qint64(-1) << int(Status_ArgumentInvalid);
    // The size alone fits 64 bits, but added to the entry's start it does not. The sum must be
    // checked before it is used as an end offset.
    QTest::newRow("size overflows")
        << "huge" << std::numeric_limits<qint64>::max() << int(Status_ArgumentInvalid);
    QTest::newRow("non-ASCII name")
        << QString::fromUtf8("Zeitr\xC3\xA4ume/\xE2\x82\xAC") << qint64(2) << int(Status_Ok);
}

void TstVtl15CeaArchiverTRVAR20::namesAndSizes()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(int, status);

    const QString file = path("names.trvar20");
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.create(file, 1), Status_Ok);
    QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
    const QByteArray before = readFile(file);

    // addEntry() takes a size and no data. The space it reserves must read as zeros, as the check
    // at the end shows.
    QCOMPARE(int(archiver.addEntry(name, size, true)), status);
    if (status != Status_Ok) {
        // A refused entry changes nothing, in memory or on disk.
        QCOMPARE(readFile(file), before);
        QCOMPARE(archiver.entryNames(), QStringList{"config"});
        return;
    }
    QCOMPARE(archiver.close(), Status_Ok);
    QCOMPARE(archiver.open(file), Status_Ok);
    // After reopening, the name comes from the file, so this also proves its way through UTF-8 and
    // back.
    QCOMPARE(archiver.entryNames(), (QStringList{"config", name}));
    QCOMPARE(archiver.readEntry(name), QByteArray(int(size), '\0'));
}

// The row of short entries has 60 old ones with names of 7 bytes. Their index takes 8 + 60 * 17 =
// 1028 bytes, while the data added is 4 bytes and padding, so the new index is written over most
// of the old one.
void TstVtl15CeaArchiverTRVAR20::entriesAtOnce_data()
{
    QTest::addColumn<quint32>("alignment");
    // Entries already in the archive (with data) and the entries then added (sizes; a negative
    // size is an unaligned entry of that many bytes).
    QTest::addColumn<QVector<int>>("before");
    QTest::addColumn<QVector<int>>("added");

    QTest::newRow("into an empty archive") << 4u << QVector<int>{} << QVector<int>{40, 4100, 7};
    QTest::newRow("behind entries, aligned and not")
        << 16u << QVector<int>{100, 3} << QVector<int>{5, -3, 0, 2048, -1, 33};
    // The data added is shorter than the index already on disk, as with the small levels of
    // a time index, so the new index overlaps the old one.
    QTest::newRow("short entries over a long index")
        << 4u << QVector<int>(60, 1) << QVector<int>{0, 1, 2, 0, -1};
    QTest::newRow("only empty entries") << 1u << QVector<int>{9} << QVector<int>{0, 0, 0};
    QVector<int> many;
    // Every fifth entry is unaligned with up to 16 bytes, the others are aligned with up to 22.
    // For i = 5 this gives -5, for i = 23 an aligned empty entry.
    for (int i = 0; i < 300; ++i)
        many.append(i % 5 == 0 ? -(i % 17) : i % 23);
    QTest::newRow("hundreds") << 4u << QVector<int>{10, 20} << many;
}

void TstVtl15CeaArchiverTRVAR20::entriesAtOnce()
{
    // The entries added at once leave the very file that adding them one by one leaves, and the
    // windows handed back lie over them.
    QFETCH(quint32, alignment);
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, added);
    // Three digits with leading zeros keep all names equally long, so the size of the index
    // depends on the number of entries alone.
    const auto name = [](const char* prefix, int i) {
        return QString::fromLatin1(prefix) + QString::number(i).rightJustified(3, '0');
    };
    QVector<Vtl15CeaArchiverTRVAR20::NewEntry> entries;
    for (int i = 0; i < added.size(); ++i)
        entries.append({name("levels/new_", i), qAbs(added.at(i)), added.at(i) >= 0});

    // Pass 0 adds one by one and pass 1 all at once, with the same steps around them, so the two
    // files may differ only through that.
    QByteArray files[2];
    for (int atOnce = 0; atOnce < 2; ++atOnce) {
        const QString file = path(atOnce ? "once.trvar20" : "onebyone.trvar20");
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, alignment), Status_Ok);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(archiver.addEntryData(name("old_", i), pattern(before.at(i), i), true),
                     Status_Ok);
        QVector<IedDataStoragePtr> windows;
        if (atOnce) {
            QCOMPARE(archiver.addEntries(entries, &windows), Status_Ok);
        } else {
            for (const auto& entry : qAsConst(entries)) {
                QCOMPARE(archiver.addEntry(entry.name, entry.size, entry.aligned), Status_Ok);
                IedDataStoragePtr window;
                QCOMPARE(archiver.entry(entry.name, window), Status_Ok);
                windows.append(window);
            }
        }
        QCOMPARE(windows.size(), entries.size());
        // Each entry is filled with a letter of its own through its window. If a window lay over
        // the wrong place, it would overwrite a neighbour and the files or the contents read back
        // would differ.
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(windows.at(i)->size(), quint64(entries.at(i).size));
            // An empty entry has no bytes to map or fill.
            if (entries.at(i).size == 0)
                continue;
            uchar* bytes = windows.at(i)->mapWrite(0, windows.at(i)->size());
            QVERIFY(bytes);
            std::memset(bytes, 'a' + i % 26, size_t(entries.at(i).size));
            QCOMPARE(windows.at(i)->unmapWrite(bytes), Status_Ok);
        }
        QCOMPARE(archiver.close(), Status_Ok);
        files[atOnce] = readFile(file);
    }
    // Compares headers, padding, data and index in one go, so gaps between aligned entries have to
    // agree as well.
    QCOMPARE(files[1], files[0]);

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(path("once.trvar20")), Status_Ok);
    QCOMPARE(archiver.entryNames().size(), before.size() + added.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(archiver.readEntry(name("old_", i)), pattern(before.at(i), i));
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(archiver.readEntry(entries.at(i).name),
                 QByteArray(int(entries.at(i).size), char('a' + i % 26)));
}

// In each row the first entry is acceptable and a later one is not, so a version that adds entries
// as it checks them would leave "x" behind.
void TstVtl15CeaArchiverTRVAR20::entriesAtOnceRefused_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("lastSize");
    QTest::addColumn<int>("status");

    QTest::newRow("present name") << QStringList{"x", "config"} << qint64(1)
                                  << int(Status_AlreadyExists);
    // Neither "x" is in the archive yet. The names have to be compared with each other too, not
    // only with those present.
    QTest::newRow("name given twice")
        << QStringList{"x", "y", "x"} << qint64(1) << int(Status_AlreadyExists);
    QTest::newRow("empty name") << QStringList{"x", ""} << qint64(1) << int(Status_ArgumentInvalid);
    QTest::newRow("negative size")
        << QStringList{"x", "y"} << qint64(-1) << int(Status_ArgumentInvalid);
    QTest::newRow("size overflows") << QStringList{"x", "y"} << std::numeric_limits<qint64>::max()
                                    << int(Status_ArgumentInvalid);
}

void TstVtl15CeaArchiverTRVAR20::entriesAtOnceRefused()
{
    // One refused entry refuses them all: nothing changes, in memory or on disk.
    QFETCH(QStringList, names);
    QFETCH(qint64, lastSize);
    QFETCH(int, status);
    const QString file = path("refused.trvar20");
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.create(file, 4), Status_Ok);
    QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
    const QByteArray before = readFile(file);
    QVector<Vtl15CeaArchiverTRVAR20::NewEntry> entries;
    // All entries get 8 bytes except the last, which gets the size of the row.
    for (int i = 0; i < names.size(); ++i)
        entries.append({names.at(i), i + 1 == names.size() ? lastSize : 8, true});
    // The list starts with one element, so finding it empty shows that a refused call clears it.
    QVector<IedDataStoragePtr> windows{IedDataStoragePtr()};
    QCOMPARE(int(archiver.addEntries(entries, &windows)), status);
    QVERIFY(windows.isEmpty());
    QCOMPARE(readFile(file), before);
    QCOMPARE(archiver.entryNames(), QStringList{"config"});
    // "x" was part of every refused list. That it can be added now shows its name was not kept.
    QCOMPARE(archiver.addEntry("x", 3, true), Status_Ok);
}

// 499 bytes and the NUL fill the 500 bytes that a reader looks at for a name, so this is the
// longest one that can come back.
void TstVtl15CeaArchiverTRVAR20::longestNameReadsBack()
{
    const QString file = path("long.trvar20");
    const QString name(499, 'x');
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData(name, "v", true), Status_Ok);
    }
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    QCOMPARE(archiver.entryNames(), QStringList{name});
    QCOMPARE(archiver.readEntry(name), QByteArray("v"));
}

// Each image breaks one rule of the format. In the last row the unit is 4 and "a" ends at 13; the
// unaligned entry starts there and reads "abcde". Rounded up to 16, it would lose its first three
// bytes.
void TstVtl15CeaArchiverTRVAR20::corruptFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // The five bytes of data end at 17, so the record says 17, and as the last eight bytes of the
    // file it also points to the index.
    const QByteArray valid = kHeader + "abcde" + le64(12) + record("config", 17);
    QTest::newRow("shorter than the magic") << QByteArray("TRVAR") << int(Status_ReadError);
    QTest::newRow("empty file") << QByteArray() << int(Status_ReadError);
    // An unfamiliar magic is answered with NoMatch, so a caller can tell another format from a
    // damaged archive. A file too short to hold the magic is a read error.
    QTest::newRow("other magic") << QByteArray("TRVAR10\0\x01\0\0\0", 12) + le64(12)
                                 << int(Status_NoMatch);
    QTest::newRow("magic without NUL")
        << QByteArray("TRVAR20x\x01\0\0\0", 12) + le64(12) << int(Status_NoMatch);
    // Two of the four bytes of the alignment unit are missing.
    QTest::newRow("no alignment unit")
        << QByteArray("TRVAR20\0\x01\0", 10) << int(Status_ReadError);
    QTest::newRow("header only") << kHeader << int(Status_ReadError);
    // The last eight bytes say 3, which lies inside the header; no index can begin before offset
    // 12.
    QTest::newRow("pointer before the data")
        << kHeader + "abcde" + le64(3) << int(Status_OperationError);
    // The file has 12 + 5 + 8 = 25 bytes, so an index at 1000 cannot be read.
    QTest::newRow("pointer past the end")
        << kHeader + "abcde" + le64(1000) << int(Status_ReadError);
    // The pointer is right, but the index it leads to starts with 13. This number is how an index
    // is recognised.
    QTest::newRow("index not starting with 12")
        << kHeader + "abcde" + le64(13) + record("config", 17) << int(Status_OperationError);
    // The last eight bytes are a valid pointer, so the index is reached and the fault is met in
    // the record.
    QTest::newRow("name without NUL in 500 bytes")
        << kHeader + "abcde" + le64(12) + QByteArray(1, 1) + QByteArray(600, 'n') + le64(17)
        << int(Status_ReadError);
    QTest::newRow("empty name") << kHeader + "abcde" + le64(12) + record("", 17)
                                << int(Status_ReadError);
    // The entry would end at 99, although the index begins at 17 and all data has to lie before
    // it.
    QTest::newRow("entry ending past the index")
        << kHeader + "abcde" + le64(12) + record("b", 99) + le64(17) << int(Status_ReadError);
    // "a" ends at 16, so "b" begins there and its end at 14 would give it a negative size.
    QTest::newRow("entry ending before its start") << kHeader + "abcde" + le64(12) + record("a", 16)
            + record("b", 14) + record("c", 17) << int(Status_ReadError);
    // An end so large must be compared without adding to it first, or the check itself would
    // overflow.
    QTest::newRow("huge end offset")
        << kHeader + "abcde" + le64(12) + record("a", std::numeric_limits<qint64>::max()) + le64(17)
        << int(Status_ReadError);
    QTest::newRow("unknown entry type")
        << kHeader + "abcde" + le64(12) + record("config", 17, 7) << int(Status_ReadError);
    QTest::newRow("valid") << valid << int(Status_Ok);
    // A unit of 0 in a file is read as 1, though create() refuses it. Rounding to a multiple of 0
    // would divide by zero.
    QTest::newRow("alignment unit 0 taken as 1") << QByteArray("TRVAR20\0\0\0\0\0", 12) + "abcde"
            + le64(12) + record("config", 17) << int(Status_Ok);
    // Files of earlier versions hold entries of type 0, which start where the previous one ends.
    QTest::newRow("unaligned entry after an aligned one") << QByteArray("TRVAR20\0\x04\0\0\0", 12)
            + "x" + "abcde" + le64(12) + record("a", 13)
            + record("config", 18, 0) << int(Status_Ok);
}

void TstVtl15CeaArchiverTRVAR20::corruptFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    const QString file = path("corrupt.trvar20");
    writeFile(file, bytes);
    Vtl15CeaArchiverTRVAR20 archiver;
    // Failures are logged, except the answer that a file is no archive.
    if (status != Status_Ok && status != Status_NoMatch)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Unable to read archive .* status: "
                                                + statusToString(Status(status)) + "$"));
    // The warning expected above names the status, so the log and the return value have to agree.
    QCOMPARE(int(archiver.open(file)), status);
    QCOMPARE(archiver.isOpen(), status == Status_Ok);
    if (status == Status_Ok) {
        QCOMPARE(archiver.readEntry("config"), QByteArray("abcde"));
        QCOMPARE(archiver.close(), Status_Ok);
    } else {
        // After a refusal nothing of the file may remain: no names, no file name, not open.
        QVERIFY(archiver.entryNames().isEmpty());
        QCOMPARE(archiver.fileName(), QString());
    }
    // Opening never changes the file.
    QCOMPARE(readFile(file), bytes);
}

// Pins the status of each call on a closed archiver, and of a second create() or open() on one in
// use. Callers tell the cases apart by these values.
void TstVtl15CeaArchiverTRVAR20::closedAndBusy()
{
    Vtl15CeaArchiverTRVAR20 archiver;
    IedDataStoragePtr storage;
    QCOMPARE(archiver.open(path("missing.trvar20")), Status_NotFound);
    QCOMPARE(archiver.open(m_dir.path()), Status_NotFound);
    QCOMPARE(archiver.entry("config", storage), Status_ReadError);
    QCOMPARE(archiver.addEntry("config", 1, true), Status_WriteError);
    QCOMPARE(archiver.addEntryData("config", "x", true), Status_WriteError);
    QCOMPARE(archiver.resizeLastEntry("config", 1), Status_NoResources);
    QCOMPARE(archiver.writeIndex(), Status_OperationInvalid);
    QCOMPARE(archiver.close(), Status_OperationInvalid);
    QVERIFY(archiver.readEntry("config").isEmpty());
    // A refused create() leaves the archiver closed, as does the next one, whose folder does not
    // exist and is not made. That is why the create() after them succeeds.
    QCOMPARE(archiver.create(path("busy.trvar20"), 0), Status_ArgumentInvalid);
    QCOMPARE(archiver.create(m_dir.filePath("no/such/folder/a.trvar20"), 1), Status_OpenError);

    QCOMPARE(archiver.create(path("busy.trvar20"), 1), Status_Ok);
    QCOMPARE(archiver.create(path("busy2.trvar20"), 1), Status_Busy);
    QCOMPARE(archiver.open(path("busy.trvar20")), Status_Busy);
    // The archive is open now but has no entry, and the answer is the same as for a closed one:
    // there is no last entry.
    QCOMPARE(archiver.resizeLastEntry("config", 1), Status_NoResources);
    QCOMPARE(archiver.writeIndex(), Status_Ok);
}

// Without a mode, open() falls back to reading if the file cannot be written. If writing is asked
// for explicitly, the same file is refused.
void TstVtl15CeaArchiverTRVAR20::readOnlyFile()
{
    const QString file = path("readonly.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
    }
    const QByteArray before = readFile(file);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Permissions bind everyone but the superuser, who can write the file all the same.
    const bool permissionsBind = ::geteuid() != 0;

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    QCOMPARE(archiver.readEntry("config"), QByteArray("abcde"));
    if (permissionsBind) {
        QVERIFY(!archiver.isWritable());
        QCOMPARE(archiver.addEntry("more", 1, true), Status_WriteError);
        QCOMPARE(archiver.close(), Status_Ok);
        QCOMPARE(archiver.open(file, Vtl15CeaArchiverTRVAR20::OpenMode_ReadWrite),
                 Status_OpenError);
        QVERIFY(!archiver.isOpen());
    } else {
        QVERIFY(archiver.isWritable());
        QCOMPARE(archiver.close(), Status_Ok);
    }
    QCOMPARE(readFile(file), before);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
}

// Here the file itself could be written; the mode alone must keep every way of changing it shut.
void TstVtl15CeaArchiverTRVAR20::readOnlyMode()
{
    const QString file = path("readonlymode.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
    }
    const QByteArray before = readFile(file);

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QVERIFY(!archiver.isWritable());
    QCOMPARE(archiver.readEntry("config"), QByteArray("abcde"));
    QCOMPARE(archiver.addEntry("more", 1, true), Status_WriteError);
    // An open archive without write access answers WriteError, even though the entry is there and
    // is the last.
    QCOMPARE(archiver.resizeLastEntry("config", 1), Status_WriteError);
    QCOMPARE(archiver.writeIndex(), Status_WriteError);
    IedDataStoragePtr window;
    QCOMPARE(archiver.entry("config", window), Status_Ok);
    // Windows follow the mode of their archive, so data cannot be changed past the archiver
    // either.
    QVERIFY(!window->mapWrite(0, 1));
    QCOMPARE(archiver.close(), Status_Ok);
    QCOMPARE(readFile(file), before);
}

void TstVtl15CeaArchiverTRVAR20::createTruncates()
{
    const QString file = path("truncate.trvar20");
    // 5000 bytes of old content, of which the 20 bytes of an empty archive must keep nothing. A
    // leftover end would be taken for the pointer to the index.
    writeFile(file, QByteArray(5000, 'z'));
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
    }
    QCOMPARE(readFile(file), kHeader + le64(12));
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
}

// Sizes and offsets are 64 bits wide: an entry one past 32 bits keeps its size, and the entry
// behind it its offset and bytes. The long entry is never written, so the file stays sparse.
void TstVtl15CeaArchiverTRVAR20::entryBeyondFourGibibytes()
{
    const QString file = path("wide.trvar20");
    // 4294967301 bytes. Cut to 32 bits this would be 5, so a narrow type anywhere on the way gives
    // a plainly wrong size.
    const qint64 wide = (qint64(1) << 32) + 5;
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntry("wide", wide, true), Status_Ok);
        QCOMPARE(archiver.addEntryData("tail", QByteArray("xyz"), true), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
    }
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The long entry begins at 12 and its neighbour directly behind it, so this end is 4294967316.
    const qint64 tailEnd = 12 + wide + 3;
    const QByteArray index = le64(12) + record("wide", 12 + wide) + record("tail", tailEnd);
    QCOMPARE(raw.size(), tailEnd + index.size());
    // Only the end of the file is read. readFile() would load the more than 4 GiB of zeros as
    // well.
    QVERIFY(raw.seek(12 + wide));
    QCOMPARE(raw.read(3 + index.size()), QByteArray("xyz") + index);
    raw.close();

    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.open(file), Status_Ok);
    IedDataStoragePtr storage;
    QCOMPARE(archiver.entry("wide", storage), Status_Ok);
    QCOMPARE(storage->size(), quint64(wide));
    QCOMPARE(archiver.readEntry("tail"), QByteArray("xyz"));
    QCOMPARE(archiver.close(), Status_Ok);
    // A window can outlive its archive, so it is released before the file is removed.
    storage.clear();
    QVERIFY(QFile::remove(file));
}

void TstVtl15CeaArchiverTRVAR20::windowsOutliveArchive()
{
    // The number of windows registered at the start. Checks use the difference, since other
    // windows may exist in the process.
    const int registered = CedSubFileDataStorage::registeredCount();
    IedDataStoragePtr window;
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(path("outlive.trvar20"), 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
        QCOMPARE(archiver.entry("config", window), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
    }
    // The archiver is closed and destroyed, and the window alone still counts and still reads the
    // file.
    QCOMPARE(CedSubFileDataStorage::registeredCount(), registered + 1);
    const uchar* data = window->mapRead(0, 5);
    QVERIFY(data);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(data), 5), QByteArray("abcde"));
    QCOMPARE(window->unmapRead(data), Status_Ok);
    // Dropping the last pointer must also take the window out of the register.
    window.clear();
    QCOMPARE(CedSubFileDataStorage::registeredCount(), registered);
}

void TstVtl15CeaArchiverTRVAR20::readArchiveEntry()
{
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.create(path("free.trvar20"), 1), Status_Ok);
    QCOMPARE(archiver.addEntryData("config", "abcde", true), Status_Ok);
    // The function is named with its namespace because this slot has the same name and would hide
    // it.
    QCOMPARE(Vtl15::readArchiveEntry(archiver, "config"), QByteArray("abcde"));
    QVERIFY(Vtl15::readArchiveEntry(archiver, "other").isEmpty());
}

// Six old entries have an index of 8 + 6 * 50 = 308 bytes, so an addition of 3 bytes overlaps it
// and one of 1000 goes past it. The last old entry has 25 bytes; the resizing rows take it to 30,
// 2000 and 2.
void TstVtl15CeaArchiverTRVAR20::interruptedAtEveryByte_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("resize");
    QTest::addColumn<qint64>("size");

    // Names of 40 bytes make an index of about 50 bytes per entry.
    QTest::newRow("short entry over a long index") << 6 << false << qint64(3);
    QTest::newRow("entry longer than the index") << 6 << false << qint64(1000);
    QTest::newRow("empty entry") << 6 << false << qint64(0);
    QTest::newRow("first entry") << 0 << false << qint64(5);
    QTest::newRow("last entry grown a little") << 6 << true << qint64(30);
    QTest::newRow("last entry grown far") << 6 << true << qint64(2000);
    QTest::newRow("last entry shrunk") << 6 << true << qint64(2);
}

// Makes one change for real, rebuilds the same change as a plan, and then opens the file that
// every possible interruption of that plan leaves. Besides opening, each such file must take
// another entry and end up complete.
void TstVtl15CeaArchiverTRVAR20::interruptedAtEveryByte()
{
    QFETCH(int, existing);
    QFETCH(bool, resize);
    QFETCH(qint64, size);

    const QString original = path("before.trvar20");
    QStringList names;
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(original, 1), Status_Ok);
        for (int i = 0; i < existing; ++i) {
            // Padding to 40 characters makes the index long in relation to the data. Size and seed
            // differ per entry, so mixed up contents show.
            names << QStringLiteral("entry-%1-").arg(i).leftJustified(40, 'q');
            QCOMPARE(archiver.addEntryData(names.last(), pattern(20 + i, i), true), Status_Ok);
        }
    }
    const QByteArray before = readFile(original);

    // The real change, on a copy.
    const QString changed = path("after.trvar20");
    writeFile(changed, before);
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.open(changed), Status_Ok);
        if (resize)
            QCOMPARE(archiver.resizeLastEntry(names.last(), size), Status_Ok);
        else
            QCOMPARE(archiver.addEntry("new", size, true), Status_Ok);
    }
    const QByteArray after = readFile(changed);

    // The same change as the plan of file steps that the archiver carries out.
    qint64 indexOffset = 0;
    QVector<Vtl15CeaArchiverEntry> entries;
    // Reads offset and entries of the old index from the image, as the archiver does when it opens
    // the file.
    QCOMPARE(ArchiveIndex::parseFile(readerOver(before), before.size(), 1, &indexOffset, &entries),
             Status_Ok);
    // What the plan has to know of the file as it is: where the index lies and its exact bytes.
    ArchiveIndex::State disk;
    disk.indexOffset = indexOffset;
    disk.indexBytes = ArchiveIndex::encode(entries);
    if (resize) {
        // An end offset is the start of the entry plus its new size, and the start comes from the
        // entry before it.
        entries.last().endOffset = ArchiveIndex::entryStart(entries, entries.size() - 1, 1) + size;
    } else {
        Vtl15CeaArchiverEntry added(ArchiveIndex::kTypeAligned, 0);
        added.name = "new";
        // The entry is appended before its end is set, because entryStart() finds the start from
        // its place in the list.
        entries.append(added);
        entries.last().endOffset = ArchiveIndex::entryStart(entries, entries.size() - 1, 1) + size;
    }
    const QVector<ArchiveIndex::FileStep> steps =
        ArchiveIndex::planCommit(disk, before.size(), entries, entries.last().endOffset);
    const qint64 units = unitsOf(steps);
    // The whole plan must give the very file that the archiver wrote. Only then do the cuts below
    // say something about the archiver.
    QCOMPARE(applyPrefix(before, steps, units), after);

    // Cut after every byte the change writes (and at every length change): the file opens with
    // every entry completed before the change, and it takes the next change and closes as a
    // complete archive again.
    int recovered = 0;
    const QString cut = path("cut.trvar20");
    // Counts and swallows the warnings of the recovery, which would come by the hundred here.
    WarningCounter counter("Incomplete index at the end of archive");
    const int& recoveryWarnings = counter.count;
    // Both ends are included: budget 0 is the untouched file and the full number of units the
    // finished one.
    for (qint64 budget = 0; budget <= units; ++budget) {
        const QByteArray image = applyPrefix(before, steps, budget);
        writeFile(cut, image);
        QVector<Vtl15CeaArchiverEntry> direct;
        qint64 offset = 0;
        // A plain parse without any search tells whether this cut has a complete index at its end.
        // If not, the archiver has to recover, and must say so.
        if (ArchiveIndex::parseFile(readerOver(image), image.size(), 1, &offset, &direct)
            != Status_Ok)
            ++recovered;

        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.open(cut), Status_Ok);
        const QStringList opened = archiver.entryNames();
        // The new entry may or may not be there, depending on the cut, but the old names have to
        // come first and in order.
        QVERIFY2(opened.size() >= names.size(), qPrintable(QString::number(budget)));
        QCOMPARE(opened.mid(0, names.size()), names);
        // While the last entry is being resized its content may be the old or the new one, so it
        // is not compared. All others must be unchanged.
        const int untouched = resize ? names.size() - 1 : names.size();
        for (int i = 0; i < untouched; ++i)
            QCOMPARE(archiver.readEntry(names.at(i)), pattern(20 + i, i));

        // A recovered archive must not just be readable: the next change has to replace the broken
        // end by a whole index.
        QCOMPARE(archiver.addEntryData("later", "xyz", true), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
        const QByteArray repaired = readFile(cut);
        // Parsed directly again, so the repair is proved without the help of the recovery. The
        // open() after it adds no warning for the same reason.
        QCOMPARE(
            ArchiveIndex::parseFile(readerOver(repaired), repaired.size(), 1, &offset, &direct),
            Status_Ok);
        QCOMPARE(archiver.open(cut), Status_Ok);
        QCOMPARE(archiver.entryNames().last(), QString("later"));
        QCOMPARE(archiver.readEntry("later"), QByteArray("xyz"));
    }
    // Each file with an incomplete end was opened through the recovery, and said so once.
    QVERIFY(recovered > 0 || resize);
    // Equal numbers mean one warning for each broken cut and none for a sound one.
    QCOMPARE(recoveryWarnings, recovered);
}

namespace {

// A file of `length` bytes that holds `head` and then zeros (a sparse file's holes), read without
// keeping it in memory; counts the bytes handed out.
struct ZeroTailFile
{
    QByteArray head;
    qint64 length = 0;
    // Shared with the readers made from this object, which are copied around as function objects;
    // all of them add to the same count.
    std::shared_ptr<qint64> bytesRead = std::make_shared<qint64>(0);

    // Head and length are copied when the reader is made, so set both before calling this.
    ArchiveIndex::ByteReader reader() const
    {
        const QByteArray bytes = head;
        const qint64 size = length;
        const std::shared_ptr<qint64> counted = bytesRead;
        return [bytes, size, counted](qint64 offset, qint64 wanted) {
            if (offset < 0 || offset >= size)
                return QByteArray();
            // Shortened at the end of the file. Only the piece asked for is allocated, so a file
            // of 8 GiB costs no more memory than one read.
            const qint64 n = qMin(wanted, size - offset);
            QByteArray out(int(n), '\0');
            // The piece starts as zeros and the part that overlaps the head is copied over it.
            if (offset < bytes.size()) {
                const qint64 fromHead = qMin<qint64>(n, bytes.size() - offset);
                std::memcpy(out.data(), bytes.constData() + offset, std::size_t(fromHead));
            }
            *counted += n;
            return out;
        };
    }
};

constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kMiB = qint64(1) << 20;

} // namespace

void TstVtl15CeaArchiverTRVAR20::damagedTailSearchIsBounded_data()
{
    QTest::addColumn<qint64>("zeros");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<qint64>("found");
    QTest::addColumn<qint64>("mostRead");

    // The header (alignment 1) and the empty index: a complete archive of 20 bytes. Each MiB of
    // candidates is read with the 7 bytes before it; a found index is read once more to parse it.
    const qint64 archive = 20;
    // 8 GiB of zeros behind a bare header: nothing is found, and no more than the last GiB is
    // read.
    QTest::newRow("8 GiB of zeros behind a header")
        << (8 * kGiB - 12) << false << qint64(-1) << (kGiB + 1024 * 7);
    // A file grown by 64 MiB for an entry whose index was never written: the old archive is its
    // prefix and is found across the zeros.
    QTest::newRow("archive, then 64 MiB of zeros")
        << (64 * kMiB) << true << archive << (64 * kMiB + 64 * 7 + 8);
    // The smallest case: 9 candidates and the 7 bytes before them, then 8 bytes to parse the index
    // found, 24 in all. The 7 bytes are needed because a pointer of eight bytes that ends at the
    // first candidate begins that far ahead of it.
    QTest::newRow("archive, then 9 zeros") << qint64(9) << true << archive << qint64(9 + 7 + 8);
}

// Looks for the last complete archive that is a prefix of a damaged file, and checks the answer
// together with the price in bytes read. The result is the length of that prefix, here 20, or -1.
void TstVtl15CeaArchiverTRVAR20::damagedTailSearchIsBounded()
{
    QFETCH(qint64, zeros);
    QFETCH(bool, complete);
    QFETCH(qint64, found);
    QFETCH(qint64, mostRead);

    ZeroTailFile file;
    file.head = complete ? kHeader + le64(12) : kHeader;
    file.length = file.head.size() + zeros;
    qint64 indexOffset = 0;
    QVector<Vtl15CeaArchiverEntry> entries;
    // Starts as true, so the check below proves that a search that ran to its end sets it to
    // false.
    bool stopped = true;
    QCOMPARE(ArchiveIndex::findLastComplete(file.reader(), file.length, 1, &indexOffset, &entries,
                                            ArchiveIndex::StopCheck(), &stopped),
             found);
    QVERIFY(!stopped);
    // An upper bound and not an exact number, so a search that needs less passes too.
    QVERIFY2(*file.bytesRead <= mostRead, qPrintable(QString::number(*file.bytesRead)));
    if (complete) {
        QCOMPARE(indexOffset, qint64(12));
        QVERIFY(entries.isEmpty());
    }
}

void TstVtl15CeaArchiverTRVAR20::damagedTailSearchStops()
{
    // Asked before each MiB it reads, the search ends at the second question having read one (and
    // the 7 bytes before it).
    ZeroTailFile file;
    file.head = kHeader;
    file.length = 8 * kGiB;
    int asked = 0;
    // Answers no the first time and yes the second, so exactly one MiB is read between the two.
    const ArchiveIndex::StopCheck stop = [&asked] { return ++asked >= 2; };
    qint64 indexOffset = 0;
    QVector<Vtl15CeaArchiverEntry> entries;
    bool stopped = false;
    // A stopped search returns -1 just like one that found nothing. The flag is what tells "not
    // there" from "not finished".
    QCOMPARE(ArchiveIndex::findLastComplete(file.reader(), file.length, 1, &indexOffset, &entries,
                                            stop, &stopped),
             qint64(-1));
    QVERIFY(stopped);
    QCOMPARE(asked, 2);
    QCOMPARE(*file.bytesRead, kMiB + 7);
}

void TstVtl15CeaArchiverTRVAR20::largeDamagedFileOpensInBoundedTime()
{
    // "TRVAR20", alignment 1, then zeros to 8 GiB (a sparse file: no disk is used). The open
    // refuses it as an archive without a readable index, having read at most its last GiB.
    const QString file = path("large-damaged.trvar20");
    {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(sparse.write(kHeader), qint64(kHeader.size()));
        // Extending the file leaves a hole that reads as zeros without being written.
        QVERIFY(sparse.resize(8 * kGiB));
    }
    QElapsedTimer timer;
    timer.start();
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Unable to read archive .*large-damaged"));
        // The last eight bytes are zero, which as a pointer lies before the data. It is the same
        // status as for a short file with this fault, though here the search came in between.
        QCOMPARE(archiver.open(file, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
                 Status_OperationError);
        QVERIFY(!archiver.isOpen());
    }
    // Reading 8 GiB took 2.7 s a GiB; the last GiB of holes is read in well under that.
    QVERIFY2(timer.elapsed() < VtlTest::kWaitTimeoutMs,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(QFileInfo(file).size(), 8 * kGiB);
    QVERIFY(QFile::remove(file));
}

// Inside a ScanScope the result of a search may be used again for the same file, but not once the
// file has changed. The images have 46, 39 and 52 bytes, so each change shows in the length.
void TstVtl15CeaArchiverTRVAR20::damagedFileSearchedOncePerScope()
{
    // A complete archive of one entry followed by a cut index: the open takes the last complete
    // index. Opened again in the same scope it gives the same entries; cut differently (another
    // length), the file is searched anew, and so it is outside a scope.
    const QString file = path("damaged-twice.trvar20");
    {
        Vtl15CeaArchiverTRVAR20 archiver;
        QCOMPARE(archiver.create(file, 1), Status_Ok);
        QCOMPARE(archiver.addEntryData("first", "abc", true), Status_Ok);
    }
    const QByteArray whole = readFile(file);
    // The added 8 bytes are a record without its end offset: type, "second" and NUL. The entry was
    // never completed, so it must not appear.
    const QByteArray damaged = whole + QByteArray("\x01second\0", 8);
    WarningCounter counter("Incomplete index at the end of archive");
    const auto entriesOf = [&file] {
        Vtl15CeaArchiverTRVAR20 archiver;
        const Status status = archiver.open(file, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly);
        // A failed open gives "-", which cannot be confused with an archive that opens and has no
        // entries.
        return status == Status_Ok ? archiver.entryNames() : QStringList{QStringLiteral("-")};
    };
    {
        const Vtl15CeaArchiverTRVAR20::ScanScope scope;
        writeFile(file, damaged);
        QCOMPARE(entriesOf(), QStringList{"first"});
        // The file has not changed since the open before, so an earlier result can serve; the
        // entries must be the same either way.
        QCOMPARE(entriesOf(), QStringList{"first"});
        // The whole archive again, with a zero behind it: a new search finds it.
        writeFile(file, whole + QByteArray(1, '\0'));
        QCOMPARE(entriesOf(), QStringList{"first"});
        // A header alone with a long tail: nothing complete, found anew.
        writeFile(file, kHeader + QByteArray(40, '\0'));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to read archive"));
        QCOMPARE(entriesOf(), QStringList{"-"});
    }
    // The same damaged content as at first, now outside the scope, where no earlier result may be
    // relied on.
    writeFile(file, damaged);
    QCOMPARE(entriesOf(), QStringList{"first"});
    // Two opens of the damaged file, one of the file with the extra zero and one outside the
    // scope. The warning comes with every recovered open, also a repeated one; the file with
    // nothing to recover is not counted.
    QCOMPARE(counter.count, 4);
}

// Readers check finished entries through their windows while the main thread goes on adding, which
// moves the index each time. Data already written must never look different to them.
void TstVtl15CeaArchiverTRVAR20::readersWhileAppending()
{
    constexpr int kEntries = 150;
    constexpr int kReaders = 4;
    Vtl15CeaArchiverTRVAR20 archiver;
    QCOMPARE(archiver.create(path("concurrent.trvar20"), 1), Status_Ok);

    // Guards the list of windows and nothing else. Reading happens outside the lock, so the
    // readers really overlap with the writer.
    QMutex published;
    // Each window goes with the seed of its content, so a reader can work out what it should see.
    QVector<QPair<IedDataStoragePtr, int>> windows;
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        // The number r is captured by value because the loop changes it; the shared objects are
        // captured by reference and have to live until the threads are joined.
        readers.emplace_back([&, r]() {
            // A different start for each reader, so they go through the entries in different
            // orders. The generator is repeatable and needs no shared state.
            quint32 state = quint32(r + 1);
            while (!stop.load()) {
                QPair<IedDataStoragePtr, int> picked;
                {
                    QMutexLocker lock(&published);
                    if (windows.isEmpty())
                        continue;
                    state = state * 1103515245u + 12345u;
                    // Copying the pair keeps the window alive after the lock is released, even if
                    // the list moves its elements as it grows.
                    picked = windows.at(int(state % quint32(windows.size())));
                }
                const quint64 size = picked.first->size();
                const uchar* data = picked.first->mapRead(0, size);
                // Failures are counted and judged by the main thread at the end, as a failed
                // QVERIFY here would only leave the lambda.
                if (!data
                    || QByteArray(reinterpret_cast<const char*>(data), int(size))
                        != pattern(int(size), picked.second))
                    failures.fetch_add(1);
                if (data && picked.first->unmapRead(data) != Status_Ok)
                    failures.fetch_add(1);
                reads.fetch_add(1);
            }
        });
    }

    for (int i = 0; i < kEntries; ++i) {
        const QString name = QStringLiteral("entry %1").arg(i);
        // Sizes run from 1 to 3000 bytes without a regular step: i = 30 gives 2911, i = 31 gives
        // 8. None is empty, so there is always something to map.
        const int size = 1 + (i * 97) % 3000;
        QCOMPARE(archiver.addEntryData(name, pattern(size, i), true), Status_Ok);
        IedDataStoragePtr window;
        QCOMPARE(archiver.entry(name, window), Status_Ok);
        // The window is published after its data has been written, so no reader can meet an
        // unfinished entry.
        QMutexLocker lock(&published);
        windows.append(qMakePair(window, i));
    }
    // Let the readers go over the finished archive as well, for a bounded time.
    QTRY_VERIFY_WITH_TIMEOUT(reads.load() > 2000, VtlTest::kWaitTimeoutMs);
    stop.store(true);
    // All readers must have ended before the count is final and before the objects they refer to
    // go away.
    for (std::thread& reader : readers)
        reader.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(archiver.close(), Status_Ok);
}

// The moc output is included behind the class, since the class with Q_OBJECT is defined in this
// source file.
VTL_TEST_MAIN_CORE(TstVtl15CeaArchiverTRVAR20)
#include "tst_vtl15ceaarchivertrvar20.moc"
