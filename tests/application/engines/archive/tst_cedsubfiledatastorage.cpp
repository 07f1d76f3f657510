#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"
#include "CedSubFileDataStorageWriter.h"
#include "CedWritableDataMap.h"
#include "CedWriteBehind.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <cstring>

using namespace Vtl15;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray copyOf(const uchar* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

} // namespace

// Byte windows over a shared file: private read copies, write-back on release, range checks,
// the sequential writer, the scoped write buffer and the registry of live windows and buffers.
class TstCedSubFileDataStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readWholeWindowAndOutOfRange();
    void readCopyKeepsOldBytes();
    void straightWriteIntoZeroBytes();
    void windowBeyondEndOfFile();
    void releaseOfUnknownBuffers();
    void sequentialWriter();
    void chunkedWriter_data();
    void chunkedWriter();
    void writeBehindWriter_data();
    void writeBehindWriter();
    void writeBehindFailure();
    void writableDataMap();
    void wholeFileWindow();
    void wholeFileWindowThatFailsToOpen();
    void wholeFileWindowReadOnly();
    void registryFollowsWindowsAndBuffers();

private:
    IedDataStoragePtr window(quint64 start, quint64 size, const QString& name = "entry");

    QTemporaryDir m_dir;
    QString m_path;
    QSharedPointer<CedSharedFile> m_file;
};

void TstCedSubFileDataStorage::init()
{
    m_path = m_dir.filePath("file.bin");
    writeFile(m_path, "0123456789abcdefghij");
    m_file = QSharedPointer<CedSharedFile>::create(m_path);
    QVERIFY(m_file->open(QIODevice::ReadWrite));
}

IedDataStoragePtr TstCedSubFileDataStorage::window(quint64 start, quint64 size, const QString& name)
{
    return IedDataStoragePtr(new CedSubFileDataStorage(m_file, start, size, name));
}

void TstCedSubFileDataStorage::readWholeWindowAndOutOfRange()
{
    const IedDataStoragePtr entry = window(5, 10);
    QCOMPARE(entry->size(), quint64(10));
    const uchar* whole = entry->mapRead(0, 10);
    QVERIFY(whole);
    QCOMPARE(copyOf(whole, 10), QByteArray("56789abcde"));
    QCOMPARE(entry->unmapRead(whole), Status_Ok);

    QVERIFY(!entry->mapRead(10, 1));
    QVERIFY(!entry->mapRead(1, 10));
    QVERIFY(!entry->mapRead(~quint64(0), 2));
    QVERIFY(!entry->mapWrite(3, ~quint64(0)));
    const uchar* empty = entry->mapRead(10, 0);
    QVERIFY(empty);
    QCOMPARE(entry->unmapRead(empty), Status_Ok);

    // A read into the caller's memory takes the same ranges and leaves the memory as it was
    // where it refuses one.
    QByteArray copied(4, '-');
    uchar* into = reinterpret_cast<uchar*>(copied.data());
    QCOMPARE(entry->read(6, into, 4), Status_Ok);
    QCOMPARE(copied, QByteArray("bcde"));
    QCOMPARE(entry->read(10, into, 1), Status_ReadError);
    QCOMPARE(entry->read(7, into, 4), Status_ReadError);
    QCOMPARE(entry->read(~quint64(0), into, 2), Status_ReadError);
    QCOMPARE(copied, QByteArray("bcde"));
    QCOMPARE(entry->read(10, into, 0), Status_Ok);
}

void TstCedSubFileDataStorage::readCopyKeepsOldBytes()
{
    const IedDataStoragePtr entry = window(10, 4);
    const uchar* before = entry->mapRead(0, 4);
    uchar* buffer = entry->mapWrite(1, 2);
    QVERIFY(before && buffer);
    QCOMPARE(copyOf(buffer, 2), QByteArray("bc"));
    std::memcpy(buffer, "XY", 2);
    // Until it is released, the write buffer has not reached the file.
    QCOMPARE(readFile(m_path), QByteArray("0123456789abcdefghij"));
    QCOMPARE(entry->unmapWrite(buffer), Status_Ok);
    QCOMPARE(readFile(m_path), QByteArray("0123456789aXYdefghij"));
    QCOMPARE(copyOf(before, 4), QByteArray("abcd"));
    QCOMPARE(entry->unmapRead(before), Status_Ok);

    // Two overlapping write buffers: the later release wins.
    uchar* first = entry->mapWrite(0, 4);
    uchar* second = entry->mapWrite(2, 2);
    std::memcpy(first, "1111", 4);
    std::memcpy(second, "22", 2);
    QCOMPARE(entry->unmapWrite(second), Status_Ok);
    QCOMPARE(entry->unmapWrite(first), Status_Ok);
    QCOMPARE(readFile(m_path).mid(10, 4), QByteArray("1111"));
}

