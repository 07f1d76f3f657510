// Oscillogram records through the writer and back through the descriptor reader: the 16-byte
// descriptors, the scale and sample positions of each channel, the first-period flag, the
// payload each analyzer type's record sizes make (205/204 and 171/170 samples a period, 256 for
// the R26 family), and the refusals (a null record, a payload that does not match its channel
// and period masks, calls out of order).

#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15CestOscillogramsStorageWriter.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <QtCore/QtEndian>

#include <cstring>

using namespace Vtl15;
using VtlTest::WaveformRecords;

class TestOscillogramsStorageWriter : public QObject
{
    Q_OBJECT

private slots:
    void recordsReadBack();
    void payloadOfEveryRecordSize_data();
    void payloadOfEveryRecordSize();
    void refusals();
};

namespace {

// The sample counts of the R26 family: 256 a period.
WaveformLayout r26Sizes()
{
    WaveformLayout sizes;
    oscillogramRecordLayout(2, 0, sizes);
    return sizes;
}

} // namespace

void TestOscillogramsStorageWriter::recordsReadBack()
{
    WaveformRecords w;
    const quint64 ten = 360000000;
    // Voltage L1 and L3 and current L1, 10 periods (slots 4 to 13) and the first-period flag.
    const QByteArray record = WaveformRecords::oscillogram(ten, ten + 2000, 0x15, 0x3FF1);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20, r26Sizes());
    QCOMPARE(writer.beginData(), Status_Ok);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                                   quint64(record.size())),
                 Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(record),
                                     quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(record),
                                     quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);

    const QByteArray m1 = w.archive->readEntry(QStringLiteral("O/M1"));
    const QByteArray d1 = w.archive->readEntry(QStringLiteral("O/D1"));
    const int payload = record.size() - 12;
    QCOMPARE(m1.size(), 32);
    QCOMPARE(d1.size(), 2 * payload);
    QCOMPARE(m1.left(4), record.left(4));
    QCOMPARE(qFromLittleEndian<quint32>(m1.constData() + 4), WaveformRecords::biased(ten));
    QCOMPARE(qFromLittleEndian<quint64>(m1.constData() + 16 + 8), quint64(payload));

    Vtl15CestOscillogramsMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    QVERIFY(reader.isRecordValid(reader.record(0)));
    QCOMPARE(reader.channelMask(1), quint8(0x15));
    const quint64 run = 10 * 256;
    const Vtl15CmgValueType l3(0, 2, 130);
    const Vtl15CmgValueType i1(1, 0, 130);
    float scale = 0;
    std::memcpy(&scale, d1.constData() + reader.scaleOffset(1, l3), 4);
    QCOMPARE(scale, 2.0f);
    std::memcpy(&scale, d1.constData() + reader.scaleOffset(1, i1), 4);
    QCOMPARE(scale, 3.0f);
    QCOMPARE(quint8(d1.at(int(reader.dataOffset(1, l3, run)))), quint8(1));
    QCOMPARE(quint8(d1.at(int(reader.dataOffset(1, i1, run) + run - 1))), quint8(2));
    QCOMPARE(Vtl15CestOscillogramsMetaDataReader::recordStartTime(reader.timeShift(0),
                                                                  WaveformRecords::at(ten + 2000)),
             WaveformRecords::at(ten));
}

void TestOscillogramsStorageWriter::payloadOfEveryRecordSize_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<quint16>("periods");
    QTest::addColumn<int>("samples");

    // Ten periods at "50Hz" (bits 13 to 4), twelve at "60Hz" (bits 13 to 2): 2048 samples a
    // channel for the shared-out tables, 256 a period for the R26.
    QTest::newRow("R18, 50 Hz") << quint8(0) << quint8(0) << quint16(0x3FF1) << 2048;
    QTest::newRow("R18, 60 Hz") << quint8(0) << quint8(1) << quint16(0x3FFD) << 2048;
    QTest::newRow("R18, DC as 50 Hz") << quint8(0) << quint8(2) << quint16(0x3FF0) << 2048;
    QTest::newRow("R26, 50 Hz") << quint8(2) << quint8(0) << quint16(0x3FF1) << 2560;
    QTest::newRow("R26, 60 Hz") << quint8(2) << quint8(1) << quint16(0x3FFD) << 3072;
    QTest::newRow("R35, 60 Hz") << quint8(5) << quint8(1) << quint16(0x3FFC) << 2048;
    QTest::newRow("HQZ-R57, DC") << quint8(16) << quint8(2) << quint16(0x3FF0) << 2048;
    // Periods 0 and 2 (205 and 204) and, at 50 Hz, the periods 10 and 11 it has not (bits 3, 2).
    QTest::newRow("R35, two periods") << quint8(5) << quint8(0) << quint16(0x280D) << 409;
    // Periods 1 and 11 at 60 Hz: 170 and 171.
    QTest::newRow("R43, 60 Hz, two periods") << quint8(8) << quint8(1) << quint16(0x1005) << 341;
    QTest::newRow("R26, one period") << quint8(2) << quint8(1) << quint16(0x0004) << 256;
    // The R26 records 256 samples in every slot it names, at 50 Hz too.
    QTest::newRow("R26, 50 Hz, twelve slots") << quint8(2) << quint8(0) << quint16(0x3FFC) << 3072;
}

