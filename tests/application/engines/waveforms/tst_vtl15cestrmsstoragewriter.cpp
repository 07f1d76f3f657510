// RMS records through the writer and back through the descriptor reader: the 24-byte
// descriptors, block positions, index keys, scales of every voltage-channel quantity from the
// voltage field, the start tick re-based when a record ends after midnight, the value-count form,
// and the refusals (size mismatch, data past the limit, calls out of order, unknown records,
// channels the record lacks, a damaged descriptor entry).

#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15CestRMSMetaDataReader.h"
#include "Vtl15CestRMSStorageWriter.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <QtCore/QtEndian>

#include <cstring>

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

// Builds raw RMS records in memory, sends them through the writer into a fresh archive and checks
// the resulting entries byte by byte as well as through the descriptor reader. Payloads land in
// R/D1, descriptors in R/M1 and end times in R/B1; a record can be interpreted only with the three
// together. The writer takes the records in two passes, data first and descriptors second, and
// refuses calls outside that order. Input ticks count from midnight of the base day handed to both
// passes, while the stored start counts from midnight of the day on which the record ends.
constexpr quint16 k50HzPeriods = 0x3FF0; // slots 4 to 13
// Bits 0, 1 and 4 give three channel runs. At 20 two-byte values plus two further bytes per
// channel, the payload is 3 × 42 = 126 bytes, or 146 with the 20-byte header.
constexpr quint8 kChannels = 0x13;       // L1, L2 and the first current channel
// 1048576 bytes, far above what these records need, so the limit matters only in refusals(), which
// sets its own.
constexpr quint64 kLimit = 1 << 20;

// Assembles the bits as an integer first, because the field may be unaligned and its byte order is
// fixed as little-endian. The caller must pass an offset with four bytes left; kNoPosition must
// not reach this function.
float floatAt(const QByteArray& bytes, quint64 at)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Runs the full call sequence and returns the first status that is not Status_Ok; later calls are
// then skipped. Both passes walk the same list in the same order and with the same kind.
Status writeAll(Vtl15CestRMSStorageWriter& writer, const QVector<QByteArray>& records,
                quint8 kind = 0)
{
    Status status = writer.beginData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendData(WaveformRecords::base(), WaveformRecords::data(r),
                                       quint64(r.size()), kind);
    }
    if (status == Status_Ok)
        status = writer.endData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(r),
                                             quint64(r.size()), kind);
    }
    return status == Status_Ok ? writer.finish() : status;
}

} // namespace

// Each test writes into its own WaveformRecords archive, so the slots share no state and can run
// alone.
class TestRMSStorageWriter : public QObject
{
    Q_OBJECT

private slots:
    void recordsReadBack();
    void valueCountForm();
    // Qt Test pairs this slot with the test of the same name by the _data suffix; renaming one
    // without the other loses the rows.
    void startTickRebasedToTheDayOfTheEnd_data();
    void startTickRebasedToTheDayOfTheEnd();
    void refusals();
    void descriptorReaderBounds();
};