void TstCedSubFileDataStorage::straightWriteIntoZeroBytes()
{
    // Bytes a resize added are known to be zero; a straight write into them is read back, and
    // not the zeros, by buffers made after it.
    QVERIFY(m_file->resize(30));
    const IedDataStoragePtr entry = window(18, 12);
    QCOMPARE(entry->write(3, reinterpret_cast<const uchar*>("WXYZ"), 4), Status_Ok);
    const uchar* bytes = entry->mapRead(0, 12);
    QVERIFY(bytes);
    QCOMPARE(copyOf(bytes, 12), QByteArray("ij\0WXYZ\0\0\0\0\0", 12));
    QCOMPARE(entry->unmapRead(bytes), Status_Ok);
    QCOMPARE(readFile(m_path).mid(18), QByteArray("ij\0WXYZ\0\0\0\0\0", 12));
    // Nothing outside the window is written.
    QCOMPARE(entry->write(10, reinterpret_cast<const uchar*>("ABC"), 3), Status_OperationError);
    QCOMPARE(entry->write(~quint64(0), reinterpret_cast<const uchar*>("A"), 1),
             Status_OperationError);
    QCOMPARE(readFile(m_path).size(), 30);
    QCOMPARE(readFile(m_path).right(3), QByteArray(3, '\0'));
}

void TstCedSubFileDataStorage::windowBeyondEndOfFile()
{
    const IedDataStoragePtr entry = window(15, 10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
    QVERIFY(!entry->mapRead(0, 10));
    const uchar* inside = entry->mapRead(0, 5);
    QVERIFY(inside);
    QCOMPARE(copyOf(inside, 5), QByteArray("fghij"));
    QCOMPARE(entry->unmapRead(inside), Status_Ok);
}

void TstCedSubFileDataStorage::releaseOfUnknownBuffers()
{
    const IedDataStoragePtr entry = window(0, 20);
    uchar stranger[4] = {};
    QCOMPARE(entry->unmapWrite(stranger), Status_RemoveError);
    QCOMPARE(entry->unmapWrite(nullptr), Status_RemoveError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("s_maps.contains\\(id\\)"));
    QCOMPARE(entry->unmapRead(stranger), Status_IOError);

    // A buffer released twice: the second release is refused and frees nothing.
    const uchar* data = entry->mapRead(0, 4);
    QCOMPARE(entry->unmapRead(data), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("s_maps.contains\\(id\\)"));
    QCOMPARE(entry->unmapRead(data), Status_IOError);
    QCOMPARE(readFile(m_path), QByteArray("0123456789abcdefghij"));
}

void TstCedSubFileDataStorage::sequentialWriter()
{
    const IedDataStoragePtr entry = window(4, 12);
    {
        CedSubFileDataStorageWriter writer(entry);
        QVERIFY(!writer.buffer());
        for (const char* piece : {"AAAA", "BBBB", "CCCC"}) {
            QCOMPARE(writer.next(4), Status_Ok);
            std::memcpy(writer.buffer(), piece, 4);
        }
        // Each next wrote the piece before; the last one is still held.
        QCOMPARE(readFile(m_path), QByteArray("0123AAAABBBBcdefghij"));
        QCOMPARE(writer.position(), quint64(12));
        QCOMPARE(writer.next(1), Status_IOError);
        QVERIFY(!writer.buffer());
        QCOMPARE(readFile(m_path), QByteArray("0123AAAABBBBCCCCghij"));
        QCOMPARE(writer.finish(), Status_Ok);
    }
    {
        CedSubFileDataStorageWriter writer(entry);
        QCOMPARE(writer.next(2), Status_Ok);
        std::memcpy(writer.buffer(), "zz", 2);
    }
    QCOMPARE(readFile(m_path), QByteArray("0123zzAABBBBCCCCghij"));
}

void TstCedSubFileDataStorage::chunkedWriter_data()
{
    QTest::addColumn<quint64>("chunk");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("no chunk") << quint64(0) << QList<int>{3, 1, 4, 2};
    QTest::newRow("chunk smaller than the pieces") << quint64(2) << QList<int>{3, 1, 4, 2};
    QTest::newRow("pieces across chunk edges") << quint64(4) << QList<int>{3, 1, 4, 2, 1};
    QTest::newRow("chunk past the window") << quint64(100) << QList<int>{3, 1, 4, 2, 2};
    QTest::newRow("empty pieces") << quint64(5) << QList<int>{0, 3, 0, 2};
}

// Whatever the chunk, each piece's buffer holds the window's bytes, only what is written into it
// changes, nothing outside the window is touched, a piece past the window's end fails, and every
// earlier piece is stored.
void TstCedSubFileDataStorage::chunkedWriter()
{
    QFETCH(quint64, chunk);
    QFETCH(QList<int>, pieces);
    QByteArray expected("0123456789abcdefghij");
    const IedDataStoragePtr entry = window(3, 13);
    const int records = CedSubFileDataStorage::registeredCount();
    {
        CedSubFileDataStorageWriter writer(entry, chunk);
        int at = 3;
        char mark = 'A';
        for (int piece : pieces) {
            QCOMPARE(writer.next(quint64(piece)), Status_Ok);
            QCOMPARE(copyOf(writer.buffer(), piece), expected.mid(at, piece));
            // The piece's first byte is written, the rest keeps the file's bytes.
            if (piece > 0) {
                writer.buffer()[0] = uchar(mark);
                expected[at] = mark;
            }
            ++mark;
            at += piece;
            QCOMPARE(writer.position(), quint64(at - 3));
        }
        QCOMPARE(writer.next(quint64(16 - at + 1)), Status_IOError);
        QVERIFY(!writer.buffer());
        QCOMPARE(readFile(m_path), expected);
        QCOMPARE(writer.next(quint64(16 - at)), Status_Ok);
        if (16 > at) {
            writer.buffer()[0] = uchar('z');
            expected[at] = 'z';
        }
        QCOMPARE(writer.finish(), Status_Ok);
    }
    QCOMPARE(readFile(m_path), expected);
    // No buffer is left mapped.
    QCOMPARE(CedSubFileDataStorage::registeredCount(), records);
}

void TstCedSubFileDataStorage::writeBehindWriter_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::addColumn<quint64>("chunk");
    QTest::addColumn<int>("piece");
    // More chunks than the queue holds, so that the producer waits for the writing thread.
    QTest::newRow("thread, pieces across chunk edges") << true << quint64(64) << 7;
    QTest::newRow("thread, pieces larger than the chunk") << true << quint64(5) << 9;
    QTest::newRow("no thread") << false << quint64(64) << 7;
}

