// ctest-variants: dst
// RMS records written by the RMS writer and read back by the RMS reader: the positions around an
// instant across two records, the values with their scales and times (lead, period position,
// record span), availability by channel mask and measure type, a record across midnight, a
// record without a valid scale, and an archive without an index.

#include "Vtl15CestRMSReader.h"
#include "Vtl15CestRMSStorageWriter.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <limits>

using namespace Vtl15;
using VtlTest::WaveformRecords;

namespace {

constexpr quint16 k50HzPeriods = 0x3FF0;
constexpr quint64 kRecordTicks = 2000; // 200 ms
constexpr quint64 kTen = 360000000;    // 10:00

void write(WaveformRecords& w, const QVector<QByteArray>& records)
{
    Vtl15CestRMSStorageWriter writer(*w.archive, 1 << 20);
    QCOMPARE(writer.beginData(), Status_Ok);
    for (const QByteArray& r : records)
        QCOMPARE(
            writer.appendData(WaveformRecords::base(), WaveformRecords::data(r), quint64(r.size())),
            Status_Ok);
    QCOMPARE(writer.endData(), Status_Ok);
    for (const QByteArray& r : records)
        QCOMPARE(writer.appendDescriptor(WaveformRecords::base(), WaveformRecords::data(r),
                                         quint64(r.size())),
                 Status_Ok);
    QCOMPARE(writer.finish(), Status_Ok);
}

WaveformLayout layout50Hz()
{
    WaveformLayout layout;
    makeRmsLayout(5, 0, 100.0, 30.0, layout);
    return layout;
}

QByteArray record(int r, float scale = 0.5f)
{
    return WaveformRecords::rms(kTen + quint64(r) * kRecordTicks,
                                kTen + quint64(r + 1) * kRecordTicks, 0x01, k50HzPeriods, scale);
}

const Vtl15CmgValueType kL1(0, 0, 130);

} // namespace

class TestRMSReader : public QObject
{
    Q_OBJECT

private slots:
    void valuesAroundAnInstant();
    void availability();
    void recordAcrossMidnight();
    void scaleWithoutNumber();
};

void TestRMSReader::valuesAroundAnInstant()
{
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    Vtl15CestRMSReader reader(*w.archive, layout50Hz(), {kL1});
    QCOMPARE(reader.open(), Status_Ok);
    // 10 ms into record 1: its first period; one period before and three after are read, the
    // positions gathered back to period 8 of record 0.
    const Vtl15CmtDateTime t(WaveformRecords::at(kTen + kRecordTicks).nanoseconds() + 10000000);
    const QVector<Vtl15CestRMSReader::Position> positions = reader.positions(kL1, t);
    QCOMPARE(positions.size(), 4);
    QCOMPARE(positions[0], (Vtl15CestRMSReader::Position{0, 8}));
    QCOMPARE(positions[1], (Vtl15CestRMSReader::Position{0, 9}));
    QCOMPARE(positions[2], (Vtl15CestRMSReader::Position{1, 0}));
    QCOMPARE(positions[3], (Vtl15CestRMSReader::Position{1, 1}));

    const Vtl15SmgrDots points = reader.read(kL1, t, false);
    QCOMPARE(points.size(), 8);
    // Value k of a record lies at start + lead (1 tick) + (k + 1) × 10 ms.
    const QVector<QPair<int, int>> expected{{0, 16}, {0, 17}, {0, 18}, {0, 19},
                                            {1, 0},  {1, 1},  {1, 2},  {1, 3}};
    for (int i = 0; i < points.size(); ++i) {
        const quint64 start =
            WaveformRecords::at(kTen + quint64(expected[i].first) * kRecordTicks).nanoseconds();
        QCOMPARE(points[i].x, qint64(start + 100000 + quint64(expected[i].second + 1) * 10000000));
        QCOMPARE(points[i].y, 0.5 * expected[i].second);
    }
    QCOMPARE(reader.close(), Status_Ok);
    QCOMPARE(reader.close(), Status_Ok);
}

void TestRMSReader::availability()
{
    WaveformRecords w;
    write(w, {record(0), record(1)});
    Vtl15CestRMSReader reader(*w.archive, layout50Hz(), {kL1});
    QCOMPARE(reader.open(), Status_Ok);
    const Vtl15CmtDateTime inside(WaveformRecords::at(kTen + 500).nanoseconds());
    QVERIFY(reader.isAvailable(kL1, inside));
    QVERIFY(reader.isAvailable(Vtl15CmgValueType(35, 0, 130), inside));
    QVERIFY(!reader.isAvailable(Vtl15CmgValueType(0, 1, 130), inside));
    QVERIFY(!reader.isAvailable(Vtl15CmgValueType(5, 0, 130), inside));
    QVERIFY(!reader.isAvailable(kL1, WaveformRecords::at(kTen - 1)));
    QVERIFY(!reader.isAvailable(kL1, WaveformRecords::at(kTen + 2 * kRecordTicks + 1)));
    QVERIFY(reader.read(Vtl15CmgValueType(0, 1, 130), inside, false).isEmpty());

    WaveformRecords none;
    Vtl15CestRMSReader empty(*none.archive, layout50Hz(), {kL1});
    QCOMPARE(empty.open(), Status_NoResources);
    QVERIFY(!empty.isAvailable(kL1, inside));
}

void TestRMSReader::recordAcrossMidnight()
{
    WaveformRecords w;
    const quint64 midnight = WaveformRecords::kTicksPerDay;
    write(w, {WaveformRecords::rms(midnight - 1000, midnight + 1000, 0x01, k50HzPeriods)});
    Vtl15CestRMSReader reader(*w.archive, layout50Hz(), {kL1});
    QCOMPARE(reader.open(), Status_Ok);
    // 50 ms before midnight: period 2 of the record that began 100 ms before midnight.
    const Vtl15CmtDateTime t = WaveformRecords::at(midnight - 500);
    QCOMPARE(reader.locate(t), (Vtl15CestRMSReader::Position{0, 2}));
    const Vtl15SmgrDots points = reader.read(kL1, t, false);
    QVERIFY(!points.isEmpty());
    QCOMPARE(points.first().x,
             qint64(WaveformRecords::at(midnight - 1000).nanoseconds() + 100000 + 10000000));
}

void TestRMSReader::scaleWithoutNumber()
{
    WaveformRecords w;
    write(w, {record(0, std::numeric_limits<float>::quiet_NaN()), record(1)});
    Vtl15CestRMSReader reader(*w.archive, layout50Hz(), {kL1});
    QCOMPARE(reader.open(), Status_Ok);
    const Vtl15CmtDateTime t(WaveformRecords::at(kTen + kRecordTicks).nanoseconds() + 10000000);
    QVERIFY(reader.isAvailable(kL1, t));
    QVERIFY(reader.read(kL1, t, false).isEmpty());
    // Later in record 1 the positions no longer reach record 0.
    QVERIFY(!reader.read(kL1, WaveformRecords::at(kTen + kRecordTicks + 1000), false).isEmpty());
}

VTL_TEST_MAIN_CORE(TestRMSReader)
#include "tst_vtl15cestrmsreader.moc"