void TestRMSStorageWriter::recordsReadBack()
{
    WaveformRecords w;
    const quint64 ten = 360000000; // 10:00
    const quint64 midnight = WaveformRecords::kTicksPerDay;
    const QVector<QByteArray> records{
        WaveformRecords::rms(ten, ten + 2000, kChannels, k50HzPeriods),
        // 23:59:59.9 to 00:00:00.1 of the next day.
        WaveformRecords::rms(midnight - 1000, midnight + 1000, kChannels, k50HzPeriods, 2.0f)};
    Vtl15CestRMSStorageWriter writer(*w.archive, kLimit);
    QCOMPARE(writeAll(writer, records), Status_Ok);
    // State 3 is what a writer reports once finish() has succeeded.
    QCOMPARE(writer.state(), 3);

    const QByteArray m1 = w.archive->readEntry(QStringLiteral("R/M1"));
    const QByteArray d1 = w.archive->readEntry(QStringLiteral("R/D1"));
    QCOMPARE(m1.size(), 48);
    // The 20-byte headers are not part of the data entry: two payloads of 126 bytes follow each
    // other, 252 in all.
    QCOMPARE(d1.size(), (records[0].size() - 20) * 2);
    for (int n = 0; n < 2; ++n) {
        const char* descriptor = m1.constData() + 24 * n;
        // Descriptor layout: bytes 0 to 8 are copied from the record, 9 to 12 hold the start tick,
        // 13 to 15 repeat record bytes 17 to 19, and 16 to 23 hold the payload's position in R/D1,
        // here 0 and 126. The end tick at record bytes 13 to 16 is left out because the index key
        // carries it.
        QCOMPARE(QByteArray(descriptor, 9), records[n].left(9));
        QCOMPARE(QByteArray(descriptor + 13, 3), records[n].mid(17, 3));
        QCOMPARE(qFromLittleEndian<quint64>(descriptor + 16),
                 quint64(n * (records[0].size() - 20)));
    }
    // The second record ends on the next day: its start tick is lowered by one day.
    QCOMPARE(qFromLittleEndian<quint32>(m1.constData() + 24 + 9),
             quint32(WaveformRecords::biased(midnight - 1000) - WaveformRecords::kTicksPerDay));

    IedDataStoragePtr index;
    QCOMPARE(w.archive->entry(QStringLiteral("R/B1"), index), Status_Ok);
    Vtl15CestBirchDateTimeReader keys(index);
    QCOMPARE(keys.open(), Status_Ok);
    QCOMPARE(keys.count(), quint64(2));
    // Keys are end times, in record order; the second one already falls on the next day.
    QCOMPARE(keys.seek(0), WaveformRecords::at(ten + 2000));
    QCOMPARE(keys.seek(1), WaveformRecords::at(midnight + 1000));

    Vtl15CestRMSMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    QCOMPARE(reader.count(), quint64(2));
    for (int n = 0; n < 2; ++n) {
        const quint64 start = n == 0 ? ten : midnight - 1000;
        const quint64 end = n == 0 ? ten + 2000 : midnight + 1000;
        // The stored start has no date, so the end time supplies the day. For record 1 the shift
        // is 1000 ticks below the bias, which counted from the midnight inside the record gives
        // 23:59:59.9.
        QCOMPARE(Vtl15CestRMSMetaDataReader::recordStartTime(reader.timeShift(quint64(n)),
                                                             WaveformRecords::at(end)),
                 WaveformRecords::at(start));
    }
    // Samples and scales of L2 (second run), of the current channel and of the voltage-channel
    // quantities other than measure type 0.
    const quint64 values = 20;
    const Vtl15CmgValueType l2(0, 1, 130);
    // Values in a run are two bytes wide, so 6 bytes in lies value 3. L2 reads 103 there and the
    // third run starts at 200, which tells the runs apart from each other.
    QCOMPARE(qFromLittleEndian<quint16>(d1.constData() + reader.dataOffset(0, l2, values) + 6),
             quint16(103));
    QCOMPARE(qFromLittleEndian<qint16>(d1.constData() + reader.valueOffset(0, l2)), qint16(2));
    const Vtl15CmgValueType current(1, 0, 130);
    QCOMPARE(qFromLittleEndian<quint16>(d1.constData() + reader.dataOffset(1, current, values)),
             quint16(200));
    // The current channel keeps its own scale of 0.25 although the record was built with 2.0 for
    // the voltage field.
    QCOMPARE(floatAt(m1, reader.scaleOffset(1, current)), 0.25f);
    for (quint8 type : {0, 35, 37, 49, 50})
        QCOMPARE(floatAt(m1, reader.scaleOffset(1, Vtl15CmgValueType(type, 0, 130))), 2.0f);
    // The expectation must be set before the call that warns; Qt Test also fails the test if the
    // announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureType!");
    QCOMPARE(reader.scaleOffset(0, Vtl15CmgValueType(7, 0, 130)),
             Vtl15CestRMSMetaDataReader::kNoPosition);
    const QVector<quint16> table{0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
    // Periods are counted over the recorded slots, not from slot 0. Period 2 gives 6, the values
    // of slots 4, 5 and 6 at two each; 13 lies beyond the ten recorded periods and gives the full
    // 20.
    QCOMPARE(reader.periodOffset(0, table, 13), quint64(20));
    QCOMPARE(reader.periodOffset(0, table, 2), quint64(6));
}

void TestRMSStorageWriter::valueCountForm()
{
    WaveformRecords w;
    // Two channels and 5 values: 2 × (2 + 2 × 5 + 5) = 34 payload bytes.
    QByteArray record(20 + 34, '\0');
    WaveformRecords::putU32(record, 9, WaveformRecords::biased(100));
    WaveformRecords::putU32(record, 13, WaveformRecords::biased(200));
    record[17] = char(0x03);
    // In this form the word at record bytes 18 and 19 is the number of values per channel, not a
    // mask of periods, which is why the kind must go along with both passes.
    record[18] = char(5);
    Vtl15CestRMSStorageWriter writer(*w.archive, kLimit);
    QCOMPARE(writeAll(writer, {record}, Vtl15CestRMSStorageWriter::kValueCountKind), Status_Ok);
    QCOMPARE(w.archive->readEntry(QStringLiteral("R/D1")).size(), 34);
    Vtl15CestRMSMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    const QByteArray m1 = w.archive->readEntry(QStringLiteral("R/M1"));
    // The count travels unchanged through the descriptor, so a reader of the word has to know
    // which form was written.
    QCOMPARE(qFromLittleEndian<quint16>(m1.constData() + reader.wordOffset(0)), quint16(5));
}

void TestRMSStorageWriter::startTickRebasedToTheDayOfTheEnd_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("base");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("end");
    QTest::addColumn<quint32>("storedStart");

    // Ticks of 100 us from the base day's midnight; one day is 864 000 000 ticks and the stored
    // ticks carry the bias 2^31.
    const quint64 day = WaveformRecords::kTicksPerDay;
    // No day lies between base and end, so the tick stays as it came in.
    QTest::newRow("ends on the base day")
        << Vtl15CmtDateTime::fromDate(2026, 1, 31) << quint64(360000000) << quint64(360002000)
        << quint32(2147483648u + 360000000u);
    // A day difference taken from the day of the month would be 1 - 31 = -30 here; the expected
    // shift is one day.
    QTest::newRow("ends on the first of the next month")
        << Vtl15CmtDateTime::fromDate(2026, 1, 31) << day - 1000 << day + 1000
        << quint32(2147483648u - 1000u);
    // A record ending at midnight itself belongs to the new day, so its start is lowered too.
    QTest::newRow("ends exactly at the next midnight")
        << Vtl15CmtDateTime::fromDate(2026, 1, 31) << day - 1000 << day
        << quint32(2147483648u - 1000u);
    QTest::newRow("ends on the first of the next year")
        << Vtl15CmtDateTime::fromDate(2026, 12, 31) << day - 1000 << day + 1000
        << quint32(2147483648u - 1000u);
    // The start can lie after midnight as well: day + 10 becomes 10, above the bias rather than
    // below it.
    QTest::newRow("wholly on the day after the end of February")
        << Vtl15CmtDateTime::fromDate(2026, 2, 28) << day + 10 << day + 2010
        << quint32(2147483648u + 10u);
    // The shift is the whole number of days, 2 here, not a fixed single day.
    QTest::newRow("two days after the base")
        << Vtl15CmtDateTime::fromDate(2026, 3, 1) << 2 * day + 5 << 2 * day + 2005
        << quint32(2147483648u + 5u);
}