// Through a write behind, with or without its thread, the window gets the bytes of every piece
// handed out, in place, once the write behind is finished; the bytes of the file outside the
// window and behind the last piece stay, and a piece past the window's end fails.
void TstCedSubFileDataStorage::writeBehindWriter()
{
    QFETCH(bool, threaded);
    QFETCH(quint64, chunk);
    QFETCH(int, piece);
    const QString path = m_dir.filePath("behind.bin");
    QByteArray expected(2000, '.');
    writeFile(path, expected);
    auto file = QSharedPointer<CedSharedFile>::create(path);
    QVERIFY(file->open(QIODevice::ReadWrite));
    const IedDataStoragePtr entry(new CedSubFileDataStorage(file, 10, 1900, "entry"));
    const int records = CedSubFileDataStorage::registeredCount();
    CedWriteBehind behind;
    if (threaded)
        behind.start();
    {
        CedSubFileDataStorageWriter writer(entry, chunk, &behind);
        int at = 10;
        for (int n = 0; at + piece <= 10 + 1850; ++n) {
            QCOMPARE(writer.next(quint64(piece)), Status_Ok);
            for (int i = 0; i < piece; ++i) {
                const char byte = char('A' + (n + i) % 26);
                writer.buffer()[i] = uchar(byte);
                expected[at + i] = byte;
            }
            at += piece;
        }
        QCOMPARE(writer.next(quint64(10 + 1900 - at + 1)), Status_IOError);
        QCOMPARE(writer.finish(), Status_Ok);
    }
    QCOMPARE(behind.finish(), Status_Ok);
    QCOMPARE(readFile(path), expected);
    QCOMPARE(CedSubFileDataStorage::registeredCount(), records);
}

