// The period arithmetic every waveform descriptor reader shares, over RMS descriptors ("R/M1",
// period mask at byte 14): the samples of the periods a record holds, counted from entry 13 of
// the count table down to a lowest entry, skipping the periods the record did not store; the
// offset of a period's samples within its record is that sum. The channel slot of every measure
// type and channel code.

#include "Vtl15CestRMSMetaDataReader.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

// Entry k counts 10 × k samples, so that every sum tells which entries it took; entries 0, 1, 14
// and 15 belong to no period.
QVector<quint16> countTable()
{
    QVector<quint16> table(16, 0);
    for (int k = 2; k <= 13; ++k)
        table[k] = quint16(10 * k);
    return table;
}

QByteArray descriptor(quint16 periodMask)
{
    QByteArray bytes(Vtl15CestRMSMetaDataReader::kDescriptorBytes, '\0');
    WaveformRecords::putU16(bytes, 14, periodMask);
    return bytes;
}

} // namespace

class TestWaveformMetaDataReader : public QObject
{
    Q_OBJECT

private slots:
    void activeSamples_data();
    void activeSamples();
    void unknownRecordHoldsNoSamples();
    void channelSlots_data();
    void channelSlots();
};

void TestWaveformMetaDataReader::activeSamples_data()
{
    QTest::addColumn<quint16>("periodMask");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<quint64>("samples");

    // Periods 0 to 11 are bits 13 down to 2.
    QTest::newRow("all twelve periods") << quint16(0x3FFC) << 2 << quint64(900);
    QTest::newRow("period 0 only") << quint16(0x3FFC) << 13 << quint64(130);
    QTest::newRow("ten periods of 50 Hz") << quint16(0x3FF0) << 4 << quint64(850);
    QTest::newRow("period 1 not stored") << quint16(0x2FFC) << 11 << quint64(240);
    QTest::newRow("periods 0 and 2 not stored") << quint16(0x17FC) << 10 << quint64(220);
    // Bit 0 is a record flag, not a period: with no period bit the record holds nothing.
    QTest::newRow("no period stored") << quint16(0x0001) << 2 << quint64(0);
    QTest::newRow("count to the first entry") << quint16(0x3FFC) << 0 << quint64(900);
}

void TestWaveformMetaDataReader::activeSamples()
{
    QFETCH(quint16, periodMask);
    QFETCH(int, lowest);
    QFETCH(quint64, samples);

    WaveformRecords w;
    QCOMPARE(w.archive->addEntryData(QStringLiteral("R/M1"),
                                     descriptor(0x3FFC) + descriptor(periodMask), true),
             Status_Ok);
    Vtl15CestRMSMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    const QVector<quint16> table = countTable();
    QCOMPARE(reader.activeSamplesFrom(reader.record(1), table, lowest), samples);
    // The readers find a period's samples through the record's position.
    QCOMPARE(reader.periodOffset(1, table, 13 - lowest), samples);
}

void TestWaveformMetaDataReader::unknownRecordHoldsNoSamples()
{
    WaveformRecords w;
    QCOMPARE(w.archive->addEntryData(QStringLiteral("R/M1"), descriptor(0x3FFC), true), Status_Ok);
    Vtl15CestRMSMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    const QVector<quint16> table = countTable();
    QCOMPARE(reader.periodOffset(1, table, 11), quint64(0));
    QCOMPARE(reader.activeSamplesFrom(nullptr, table, 2), quint64(0));
    QCOMPARE(reader.periodOffset(0, table, 11), quint64(900));
}

void TestWaveformMetaDataReader::channelSlots_data()
{
    QTest::addColumn<int>("measureType");
    QTest::addColumn<QVector<int>>("channelSlots");
    const int no = Vtl15CestWaveformMetaDataReader::kNoChannel;
    // Channels 0 to 14: L1N, L2N, L3N, NPE, L1L2, L2L3, L3L1, L1, L2, L3, N, L1PE, L2PE, L3PE,
    // Total.
    const QVector<int> voltages{0, 1, 2, 3, 0, 1, 2, no, 0, no, no, 0, 1, 2, no};
    QTest::newRow("voltage") << 0 << voltages;
    QTest::newRow("control signal") << 35 << voltages;
    QTest::newRow("measure type 49") << 49 << voltages;
    QTest::newRow("measure type 50") << 50 << voltages;
    QTest::newRow("current") << 1
                             << QVector<int>{4, 5, 6, 7, no, no, no, 4, 5, 6, 7, no, no, no, 7};
    QTest::newRow("measure type 37")
        << 37 << QVector<int>{0, 1, 2, 0, no, no, no, no, no, no, no, no, no, no, no};
    QTest::newRow("frequency") << 5 << QVector<int>(15, no);
}

void TestWaveformMetaDataReader::channelSlots()
{
    QFETCH(int, measureType);
    QFETCH(QVector<int>, channelSlots);
    for (int channel = 0; channel < channelSlots.size(); ++channel) {
        const Vtl15CmgValueType valueType(quint8(measureType), quint8(channel), 0);
        QCOMPARE(int(Vtl15CestWaveformMetaDataReader::channelBit(valueType)),
                 channelSlots.at(channel));
    }
    // A channel code beyond the table has no slot.
    QCOMPARE(int(Vtl15CestWaveformMetaDataReader::channelBit(
                 Vtl15CmgValueType(quint8(measureType), 15, 0))),
             int(Vtl15CestWaveformMetaDataReader::kNoChannel));
}

VTL_TEST_MAIN_CORE(TestWaveformMetaDataReader)
#include "tst_vtl15cestwaveformmetadatareader.moc"
