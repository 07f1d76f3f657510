// The writing of the event records' pieces behind their filling: every piece lands at its place
// of the entry, with and without the writing thread, in a few buffers taken in turn; a failing
// write fails the handing over and the drain that follow, and never leaves the filler waiting.

#include "EventPieceWriter.h"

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

constexpr std::size_t kPieceBytes = 64;

} // namespace

class TestEventPieceWriter : public QObject
{
    Q_OBJECT

private slots:
    void piecesLandAtTheirPlaces_data();
    void piecesLandAtTheirPlaces();
    void failingWriteFailsWhatFollows_data();
    void failingWriteFailsWhatFollows();
};

void TestEventPieceWriter::piecesLandAtTheirPlaces_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::newRow("threaded") << true;
    QTest::newRow("on the filler's thread") << false;
}

void TestEventPieceWriter::piecesLandAtTheirPlaces()
{
    QFETCH(bool, threaded);
    constexpr int kPieces = 20;
    const auto entry = QSharedPointer<MemoryEntry>::create(int(kPieceBytes) * kPieces);
    QByteArray expected(entry->bytes.size(), '\0');
    QSet<uchar*> buffers;
    {
        EventPieceWriter pieces(entry, kPieceBytes);
        if (threaded)
            pieces.start();
        for (int p = 0; p < kPieces; ++p) {
            uchar* buffer = pieces.take();
            QVERIFY(buffer);
            buffers.insert(buffer);
            // The last piece is a short one; the bytes behind it stay zero.
            const std::size_t bytes = p + 1 == kPieces ? kPieceBytes / 2 : kPieceBytes;
            std::memset(buffer, 'a' + p, kPieceBytes);
            std::memset(expected.data() + p * int(kPieceBytes), 'a' + p, bytes);
            QVERIFY(pieces.hand(buffer, quint64(p) * kPieceBytes, bytes));
        }
        QVERIFY(pieces.drain());
        QCOMPARE(entry->bytes, expected);
        QVERIFY(!pieces.failed());
    }
    QCOMPARE(entry->writes.load(), kPieces);
    QVERIFY(buffers.size() <= int(EventPieceWriter::kQueuedPieces + 2));
}

void TestEventPieceWriter::failingWriteFailsWhatFollows_data()
{
    piecesLandAtTheirPlaces_data();
}

void TestEventPieceWriter::failingWriteFailsWhatFollows()
{
    QFETCH(bool, threaded);
    constexpr int kPieces = 20;
    const auto entry = QSharedPointer<MemoryEntry>::create(int(kPieceBytes) * kPieces);
    entry->failingWrite = 3;
    EventPieceWriter pieces(entry, kPieceBytes);
    if (threaded)
        pieces.start();
    // Far more pieces than there are buffers: a filler waiting on the failed writing would hang.
    int handed = 0;
    for (int p = 0; p < kPieces; ++p) {
        uchar* buffer = pieces.take();
        if (!buffer)
            break;
        std::memset(buffer, 'a' + p, kPieceBytes);
        if (!pieces.hand(buffer, quint64(p) * kPieceBytes, kPieceBytes))
            break;
        ++handed;
    }
    QVERIFY(!pieces.drain());
    QVERIFY(pieces.failed());
    QVERIFY(handed < kPieces);
    QVERIFY(!pieces.take());
    // The two pieces before the failing one were written, none after it.
    QByteArray expected(entry->bytes.size(), '\0');
    std::memset(expected.data(), 'a', kPieceBytes);
    std::memset(expected.data() + kPieceBytes, 'b', kPieceBytes);
    QCOMPARE(entry->bytes, expected);
    QCOMPARE(entry->writes.load(), 3);
}

VTL_TEST_MAIN_CORE(TestEventPieceWriter)
#include "tst_eventpiecewriter.moc"