void TestRMSStorageWriter::startTickRebasedToTheDayOfTheEnd()
{
    QFETCH(Vtl15CmtDateTime, base);
    QFETCH(quint64, start);
    QFETCH(quint64, end);
    QFETCH(quint32, storedStart);

    WaveformRecords w;
    const QByteArray record = WaveformRecords::rms(start, end, kChannels, k50HzPeriods);
    const uchar* data = WaveformRecords::data(record);
    Vtl15CestRMSStorageWriter writer(*w.archive, kLimit);
    QCOMPARE(writer.beginData(), Status_Ok);
    // The record's ticks are relative to this base, so appendDescriptor() below must get the same
    // one or the stored start would refer to another day.
    QCOMPARE(writer.appendData(base, data, quint64(record.size())), Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    QCOMPARE(writer.appendDescriptor(base, data, quint64(record.size())), Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);
    const QByteArray m1 = w.archive->readEntry(QStringLiteral("R/M1"));
    QCOMPARE(m1.size(), 24);
    QCOMPARE(qFromLittleEndian<quint32>(m1.constData() + 9), storedStart);
}

void TestRMSStorageWriter::refusals()
{
    WaveformRecords w;
    const QByteArray good = WaveformRecords::rms(100, 2100, kChannels, k50HzPeriods);
    // Room for 126 + 10 = 136 bytes: one record fits, a second would need 252.
    Vtl15CestRMSStorageWriter writer(*w.archive, quint64(good.size() - 20) + 10);
    QTest::ignoreMessage(QtWarningMsg, "Operation Invalid");
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(good),
                               quint64(good.size())),
             Status_OperationInvalid);
    QCOMPARE(writer.beginData(), Status_Ok);
    // Descriptors are refused while the data pass is still open.
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(good),
                                     quint64(good.size())),
             Status_OperationInvalid);

    // Two bytes fewer is one missing value, so the payload is 124 bytes where the masks in the
    // header call for 126.
    const QByteArray shortRecord = good.left(good.size() - 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid data size: 124 expected 126"));
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(shortRecord),
                               quint64(shortRecord.size())),
             Status_ArgumentInvalid);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Record shorter than its header"));
    // 12 bytes do not even cover the 20-byte header, which has to be checked before its masks can
    // be used.
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(good), 12),
             Status_ArgumentInvalid);
    // The refusals above leave the writer usable and its data position unchanged.
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(good),
                               quint64(good.size())),
             Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, "Invalid data position");
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(good),
                               quint64(good.size())),
             Status_NoResources);
    QCOMPARE(writer.endData(), Status_Ok);
    // The record that did not fit is neither counted nor partly stored, and the entry is 126 bytes
    // long, not the 136 allowed.
    QCOMPARE(writer.recordCount(), quint64(1));
    QCOMPARE(w.archive->readEntry(QStringLiteral("R/D1")).size(), good.size() - 20);
    // The size check applies in the descriptor pass as well, and a refusal there does not stop the
    // valid record that follows.
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(shortRecord),
                                     quint64(shortRecord.size())),
             Status_ArgumentInvalid);
    QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(good),
                                     quint64(good.size())),
             Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);
    QCOMPARE(writer.finish(), Status_OperationInvalid);

    // A record that fills the reserved data to its last byte is taken.
    WaveformRecords full;
    Vtl15CestRMSStorageWriter exact(*full.archive, quint64(good.size() - 20));
    QCOMPARE(exact.beginData(), Status_Ok);
    QCOMPARE(exact.appendData(WaveformRecords::base(), WaveformRecords::data(good),
                              quint64(good.size())),
             Status_Ok);
}

