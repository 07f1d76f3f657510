// Oscillogram records through the writer and back through the descriptor reader: the 16-byte
// descriptors, the scale and sample positions of each channel, the first-period flag, and the
// refusals (a null record, a payload that does not match its channel and period masks, calls
// out of order).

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
    void refusals();
};

void TestOscillogramsStorageWriter::recordsReadBack()
{
    WaveformRecords w;
    const quint64 ten = 360000000;
    // Voltage L1 and L3 and current L1, 10 periods (slots 4 to 13) and the first-period flag.
    const QByteArray record = WaveformRecords::oscillogram(ten, ten + 2000, 0x15, 0x3FF1);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20);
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
    QVERIFY(reader.firstPeriodFlag(reader.record(0)));
    QCOMPARE(reader.channelMask(1), quint8(0x15));
    const quint64 run = 10 * 256;
    const Vtl15CmgValueType l3(0, 2, 130);
    const Vtl15CmgValueType i1(1, 0, 130);
    float scale = 0;
    std::memcpy(&scale, d1.constData() + reader.scalePosition(1, l3), 4);
    QCOMPARE(scale, 2.0f);
    std::memcpy(&scale, d1.constData() + reader.scalePosition(1, i1), 4);
    QCOMPARE(scale, 3.0f);
    QCOMPARE(quint8(d1.at(int(reader.samplesPosition(1, l3, run)))), quint8(1));
    QCOMPARE(quint8(d1.at(int(reader.samplesPosition(1, i1, run) + run - 1))), quint8(2));
    QCOMPARE(Vtl15CestOscillogramsMetaDataReader::recordStartTime(reader.startTickOf(0),
                                                                  WaveformRecords::at(ten + 2000)),
             WaveformRecords::at(ten));
}

void TestOscillogramsStorageWriter::refusals()
{
    WaveformRecords w;
    const QByteArray record = WaveformRecords::oscillogram(100, 2100, 0x01, 0x3FF0);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20);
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
