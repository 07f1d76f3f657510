// Control signals through the signals writer and back through the reader: entries only for sets
// that have records, the 21-byte descriptors, the search for the next record of a phase across
// records of other phases, sample times spread over the found record's own span (also across
// midnight), and the refusals of the writer.

#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestSignalsStorageWriter.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

// Writes control-signal records of two sets into an archive and reads them back as timed points.
// The writer needs three passes over the same records: counting, then sample data, then
// descriptors, with endData() closing the count before any data is accepted. Each set has its own
// S/D, S/M and S/B entries, and those of a set without records are absent. The reader does not
// look for a record that contains the instant; it searches forward for the next one of the wanted
// phase that has not yet ended.
constexpr quint64 kSecond = 10000; // ticks

// Stops calling the writer at the first status that is not Status_Ok and returns it. The same list
// is walked three times, so counts, data and descriptors refer to the same records in the same
// order.
Status writeAll(Vtl15CestSignalsStorageWriter& writer, const QVector<QByteArray>& records)
{
    Status status = writer.beginData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.countRecord(WaveformRecords::base(), WaveformRecords::data(r),
                                        quint64(r.size()));
    }
    if (status == Status_Ok)
        status = writer.endData();
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendData(WaveformRecords::base(), WaveformRecords::data(r),
                                       quint64(r.size()));
    }
    for (const QByteArray& r : records) {
        if (status == Status_Ok)
            status = writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(r),
                                             quint64(r.size()));
    }
    return status == Status_Ok ? writer.finish() : status;
}

// Set 1 maps to measure type 33 and any other number to 34, so only 1 and 2 are meaningful
// arguments.
Vtl15CmgValueType ur(int set, quint8 phase)
{
    return Vtl15CmgValueType(set == 1 ? 33 : 34, phase, 131);
}

} // namespace

class TestSignalsReader : public QObject
{
    Q_OBJECT

private slots:
    void entriesOfSetsWithRecords();
    void nextRecordOfThePhase();
    void recordAcrossMidnight();
    void writerRefusals();
};

void TestSignalsReader::entriesOfSetsWithRecords()
{
    WaveformRecords w;
    const QByteArray record = WaveformRecords::signal(1, 0, 5 * kSecond, 6 * kSecond, 3);
    Vtl15CestSignalsStorageWriter writer(*w.archive, 1 << 20);
    // The record of set 3 passes through without an error but creates nothing: set 1 still counts
    // one record and set 2 gets no entries.
    QCOMPARE(writeAll(writer, {record, WaveformRecords::signal(3, 0, 0, kSecond, 2)}), Status_Ok);
    QCOMPARE(writer.recordCount(1), quint64(1));
    const QStringList names = w.archive->entryNames();
    for (const char* name : {"S/D1", "S/M1", "S/B1"})
        QVERIFY(names.contains(QLatin1String(name)));
    for (const char* name : {"S/D2", "S/M2", "S/B2"})
        QVERIFY(!names.contains(QLatin1String(name)));
    const QByteArray m1 = w.archive->readEntry(QStringLiteral("S/M1"));
    // 21 bytes are 7 copied from the record, 4 for the start tick, 2 for the sample count and 8
    // for the position in S/D1. The end tick is not among them; it serves as the index key.
    QCOMPARE(m1.size(), 21);
    QCOMPARE(m1.left(7), record.left(7));
    QCOMPARE(qFromLittleEndian<quint32>(m1.constData() + 7), WaveformRecords::biased(5 * kSecond));
    QCOMPARE(qFromLittleEndian<quint16>(m1.constData() + 11), quint16(3));
    QCOMPARE(qFromLittleEndian<quint64>(m1.constData() + 13), quint64(0));

    Vtl15CestSignalsReader reader(*w.archive, {ur(1, 0)});
    QCOMPARE(reader.open(), Status_Ok);
    // The instant is 1 s and the record runs from 5 s to 6 s, yet it counts as available because
    // it is the next one to come.
    QVERIFY(reader.isAvailable(ur(1, 0), WaveformRecords::at(kSecond)));
    QVERIFY(!reader.isAvailable(ur(2, 0), WaveformRecords::at(kSecond)));
    QVERIFY(reader.read(ur(2, 0), WaveformRecords::at(kSecond), false).isEmpty());
    QCOMPARE(reader.close(), Status_Ok);
    // Unlike the first call, a second close() reports an error, so it should be paired with one
    // successful open().
    QCOMPARE(reader.close(), Status_RemoveError);
}

