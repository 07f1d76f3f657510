// The reader each waveform kind of an archive gets: the oscillogram, stored RMS, control-signal
// and transient readers where their index entries exist, the empty reader (or none for stored
// RMS) where they do not, and the RMS reader falling back to RMS computed from oscillograms and
// then to the empty reader. The archives carry no settings image (the point provider warns so):
// the layouts stay empty.

#include "WaveformReaders.h"

#include "Vtl15CestEmptyOscillogramsReader.h"
#include "Vtl15CestO1Schema.h"
#include "Vtl15CestOscillogramsReaderW2.h"
#include "Vtl15CestOscillogramsStorageWriter.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestRMSReader.h"
#include "Vtl15CestRMSStorageWriter.h"
#include "Vtl15CestRMSfromOscillogramsReader.h"
#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestSignalsStorageWriter.h"
#include "Vtl15CestTransientReader.h"
#include "Vtl15CestTransientsStorageWriter.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

constexpr quint64 kTen = 360000000;

template <typename Writer>
void write(Writer& writer, const QByteArray& record)
{
    QCOMPARE(writer.beginData(), Status_Ok);
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                               quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(record),
                                     quint64(record.size())),
             Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);
}

void addOscillograms(WaveformRecords& w)
{
    // 256 samples a period, as the R26 family records them.
    WaveformLayout sizes;
    oscillogramRecordLayout(2, 0, sizes);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 20, sizes);
    write(writer, WaveformRecords::oscillogram(kTen, kTen + 2000, 0x11, 0x3FF1));
}

void addRms(WaveformRecords& w)
{
    Vtl15CestRMSStorageWriter writer(*w.archive, 1 << 20);
    write(writer, WaveformRecords::rms(kTen, kTen + 2000, 0x01, 0x3FF0));
}

template <typename Reader>
bool is(const std::unique_ptr<Vtl15IestWaveformReader>& reader)
{
    return reader && dynamic_cast<Reader*>(reader.get()) != nullptr;
}

} // namespace

class TestWaveformReaders : public QObject
{
    Q_OBJECT

private slots:
    void readersByIndex();
    void rmsFallback();
};

void TestWaveformReaders::readersByIndex()
{
    WaveformRecords none;
    QVERIFY(is<Vtl15CestEmptyOscillogramsReader>(createOscillogramsReader(*none.archive)));
    QVERIFY(!createStoredRmsReader(*none.archive));
    QVERIFY(is<Vtl15CestEmptyOscillogramsReader>(createSignalsReader(*none.archive)));
    QVERIFY(is<Vtl15CestEmptyOscillogramsReader>(createTransientsReader(*none.archive)));

    WaveformRecords all;
    addOscillograms(all);
    addRms(all);
    {
        // Control signals are counted per set before their samples are written.
        const QByteArray record = WaveformRecords::signal(1, 0, kTen, kTen + 2000, 10);
        const uchar* bytes = WaveformRecords::data(record);
        const quint64 size = quint64(record.size());
        Vtl15CestSignalsStorageWriter writer(*all.archive, 1 << 20);
        QCOMPARE(writer.beginData(), Status_Ok);
        QCOMPARE(writer.countRecord(WaveformRecords::base(), bytes, size), Status_Ok);
        QCOMPARE(writer.endData(), Status_Ok);
        QCOMPARE(writer.appendData(WaveformRecords::base(), bytes, size), Status_Ok);
        QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), bytes, size), Status_Ok);
        QCOMPARE(writer.finish(), Status_Ok);
    }
    {
        Vtl15CestTransientsStorageWriter writer(*all.archive, 1 << 20);
        write(writer, WaveformRecords::transient(2, kTen, 0, 1, 20, 0x01));
    }
    const std::unique_ptr<Vtl15IestWaveformReader> oscillograms =
        createOscillogramsReader(*all.archive);
    QVERIFY(is<Vtl15CestOscillogramsReaderW2>(oscillograms));
    QCOMPARE(oscillograms->open(), Status_Ok);
    QVERIFY(is<Vtl15CestRMSReader>(createStoredRmsReader(*all.archive)));
    const std::unique_ptr<Vtl15IestWaveformReader> signalling = createSignalsReader(*all.archive);
    QVERIFY(is<Vtl15CestSignalsReader>(signalling));
    // The control signals are asked for by the RMS quantities of the recording's schema: first
    // its voltages (measure type 0, value 253).
    Vtl15CpsMeasurementPoint point;
    Vtl15CestPointPresentationProvider provider(*all.archive, point);
    const QVector<Vtl15CmgValueType> rms =
        Vtl15CestO1Schema(point.oscillogram(), point.general()).rmsValueTypes();
    QVERIFY(!rms.isEmpty());
    QCOMPARE(int(rms.first().measureType()), 0);
    QCOMPARE(rms.first().value(), 253);
    QCOMPARE(signalling->valueTypes(), rms);
    const std::unique_ptr<Vtl15IestWaveformReader> transients =
        createTransientsReader(*all.archive);
    QVERIFY(is<Vtl15CestTransientReader>(transients));
    // Transients of the voltages against PE: L1PE, L2PE, L3PE and NPE (codes 11, 12, 13, 3),
    // value 253, in this order.
    const QVector<Vtl15CmgValueType> earthed{
        Vtl15CmgValueType(0, 11, 253, 0), Vtl15CmgValueType(0, 12, 253, 0),
        Vtl15CmgValueType(0, 13, 253, 0), Vtl15CmgValueType(0, 3, 253, 0)};
    QCOMPARE(transients->valueTypes(), earthed);
}

void TestWaveformReaders::rmsFallback()
{
    WaveformRecords stored;
    addRms(stored);
    addOscillograms(stored);
    QVERIFY(is<Vtl15CestRMSReader>(createRmsReader(*stored.archive)));

    WaveformRecords computed;
    addOscillograms(computed);
    QVERIFY(is<Vtl15CestRMSfromOscillogramsReader>(createRmsReader(*computed.archive)));
    const std::unique_ptr<Vtl15IestWaveformReader> fromOscillograms =
        createRmsFromOscillogramsReader(*computed.archive);
    QVERIFY(fromOscillograms);
    QCOMPARE(fromOscillograms->open(), Status_Ok);

    WaveformRecords none;
    QVERIFY(!createRmsFromOscillogramsReader(*none.archive));
    QVERIFY(is<Vtl15CestEmptyOscillogramsReader>(createRmsReader(*none.archive)));
}

VTL_TEST_MAIN_CORE(TestWaveformReaders)
#include "tst_waveformreaders.moc"
