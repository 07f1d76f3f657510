// Bounded inflating of qCompress blocks: sound blocks give back their bytes, and a block whose
// header or stream asks for more than the bound or than it declares is refused without the
// memory it asks for.

#include "BoundedUncompress.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

namespace {

// block with its declared length replaced.
QByteArray declaring(QByteArray block, quint32 length)
{
    qToBigEndian(length, block.data());
    return block;
}

QByteArray counting(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class TstBoundedUncompress : public QObject
{
    Q_OBJECT

private slots:
    void soundBlocks_data();
    void soundBlocks();
    void refusedBlocks_data();
    void refusedBlocks();
};

void TstBoundedUncompress::soundBlocks_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("text") << QByteArray("<norm><name>EN 50160</name></norm>");
    // Several inflate steps, and exactly the bound.
    QTest::newRow("many steps") << counting(300 * 1024);
    QTest::newRow("at the bound") << QByteArray(1024 * 1024, 'a');
}

void TstBoundedUncompress::soundBlocks()
{
    QFETCH(QByteArray, plain);
    QByteArray output("left over");
    QVERIFY(Vtl15::uncompressBounded(qCompress(plain), 1024 * 1024, &output));
    QCOMPARE(output, plain);
    QCOMPARE(output, qUncompress(qCompress(plain)));
}

void TstBoundedUncompress::refusedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    const QByteArray text = qCompress(QByteArray("<norm><name>EN 50160</name></norm>"));
    // A few hundred bytes that unpack to 32 MB: the bound, not the header, decides.
    const QByteArray bomb = qCompress(QByteArray(32 * 1024 * 1024, '\0'), 9);
    QTest::newRow("header only") << text.left(3);
    QTest::newRow("declares past the bound") << bomb;
    QTest::newRow("claims 2 GB") << declaring(text, 0x7fffffffu);
    QTest::newRow("claims 4 GB") << declaring(text, 0xffffffffu);
    QTest::newRow("unpacks past what it declares") << declaring(bomb, 1000);
    QTest::newRow("one byte more than it declares") << declaring(text, 33);
    QTest::newRow("truncated") << text.left(text.size() - 6);
    QTest::newRow("no stream") << text.left(4);
    QTest::newRow("corrupt") << declaring(QByteArray(40, '\x5a'), 20);
}

void TstBoundedUncompress::refusedBlocks()
{
    QFETCH(QByteArray, block);
    QByteArray output("left over");
    QVERIFY(!Vtl15::uncompressBounded(block, 1024 * 1024, &output));
    QVERIFY(output.isEmpty());
}

VTL_TEST_MAIN_CORE(TstBoundedUncompress)
#include "tst_boundeduncompress.moc"
