// The view over an RUV oscillogram record header: channel and period counts from the masks, the
// preceding periods of bits 14 and 15, the first-period flag, single period bits and the ticks
// read as stored.

#include "Vtl15CeimRUVRecordHeader.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

class TestRUVRecordHeader : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void ticksAsStored();
};

void TestRUVRecordHeader::counts_data()
{
    QTest::addColumn<quint8>("channels");
    QTest::addColumn<quint8>("byte2");
    QTest::addColumn<quint8>("byte3");
    QTest::addColumn<unsigned>("channelCount");
    QTest::addColumn<unsigned>("regular");
    QTest::addColumn<unsigned>("preceding");
    QTest::addColumn<bool>("firstPeriod");
    QTest::newRow("60 Hz window") << quint8(0x0F) << quint8(0xFC) << quint8(0x3F) << 4u << 12u << 0u
                                  << false;
    QTest::newRow("50 Hz window") << quint8(0xFF) << quint8(0xF0) << quint8(0x3F) << 8u << 10u << 0u
                                  << false;
    QTest::newRow("two preceding periods")
        << quint8(0x11) << quint8(0xFC) << quint8(0xFF) << 2u << 12u << 2u << false;
    QTest::newRow("byte 3 alone") << quint8(0x01) << quint8(0x00) << quint8(0xFF) << 1u << 6u << 2u
                                  << false;
    QTest::newRow("bit 15 alone") << quint8(0x01) << quint8(0x00) << quint8(0x80) << 1u << 0u << 1u
                                  << false;
    QTest::newRow("bits 0 and 1 are not periods")
        << quint8(0x01) << quint8(0x03) << quint8(0x00) << 1u << 0u << 0u << true;
}

void TestRUVRecordHeader::counts()
{
    QFETCH(quint8, channels);
    QFETCH(quint8, byte2);
    QFETCH(quint8, byte3);
    QFETCH(unsigned, channelCount);
    QFETCH(unsigned, regular);
    QFETCH(unsigned, preceding);
    QFETCH(bool, firstPeriod);
    const uchar record[12] = {0, channels, byte2, byte3, 0, 0, 0, 0, 0, 0, 0, 0};
    const Vtl15CeimRUVRecordHeader header(record);
    QCOMPARE(header.channelCount(), channelCount);
    QCOMPARE(header.regularPeriodCount(), regular);
    QCOMPARE(header.precedingPeriodCount(), preceding);
    QCOMPARE(header.firstPeriodFlag(), firstPeriod);
    const quint16 mask = quint16(byte2 | (byte3 << 8));
    for (int n = 0; n < 16; ++n)
        QCOMPARE(header.periodBit(n), ((mask >> n) & 1) != 0);
    // A record with bit 15 but not bit 14 is the one the importer refuses.
    QCOMPARE(header.periodBit(15) && !header.periodBit(14), byte3 == 0x80);
}

void TestRUVRecordHeader::ticksAsStored()
{
    // Placed at an odd address, as a header inside a larger buffer may be.
    uchar buffer[13] = {};
    uchar* record = buffer + 1;
    qToLittleEndian<quint32>(0x80001234u, record + 4);
    qToLittleEndian<quint32>(0xFFFFFFFFu, record + 8);
    const Vtl15CeimRUVRecordHeader header(record);
    QCOMPARE(header.startTick(), 0x80001234u);
    QCOMPARE(header.endTick(), 0xFFFFFFFFu);
}

VTL_TEST_MAIN_CORE(TestRUVRecordHeader)
#include "tst_vtl15ceimruvrecordheader.moc"