void TestSignalsReader::nextRecordOfThePhase()
{
    WaveformRecords w;
    Vtl15CestSignalsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writeAll(writer,
                      {WaveformRecords::signal(2, 1, 5000, kSecond, 2),
                       WaveformRecords::signal(2, 1, 15000, 2 * kSecond, 2),
                       WaveformRecords::signal(2, 2, 25000, 3 * kSecond, 4),
                       WaveformRecords::signal(2, 1, 35000, 4 * kSecond, 2),
                       WaveformRecords::signal(2, 3, 45000, 5 * kSecond, 0)}),
             Status_Ok);
    // No value types are announced here, and the queries below are answered all the same; the list
    // does not restrict what can be read.
    Vtl15CestSignalsReader reader(*w.archive, {});
    QCOMPARE(reader.open(), Status_Ok);
    QVERIFY(!reader.isAvailable(ur(1, 1), WaveformRecords::at(0)));

    // From before the first record the phase-2 record is found past two of phase 1; its samples
    // spread over its own half second, not over the span to the first key after t.
    const Vtl15SmgrDots points = reader.read(ur(2, 2), WaveformRecords::at(2000), false);
    // The keys are 10000, 20000, 30000 and so on. From 2000 the search passes two keys of phase 1
    // and stops at 30000, whose record starts at 25000: 5000 ticks over 4 samples are 125 ms each.
    // The first point lies one step after the start and the last on the end.
    QCOMPARE(points.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(points[i].x,
                 qint64(WaveformRecords::at(25000).nanoseconds() + quint64(i + 1) * 125000000ull));
        QCOMPARE(points[i].y, 0.125 * (1000 + i));
    }
    // After a read the current descriptor is that of the record found, with the phase in byte 5,
    // not that of the first key after the instant.
    QCOMPARE(quint8(reader.currentDescriptor()[5]), quint8(2));
    // One tick past its end the phase 2 record is out of reach and no later one follows, while
    // phase 1 still has the record ending at 40000.
    QVERIFY(!reader.isAvailable(ur(2, 2), WaveformRecords::at(3 * kSecond + 1)));
    QVERIFY(reader.isAvailable(ur(2, 1), WaveformRecords::at(3 * kSecond + 1)));
    // Phases 0 and 4 occur in no record, so the search runs to the end of the index and reports
    // nothing.
    QVERIFY(!reader.isAvailable(ur(2, 0), WaveformRecords::at(0)));
    QVERIFY(!reader.isAvailable(ur(2, 4), WaveformRecords::at(0)));
    // A record without samples gives no points.
    QVERIFY(reader.isAvailable(ur(2, 3), WaveformRecords::at(0)));
    QVERIFY(reader.read(ur(2, 3), WaveformRecords::at(0), false).isEmpty());
}

void TestSignalsReader::recordAcrossMidnight()
{
    WaveformRecords w;
    const quint64 midnight = WaveformRecords::kTicksPerDay;
    Vtl15CestSignalsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writeAll(writer, {WaveformRecords::signal(1, 0, midnight - 5000, midnight + 5000, 2)}),
             Status_Ok);
    Vtl15CestSignalsReader reader(*w.archive, {});
    QCOMPARE(reader.open(), Status_Ok);
    // One second split over two samples puts the first exactly on midnight and the second on the
    // end. This works only if the start, stored relative to the end's day, resolves to the day
    // before.
    const Vtl15SmgrDots points = reader.read(ur(1, 0), WaveformRecords::at(midnight - 6000), false);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0].x, qint64(WaveformRecords::at(midnight).nanoseconds()));
    QCOMPARE(points[1].x, qint64(WaveformRecords::at(midnight + 5000).nanoseconds()));
}

void TestSignalsReader::writerRefusals()
{
    WaveformRecords w;
    Vtl15CestSignalsStorageWriter empty(*w.archive, 0);
    // A limit of zero is refused at the start, before any record is seen.
    QCOMPARE(empty.beginData(), Status_ArgumentInvalid);

    Vtl15CestSignalsStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writer.endData(), Status_OperationInvalid);
    QCOMPARE(writer.beginData(), Status_Ok);
    QByteArray lying = WaveformRecords::signal(1, 0, 0, kSecond, 3);
    // The count at byte 15 now says 4 while three samples are stored: 4 × 2 = 8 bytes expected, 6
    // present.
    WaveformRecords::putU16(lying, 15, 4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid data size: 6 expected 8"));
    QCOMPARE(writer.countRecord(WaveformRecords::base(), WaveformRecords::data(lying),
                                quint64(lying.size())),
             Status_ArgumentInvalid);
    // The same bad record now yields Status_OperationInvalid: counting has not been closed with
    // endData(), and the order of calls is checked before the size.
    QCOMPARE(writer.appendData(WaveformRecords::base(), WaveformRecords::data(lying),
                               quint64(lying.size())),
             Status_OperationInvalid);
}

// As the end of the file, this supplies main() for the test class; the moc include has to stay
// after the class definition.
VTL_TEST_MAIN_CORE(TestSignalsReader)
#include "tst_vtl15cestsignalsreader.moc"
