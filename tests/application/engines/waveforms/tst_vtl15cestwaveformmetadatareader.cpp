// The period arithmetic every waveform descriptor reader shares, over RMS descriptors ("R/M1",
// period mask at byte 14): the samples of the periods a record holds, counted from entry 13 of
// the count table down to a lowest entry, skipping the periods the record did not store; the
// offset of a period's samples within its record is that sum.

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

VTL_TEST_MAIN_CORE(TestWaveformMetaDataReader)
#include "tst_vtl15cestwaveformmetadatareader.moc"