void TestOscillogramsStorageWriter::payloadOfEveryRecordSize()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(quint16, periods);
    QFETCH(int, samples);

    WaveformLayout sizes;
    QCOMPARE(oscillogramRecordLayout(analyzer, frequency, sizes), Status_Ok);
    // Three channels: a scale and a run of each.
    const int payload = 3 * 4 + 3 * samples;
    QByteArray record(12 + payload, '\0');
    record[1] = char(0x15);
    WaveformRecords::putU16(record, 2, periods);
    WaveformRecords::putU32(record, 4, WaveformRecords::biased(360000000));
    WaveformRecords::putU32(record, 8, WaveformRecords::biased(360002000));
    for (int i = 0; i < samples * 3; ++i)
        record[12 + 12 + i] = char(i % 101);

    WaveformRecords w;
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20, sizes);
    QCOMPARE(writer.beginData(), Status_Ok);
    // A byte more or less than the periods hold is refused before anything is written.
    for (int wrong : {-1, 1}) {
        const QByteArray other = record + QByteArray(qMax(0, wrong), '\0');
        const quint64 size = quint64(record.size() + wrong);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Invalid data size: %1 expected %2")
                                            .arg(payload + wrong)
                                            .arg(payload)));
        QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(other), size),
                 Status_ArgumentInvalid);
    }
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                               quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(record),
                                     quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);

    // The descriptor reader finds each channel's run where the writer put it.
    const QByteArray d1 = w.archive->readEntry(QStringLiteral("O/D1"));
    QCOMPARE(d1, record.mid(12));
    Vtl15CestOscillogramsMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    const QVector<quint16> table(sizes.periodTable.cbegin(), sizes.periodTable.cend());
    const quint64 run = reader.periodOffset(0, table, 11);
    QCOMPARE(run, quint64(samples));
    const Vtl15CmgValueType l3(0, 2, 252);
    const Vtl15CmgValueType i1(1, 0, 252);
    QCOMPARE(reader.dataOffset(0, l3, run), quint64(12 + samples));
    QCOMPARE(reader.dataOffset(0, i1, run) + run, quint64(d1.size()));
}

void TestOscillogramsStorageWriter::refusals()
{
    WaveformRecords w;
    const QByteArray record = WaveformRecords::oscillogram(100, 2100, 0x01, 0x3FF0);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20, r26Sizes());
    QTest::ignoreMessage(QtWarningMsg, "Pointer for data part is NULL!");
    QCOMPARE(writer.appendData(WaveformRecords::base(), nullptr, 100), Status_NotFound);
    QTest::ignoreMessage(QtWarningMsg, "OperationInvalid");
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                               quint64(record.size())),
             Status_OperationInvalid);
    QCOMPARE(writer.beginData(), Status_Ok);
    // Masks announcing one channel more than the samples hold.
    QByteArray lying = record;
    lying[1] = char(0x03);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Invalid data size: 2564 expected 5128"));
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(lying),
                               quint64(lying.size())),
             Status_ArgumentInvalid);
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                               quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(lying),
                                     quint64(lying.size())),
             Status_ArgumentInvalid);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(record),
                                     quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);
    QCOMPARE(w.archive->readEntry(QStringLiteral("O/D1")).size(), record.size() - 12);
}

VTL_TEST_MAIN_CORE(TestOscillogramsStorageWriter)
#include "tst_vtl15cestoscillogramsstoragewriter.moc"
