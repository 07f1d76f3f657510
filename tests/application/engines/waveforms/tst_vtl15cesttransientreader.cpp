// ctest-variants: dst
// Transients through the transient writer and back through the reader: the 30-byte descriptor,
// the end time as index key, availability from start to end of the channels of the mask, sample
// times that stay inside the transient (also for counts that are no multiple of 10 and below 10),
// 8- and 16-bit samples, a transient across midnight, and the writer's size refusal.

#include "Vtl15CestTransientReader.h"
#include "Vtl15CestTransientsStorageWriter.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

// Sends transient records through the writer in two passes, data and then descriptors, and stops
// at the first failing status. The tests then compare the T/M1 bytes with the record and read
// samples back by channel and instant. Unlike a plain value series, a transient's length is not
// stored as a span: it follows from sample count and rate, and the start is refined below the 100
// us tick. The tests therefore compute times in nanoseconds and check that the last sample falls
// on the computed end.
Status writeAll(Vtl15CestTransientsStorageWriter& writer, const QVector<QByteArray>& records)
{
    Status status = writer.beginData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendData(WaveformRecords::base(), WaveformRecords::data(r),
                                       quint64(r.size()));
    }
    if (status == Status_Ok)
        status = writer.endData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(r),
                                             quint64(r.size()));
    }
    return status == Status_Ok ? writer.finish() : status;
}

// The code names the recorded channel. In the masks used below, bit 0 stands for code 11, bit 2
// for 13 and bit 3 for 3.
Vtl15CmgValueType channel(quint8 code)
{
    return Vtl15CmgValueType(0, code, 253, 0);
}

} // namespace

class TestTransientReader : public QObject
{
    Q_OBJECT

private slots:
    void availabilityAndSamples();
    void fewSamples();
    void transientAcrossMidnight();
    void writerRefusesSizeMismatch();
};

void TestTransientReader::availabilityAndSamples()
{
    WaveformRecords w;
    const quint64 ten = 360000000;
    // 1 MHz, 15 samples (15 us) from 10:00 + 5 us, channels 11 and 13.
    const QByteArray record = WaveformRecords::transient(2, ten, 500, 2, 15, 0x05);
    Vtl15CestTransientsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writeAll(writer, {record}), Status_Ok);
    const QByteArray m1 = w.archive->readEntry(QStringLiteral("T/M1"));
    // 30 bytes are 6 copied from the record, 4 for the start tick, the 12 header bytes from offset
    // 10 and 8 for the position in the data entry.
    QCOMPARE(m1.size(), 30);
    QCOMPARE(m1.left(6), record.left(6));
    QCOMPARE(m1.mid(10, 12), record.mid(10, 12));
    QCOMPARE(qFromLittleEndian<quint64>(m1.constData() + 22), quint64(0));

    Vtl15CestTransientReader reader(*w.archive);
    // The four value types are known before open(), so they do not depend on what the archive
    // holds.
    QCOMPARE(reader.valueTypes().size(), 4);
    QCOMPARE(reader.open(), Status_Ok);
    // The 500 passed above counts steps of 10 ns, which makes 5000 ns after the tick. With 15
    // samples of 1000 ns the end is 15000 ns later.
    const quint64 s = WaveformRecords::at(ten).nanoseconds() + 5000;
    const quint64 e = s + 15000;
    QVERIFY(reader.isAvailable(channel(13), Vtl15CmtDateTime(s)));
    // Both ends are inclusive: the start and the exact end count as available.
    QVERIFY(reader.isAvailable(channel(11), Vtl15CmtDateTime(e)));
    // 100000 ns is one whole tick past the end.
    QVERIFY(!reader.isAvailable(channel(13), Vtl15CmtDateTime(e + 100000)));
    QVERIFY(!reader.isAvailable(channel(12), Vtl15CmtDateTime(s)));
    QVERIFY(!reader.isAvailable(channel(3), Vtl15CmtDateTime(s)));
    // The channel code alone is not enough: code 11 is recorded, but measure type 1 is not
    // accepted for it.
    QVERIFY(!reader.isAvailable(Vtl15CmgValueType(1, 11, 253, 0), Vtl15CmtDateTime(s)));

    const Vtl15SmgrDots points = reader.read(channel(13), Vtl15CmtDateTime(s), false);
    QCOMPARE(points.size(), 15);
    for (int i = 0; i < 15; ++i) {
        // Sample i is stamped at the end of its interval, so the first lies 1 us after the start
        // and the 15th on the end.
        QCOMPARE(points[i].x, qint64(s + quint64(i + 1) * 1000));
        // Channel 13 is the second recorded channel.
        QCOMPARE(points[i].y, 2.0 * (10 + i));
    }
    QCOMPARE(points.last().x, qint64(e));
}

