// Where the RMS descriptors of "R/M1" place a record's scales, word, channel leads and samples,
// over descriptors laid byte by byte: 24 bytes each, the voltage scale at byte 1, the current
// scale at byte 5, the channel mask at byte 13, the word at byte 14 and the block position in
// "R/D1" at byte 16; a block holds one 16-bit lead per channel, then each channel's samples.

#include "Vtl15CestRMSMetaDataReader.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

constexpr quint64 kNo = Vtl15CestWaveformMetaDataReader::kNoPosition;

// Record 1 holds the channels of slots 0, 1 and 4 (U L1, U L2, I L1) in a block at 1000.
QByteArray descriptors(quint64 block = 1000)
{
    QByteArray first(24, '\0');
    QByteArray second(24, '\0');
    second[13] = char(0x13);
    WaveformRecords::putU16(second, 14, 0x3FFC);
    for (int i = 0; i < 8; ++i)
        second[16 + i] = char((block >> (8 * i)) & 0xFF);
    return first + second;
}

} // namespace

class TstVtl15CestRMSMetaDataReader : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<quint64>("lead");
        QTest::addColumn<quint64>("samples");
        QTest::addColumn<quint64>("scale");

        // Three channels: the samples start behind 6 bytes of leads, 200 bytes per channel before.
        QTest::newRow("U L1, slot 0")
            << Vtl15CmgValueType(0, 0, 0) << quint64(1000) << quint64(1006) << quint64(25);
        QTest::newRow("U L2, slot 1")
            << Vtl15CmgValueType(0, 1, 0) << quint64(1002) << quint64(1206) << quint64(25);
        QTest::newRow("I L1, slot 4")
            << Vtl15CmgValueType(1, 0, 0) << quint64(1004) << quint64(1406) << quint64(29);
    }

    void offsets()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(quint64, lead);
        QFETCH(quint64, samples);
        QFETCH(quint64, scale);

        WaveformRecords w;
        QCOMPARE(w.archive->addEntryData(QStringLiteral("R/M1"), descriptors(), true), Status_Ok);
        Vtl15CestRMSMetaDataReader reader(*w.archive);
        QCOMPARE(reader.open(), Status_Ok);
        QCOMPARE(reader.valueOffset(1, valueType), lead);
        QCOMPARE(reader.dataOffset(1, valueType, 100), samples);
        QCOMPARE(reader.scaleOffset(1, valueType), scale);
        QCOMPARE(reader.wordOffset(1), quint64(38));
    }

    // The block position is read in its full 64 bits: a block beyond 4 GiB keeps its high bytes.
    void blockBeyondFourGigabytes()
    {
        const quint64 block = (quint64(1) << 40) + 1000;
        WaveformRecords w;
        QCOMPARE(w.archive->addEntryData(QStringLiteral("R/M1"), descriptors(block), true),
                 Status_Ok);
        Vtl15CestRMSMetaDataReader reader(*w.archive);
        QCOMPARE(reader.open(), Status_Ok);
        const Vtl15CmgValueType currentL1(1, 0, 0);
        QCOMPARE(reader.valueOffset(1, currentL1), block + 4);
        // 2^31 samples per channel, two channels before: 2^33 bytes, past any 32-bit product.
        QCOMPARE(reader.dataOffset(1, currentL1, quint64(1) << 31), block + 6 + (quint64(1) << 33));
    }

    // A quantity without a scale of its own, a channel the record lacks and a record past the
    // entry have no position: a scale read from byte 0 would make every sample wrong.
    void noPosition()
    {
        WaveformRecords w;
        QCOMPARE(w.archive->addEntryData(QStringLiteral("R/M1"), descriptors(), true), Status_Ok);
        Vtl15CestRMSMetaDataReader reader(*w.archive);
        QCOMPARE(reader.open(), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureType!");
        QCOMPARE(reader.scaleOffset(1, Vtl15CmgValueType(2, 0, 0)), kNo);
        QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureChannel!");
        QCOMPARE(reader.dataOffset(1, Vtl15CmgValueType(0, 2, 0), 100), kNo);
        QCOMPARE(reader.scaleOffset(2, Vtl15CmgValueType(0, 0, 0)), kNo);
        QCOMPARE(reader.wordOffset(2), kNo);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CestRMSMetaDataReader)
#include "tst_vtl15cestrmsmetadatareader.moc"