// A chunk that cannot be written fails the write behind: finish and the later puts return the
// failure.
void TstCedSubFileDataStorage::writeBehindFailure()
{
    const QString path = m_dir.filePath("readonly.bin");
    writeFile(path, QByteArray(100, '.'));
    auto file = QSharedPointer<CedSharedFile>::create(path);
    QVERIFY(file->open(QIODevice::ReadOnly));
    const IedDataStoragePtr entry(new CedSubFileDataStorage(file, 0, 100, "entry"));
    CedWriteBehind behind;
    behind.start();
    {
        CedSubFileDataStorageWriter writer(entry, 8, &behind);
        for (int n = 0; n < 10; ++n) {
            const Status status = writer.next(4);
            if (status != Status_Ok) {
                QCOMPARE(status, Status_IOError);
                break;
            }
            std::memset(writer.buffer(), 'x', 4);
        }
        writer.finish();
    }
    QCOMPARE(behind.finish(), Status_IOError);
    QCOMPARE(readFile(path), QByteArray(100, '.'));
}

void TstCedSubFileDataStorage::writableDataMap()
{
    const IedDataStoragePtr entry = window(2, 6);
    {
        CedWritableDataMap map(entry, 1, 3);
        QVERIFY(map.data());
        std::memcpy(map.data(), "___", 3);
    }
    QCOMPARE(readFile(m_path), QByteArray("012___6789abcdefghij"));
    {
        CedWritableDataMap refused(entry, 4, 3);
        QVERIFY(!refused.data());
        QCOMPARE(refused.release(), Status_Ok);
    }
    QCOMPARE(readFile(m_path), QByteArray("012___6789abcdefghij"));
}

void TstCedSubFileDataStorage::wholeFileWindow()
{
    CedSubFileDataStorage whole(m_path);
    QVERIFY(whole.isOpen());
    QCOMPARE(whole.name(), QString("loney"));
    QCOMPARE(whole.size(), quint64(20));
    uchar* buffer = whole.mapWrite(18, 2);
    QVERIFY(buffer);
    std::memcpy(buffer, "!!", 2);
    QCOMPARE(whole.unmapWrite(buffer), Status_Ok);
    QCOMPARE(readFile(m_path), QByteArray("0123456789abcdefgh!!"));

    whole.setSize(25);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
    QVERIFY(!whole.mapRead(0, 25));
}

void TstCedSubFileDataStorage::wholeFileWindowThatFailsToOpen()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to open file"));
    CedSubFileDataStorage whole(m_dir.filePath("missing/folder/file.bin"));
    QVERIFY(!whole.isOpen());
    QCOMPARE(whole.size(), quint64(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
    QVERIFY(!whole.mapRead(0, 0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to write a read-only file"));
    QVERIFY(!whole.mapWrite(0, 0));
}

void TstCedSubFileDataStorage::wholeFileWindowReadOnly()
{
    const QString path = m_dir.filePath("readonly.bin");
    writeFile(path, "fixed");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    {
        CedSubFileDataStorage whole(path);
        QVERIFY(whole.isOpen());
        const uchar* data = whole.mapRead(0, 5);
        QVERIFY(data);
        QCOMPARE(copyOf(data, 5), QByteArray("fixed"));
        QCOMPARE(whole.unmapRead(data), Status_Ok);
        if (!whole.sharedFile()->isWritable()) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Unable to write a read-only file"));
            QVERIFY(!whole.mapWrite(0, 5));
        }
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
}

void TstCedSubFileDataStorage::registryFollowsWindowsAndBuffers()
{
    const int baseline = CedSubFileDataStorage::registeredCount();
    {
        const IedDataStoragePtr a = window(0, 10, "a");
        const IedDataStoragePtr b = window(10, 10, "b");
        QCOMPARE(CedSubFileDataStorage::registeredCount(), baseline + 2);
        const uchar* read = a->mapRead(0, 5);
        uchar* write = b->mapWrite(0, 5);
        QCOMPARE(CedSubFileDataStorage::registeredCount(), baseline + 4);
        // A refused range registers nothing.
        QVERIFY(!a->mapRead(5, 6));
        QCOMPARE(CedSubFileDataStorage::registeredCount(), baseline + 4);
        CedSubFileDataStorage::dumpMaps("map after test");
        QCOMPARE(a->unmapRead(read), Status_Ok);
        QCOMPARE(b->unmapWrite(write), Status_Ok);
        QCOMPARE(CedSubFileDataStorage::registeredCount(), baseline + 2);
    }
    QCOMPARE(CedSubFileDataStorage::registeredCount(), baseline);
}

VTL_TEST_MAIN_CORE(TstCedSubFileDataStorage)
#include "tst_cedsubfiledatastorage.moc"