void TestTransientReader::fewSamples()
{
    WaveformRecords w;
    // 100 kHz, 4 signed 8-bit samples (40 us) of channel 3.
    QByteArray record = WaveformRecords::transient(1, 1000, 0, 4, 4, 0x08, 0.5f);
    // The header is 22 bytes long, so this is the fourth sample. Read as signed it gives -3 × 0.5
    // = -1.5; read as unsigned it would give 253 × 0.5 = 126.5.
    record[22 + 3] = char(-3);
    Vtl15CestTransientsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writeAll(writer, {record}), Status_Ok);
    Vtl15CestTransientReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    const quint64 s = WaveformRecords::at(1000).nanoseconds();
    const Vtl15SmgrDots points = reader.read(channel(3), Vtl15CmtDateTime(s), false);
    QCOMPARE(points.size(), 4);
    // 10 us per sample is a tenth of a tick, so the spacing would be lost if times were rounded to
    // ticks.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(points[i].x, qint64(s + quint64(i + 1) * 10000));
    QCOMPARE(points[3].y, -1.5);
}

void TestTransientReader::transientAcrossMidnight()
{
    WaveformRecords w;
    const quint64 midnight = WaveformRecords::kTicksPerDay;
    // 100 kHz, 100 samples: 1 ms from 0.5 ms before midnight.
    Vtl15CestTransientsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writeAll(writer, {WaveformRecords::transient(2, midnight - 5, 0, 4, 100, 0x01)}),
             Status_Ok);
    const QByteArray m1 = w.archive->readEntry(QStringLiteral("T/M1"));
    // The transient ends on the next day, so its start is stored one day lower, 5 ticks below the
    // bias.
    QCOMPARE(qFromLittleEndian<quint32>(m1.constData() + 6),
             quint32(WaveformRecords::biased(midnight - 5) - WaveformRecords::kTicksPerDay));
    Vtl15CestTransientReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    // The instant lies on the day after the start, 0.1 ms past midnight, and must still find the
    // transient that began before it.
    const Vtl15CmtDateTime afterMidnight = WaveformRecords::at(midnight + 1);
    QVERIFY(reader.isAvailable(channel(11), afterMidnight));
    const Vtl15SmgrDots points = reader.read(channel(11), afterMidnight, false);
    // The read returns the whole transient, including the samples before the requested instant.
    QCOMPARE(points.size(), 100);
    QCOMPARE(points.last().x, qint64(WaveformRecords::at(midnight + 5).nanoseconds()));
}

void TestTransientReader::writerRefusesSizeMismatch()
{
    WaveformRecords w;
    QByteArray record = WaveformRecords::transient(2, 1000, 0, 2, 10, 0x03);
    // Three channels of 10 two-byte samples need 60 bytes, but the record carries 40. Accepting it
    // would mean reading past its end.
    record[21] = char(0x07); // three channels announced, two stored
    Vtl15CestTransientsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writer.beginData(), Status_Ok);
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(record),
                               quint64(record.size())),
             Status_ArgumentInvalid);
}

VTL_TEST_MAIN_CORE(TestTransientReader)
#include "tst_vtl15cesttransientreader.moc"
