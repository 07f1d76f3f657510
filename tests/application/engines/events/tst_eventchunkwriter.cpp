// The writing of the event records' chunks behind their filling: every chunk lands at its place
// of the entry, with and without the writing thread, in a few buffers taken in turn; a failing
// write fails the handing over and the drain that follow, and never leaves the filler waiting.

#include "EventChunkWriter.h"

#include "VtlTest.h"

#include <QtCore/QSet>

#include <atomic>
#include <cstring>

using namespace Vtl15;

namespace {

// An entry in memory whose writes fail from the failingWrite-th on (1 for the first).
class MemoryEntry final : public IedDataStorage
{
public:
    explicit MemoryEntry(int bytes)
        : bytes(bytes, '\0')
    {
    }
    quint64 size() const override { return quint64(bytes.size()); }
    const uchar* mapRead(quint64, quint64) override { return nullptr; }
    Status unmapRead(const uchar*) override { return Status_IOError; }
    uchar* mapWrite(quint64, quint64) override { return nullptr; }
    Status unmapWrite(uchar*) override { return Status_RemoveError; }
    Status write(quint64 offset, const uchar* data, quint64 size) override
    {
        if (++writes >= failingWrite)
            return Status_IOError;
        if (offset + size > quint64(bytes.size()))
            return Status_OperationError;
        std::memcpy(bytes.data() + offset, data, size);
        return Status_Ok;
    }

    QByteArray bytes;
    std::atomic<int> writes{0};
    int failingWrite = 1 << 30;
};

constexpr std::size_t kChunkBytes = 64;

} // namespace

class TestEventChunkWriter : public QObject
{
    Q_OBJECT

private slots:
    void chunksLandAtTheirPlaces_data();
    void chunksLandAtTheirPlaces();
    void failingWriteFailsWhatFollows_data();
    void failingWriteFailsWhatFollows();
};

void TestEventChunkWriter::chunksLandAtTheirPlaces_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::newRow("threaded") << true;
    QTest::newRow("on the filler's thread") << false;
}

void TestEventChunkWriter::chunksLandAtTheirPlaces()
{
    QFETCH(bool, threaded);
    constexpr int kChunks = 20;
    const auto entry = QSharedPointer<MemoryEntry>::create(int(kChunkBytes) * kChunks);
    QByteArray expected(entry->bytes.size(), '\0');
    QSet<uchar*> buffers;
    {
        EventChunkWriter chunks(entry, kChunkBytes);
        if (threaded)
            chunks.start();
        for (int p = 0; p < kChunks; ++p) {
            uchar* buffer = chunks.take();
            QVERIFY(buffer);
            buffers.insert(buffer);
            // The last chunk is a short one; the bytes behind it stay zero.
            const std::size_t bytes = p + 1 == kChunks ? kChunkBytes / 2 : kChunkBytes;
            std::memset(buffer, 'a' + p, kChunkBytes);
            std::memset(expected.data() + p * int(kChunkBytes), 'a' + p, bytes);
            QVERIFY(chunks.hand(buffer, quint64(p) * kChunkBytes, bytes));
        }
        QVERIFY(chunks.drain());
        QCOMPARE(entry->bytes, expected);
        QVERIFY(!chunks.failed());
    }
    QCOMPARE(entry->writes.load(), kChunks);
    QVERIFY(buffers.size() <= int(EventChunkWriter::kQueuedChunks + 2));
}

void TestEventChunkWriter::failingWriteFailsWhatFollows_data()
{
    chunksLandAtTheirPlaces_data();
}

void TestEventChunkWriter::failingWriteFailsWhatFollows()
{
    QFETCH(bool, threaded);
    constexpr int kChunks = 20;
    const auto entry = QSharedPointer<MemoryEntry>::create(int(kChunkBytes) * kChunks);
    entry->failingWrite = 3;
    EventChunkWriter chunks(entry, kChunkBytes);
    if (threaded)
        chunks.start();
    // Far more chunks than there are buffers: a filler waiting on the failed writing would hang.
    int handed = 0;
    for (int p = 0; p < kChunks; ++p) {
        uchar* buffer = chunks.take();
        if (!buffer)
            break;
        std::memset(buffer, 'a' + p, kChunkBytes);
        if (!chunks.hand(buffer, quint64(p) * kChunkBytes, kChunkBytes))
            break;
        ++handed;
    }
    QVERIFY(!chunks.drain());
    QVERIFY(chunks.failed());
    QVERIFY(handed < kChunks);
    QVERIFY(!chunks.take());
    // The two chunks before the failing one were written, none after it.
    QByteArray expected(entry->bytes.size(), '\0');
    std::memset(expected.data(), 'a', kChunkBytes);
    std::memset(expected.data() + kChunkBytes, 'b', kChunkBytes);
    QCOMPARE(entry->bytes, expected);
    QCOMPARE(entry->writes.load(), 3);
}

VTL_TEST_MAIN_CORE(TestEventChunkWriter)
#include "tst_eventchunkwriter.moc"
