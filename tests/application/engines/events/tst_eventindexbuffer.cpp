// An index entry built in memory and written whole: a key index written a stretch of keys at a
// time holds the bytes a key at a time gives, wherever the stretches meet the ends of leaves and
// segments and the index's last key; the built bytes land in the entry unchanged; a stretch that
// goes down is refused as a key that does is.

#include "CebBirchWriter.h"
#include "EventIndexBuffer.h"

#include "VtlTest.h"

#include <QtCore/QRegularExpression>

#include <cstring>

#include <vector>

using namespace Vtl15;

Q_DECLARE_METATYPE(std::vector<quint64>)

namespace {

// The distinct high words of ascending keys.
quint64 segmentsOf(const std::vector<quint64>& keys)
{
    quint64 segments = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
        segments += i == 0 || keys[i] >> 32 != keys[i - 1] >> 32 ? 1 : 0;
    return segments;
}

QByteArray bytesOf(EventIndexBuffer& buffer)
{
    const uchar* data = buffer.mapRead(0, buffer.size());
    return data ? QByteArray(reinterpret_cast<const char*>(data), int(buffer.size()))
                : QByteArray();
}

// The entry of keys in nodes of nodeCells written key by key, or run by run: each run the keys of
// one high word, cut after every cut-th key.
QByteArray written(const std::vector<quint64>& keys, quint64 nodeCells, int cut)
{
    const quint64 segments = segmentsOf(keys);
    const auto entry =
        QSharedPointer<EventIndexBuffer>::create(CebBirchWriter::entrySize(keys.size(), segments));
    CebBirchWriter writer(entry, segments, keys.size(), nodeCells);
    if (writer.begin() != Status_Ok)
        return QByteArray();
    std::vector<quint32> lows;
    const auto flush = [&](quint32 high) {
        const Status added = writer.addRun(high, lows.data(), lows.size());
        lows.clear();
        return added == Status_Ok;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (cut == 0) {
            if (writer.add(keys[i]) != Status_Ok)
                return QByteArray();
            continue;
        }
        lows.push_back(quint32(keys[i]));
        const bool last = i + 1 == keys.size() || keys[i + 1] >> 32 != keys[i] >> 32
            || lows.size() == std::size_t(cut);
        if (last && !flush(quint32(keys[i] >> 32)))
            return QByteArray();
    }
    return writer.end() == Status_Ok ? bytesOf(*entry) : QByteArray();
}

} // namespace

class TestEventIndexBuffer : public QObject
{
    Q_OBJECT

private slots:
    void runsWriteWhatKeysWrite_data();
    void runsWriteWhatKeysWrite();
    void builtBytesLandInTheEntry();
    void descendingRunIsRefused();
};

void TestEventIndexBuffer::runsWriteWhatKeysWrite_data()
{
    QTest::addColumn<std::vector<quint64>>("keys");
    QTest::addColumn<quint64>("nodeCells");
    std::vector<quint64> leaves;
    for (quint64 k = 0; k < 41; ++k)
        leaves.push_back(3 * k + 7);
    std::vector<quint64> segments;
    for (quint64 k = 0; k < 30; ++k)
        segments.push_back(((k / 7) << 32) | (k * 11));
    std::vector<quint64> large;
    for (quint64 k = 0; k < 5000; ++k)
        large.push_back((quint64(1) << 32) + k * 8000);
    QTest::newRow("one key") << std::vector<quint64>{5} << quint64(1024);
    QTest::newRow("leaves of four cells") << leaves << quint64(4);
    QTest::newRow("equal keys") << std::vector<quint64>{1, 1, 2, 2, 2, 9, 9} << quint64(2);
    QTest::newRow("high words change") << segments << quint64(3);
    QTest::newRow("nodes of 1024 cells") << large << quint64(1024);
}

void TestEventIndexBuffer::runsWriteWhatKeysWrite()
{
    QFETCH(std::vector<quint64>, keys);
    QFETCH(quint64, nodeCells);
    const QByteArray byKeys = written(keys, nodeCells, 0);
    QVERIFY(!byKeys.isEmpty());
    for (const int cut : {1, 2, 5, 1000000})
        QCOMPARE(written(keys, nodeCells, cut), byKeys);
}

void TestEventIndexBuffer::builtBytesLandInTheEntry()
{
    // A fresh buffer reads zero, as a fresh entry does; what is written in it lands whole.
    EventIndexBuffer built(10);
    QCOMPARE(bytesOf(built), QByteArray(10, '\0'));
    uchar* bytes = built.mapWrite(2, 3);
    QVERIFY(bytes);
    std::memcpy(bytes, "abc", 3);
    QCOMPARE(built.unmapWrite(bytes), Status_Ok);
    QVERIFY(!built.mapWrite(8, 3));
    EventIndexBuffer entry(10);
    QCOMPARE(built.writeTo(entry), Status_Ok);
    QCOMPARE(bytesOf(entry), QByteArray("\0\0abc\0\0\0\0\0", 10));
    // Written, the buffer holds nothing more.
    QVERIFY(!built.mapRead(0, 1));
    QCOMPARE(built.writeTo(entry), Status_NoResources);
}

void TestEventIndexBuffer::descendingRunIsRefused()
{
    const auto entry = QSharedPointer<EventIndexBuffer>::create(CebBirchWriter::entrySize(4, 1));
    CebBirchWriter writer(entry, 1, 4, 1024);
    QCOMPARE(writer.begin(), Status_Ok);
    const quint32 lows[] = {10, 20, 15, 30};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid key order"));
    QCOMPARE(writer.addRun(0, lows, 4), Status_ArgumentInvalid);
    QCOMPARE(writer.count(), quint64(2));
}

VTL_TEST_MAIN_CORE(TestEventIndexBuffer)
#include "tst_eventindexbuffer.moc"
