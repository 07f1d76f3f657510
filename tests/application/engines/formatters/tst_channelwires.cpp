/*
 * Checks the mapping between a measure type with a wire and a channel number, in both directions.
 * channelFor picks a group of channels by the measure type and a place in it by the wire, with 255
 * as the answer for no channel; wireOf leads back to the wire and gives 0 where there is none. The
 * data functions fill the rows that the test of the same name reads, and two loops cover the round
 * trip and the whole range of channel numbers.
 */
#include "ChannelWires.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstChannelWires : public QObject
{
    Q_OBJECT

private slots:
    void channelFor_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("channel");
        QTest::newRow("voltage L1") << 0 << int(Wire_L1) << 0;
        QTest::newRow("voltage N") << 0 << int(Wire_N) << 3;
        QTest::newRow("voltage harmonics L2") << 15 << int(Wire_L2) << 1;
        QTest::newRow("voltage interharmonics L3") << 29 << int(Wire_L3) << 2;
        // Currents start at channel 7, so L3, the third wire, gives 7 + 2 = 9.
        QTest::newRow("current L3") << 1 << int(Wire_L3) << 9;
        QTest::newRow("current harmonics N") << 16 << int(Wire_N) << 10;
        // Power harmonics share the channels of the currents: L1 is 7 here, just as wireOf takes 7
        // back to L1.
        QTest::newRow("P harmonics L1") << 18 << int(Wire_L1) << 7;
        QTest::newRow("Q harmonics L2") << 19 << int(Wire_L2) << 8;
        QTest::newRow("current interharmonics L3") << 30 << int(Wire_L3) << 9;
        QTest::newRow("voltage PE") << 0 << int(Wire_PE) << 255;
        // Wires are single bits, so two of them combined match no channel and give 255, without a
        // warning being expected.
        QTest::newRow("current of two wires") << 1 << int(Wire_L1 | Wire_L2) << 255;
        QTest::newRow("no wire") << 1 << int(Wire_None) << 255;
    }

    void channelFor()
    {
        QFETCH(int, measureType);
        QFETCH(int, wire);
        QFETCH(int, channel);
        QCOMPARE(int(Vtl15::channelFor(quint8(measureType), Wire(wire))), channel);
    }

    void channelForOtherMeasureTypesWarns_data()
    {
        QTest::addColumn<int>("measureType");
        for (int type : {2, 5, 17, 234, 255})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void channelForOtherMeasureTypesWarns()
    {
        QFETCH(int, measureType);
        // The warning carries the number in decimal, so the expected text is built per row; QTest
        // compares it with the whole message.
        const QByteArray warning = "invalid measure type: " + QByteArray::number(measureType);
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QCOMPARE(int(Vtl15::channelFor(quint8(measureType), Wire_L1)), 255);
    }

    void wireOf_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("wire");
        // Pairs of channel and wire bit: L1 is 1, L2 is 2, L3 is 4, N is 8. Several channels lead
        // to one wire, for example 0, 4, 7 and 11 to L1, so wireOf cannot be undone without the
        // measure type.
        const QVector<QPair<int, int>> rows{
            {0, 1}, {4, 1},  {7, 1}, {11, 1}, {1, 2},  {5, 2},  {8, 2},  {12, 2},  {2, 4},  {6, 4},
            {9, 4}, {13, 4}, {3, 8}, {10, 8}, {14, 8}, {15, 0}, {17, 0}, {254, 0}, {255, 0}};
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
    }

    void wireOf()
    {
        QFETCH(int, channel);
        QFETCH(int, wire);
        QCOMPARE(int(Vtl15::wireOf(quint8(channel))), wire);
    }

    void channelAndWireRoundTrip()
    {
        // PE has no place in this loop: its voltage channel is 255, which wireOf turns into 0.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(Vtl15::wireOf(Vtl15::channelFor(MTVoltage, wire)), wire);
            QCOMPARE(Vtl15::wireOf(Vtl15::channelFor(MTCurrent, wire)), wire);
        }
    }

    void voltageChannels()
    {
        // Channels 0 to 6 count as voltage; 7, the first current channel, is the boundary.
        for (int channel = 0; channel < 256; ++channel)
            QCOMPARE(Vtl15::isVoltageChannel(quint8(channel)), channel < 7);
    }
};

VTL_TEST_MAIN_CORE(TstChannelWires)
#include "tst_channelwires.moc"