void TestRMSStorageWriter::descriptorReaderBounds()
{
    WaveformRecords w;
    Vtl15CestRMSStorageWriter writer(*w.archive, kLimit);
    QCOMPARE(writeAll(writer, {WaveformRecords::rms(100, 2100, 0x01, k50HzPeriods)}), Status_Ok);
    Vtl15CestRMSMetaDataReader reader(*w.archive);
    QCOMPARE(reader.open(), Status_Ok);
    // Index 1 is one past the single record: the reader answers with null, a zero shift or
    // kNoPosition instead of reading beyond the entry.
    QVERIFY(!reader.record(1));
    QCOMPARE(reader.timeShift(1).value(), 0u);
    QCOMPARE(reader.dataOffset(1, Vtl15CmgValueType(0, 0, 130), 20),
             Vtl15CestRMSMetaDataReader::kNoPosition);
    // L2 is not recorded: no position into L1's run.
    QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureChannel!");
    QCOMPARE(reader.dataOffset(0, Vtl15CmgValueType(0, 1, 130), 20),
             Vtl15CestRMSMetaDataReader::kNoPosition);

    WaveformRecords damaged;
    // 30 bytes are one descriptor of 24 and a remainder of 6.
    QCOMPARE(damaged.archive->addEntryData(QStringLiteral("R/M1"), QByteArray(30, '\x01'), true),
             Status_Ok);
    Vtl15CestRMSMetaDataReader broken(*damaged.archive);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Descriptor entry of an odd size"));
    QCOMPARE(broken.open(), Status_ReadError);
    // After the failed open even the first 24 bytes, which would make up a whole descriptor, are
    // not handed out.
    QVERIFY(!broken.record(0));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it; without that its meta-object code would be missing at link time.
VTL_TEST_MAIN_CORE(TestRMSStorageWriter)
#include "tst_vtl15cestrmsstoragewriter.moc"
