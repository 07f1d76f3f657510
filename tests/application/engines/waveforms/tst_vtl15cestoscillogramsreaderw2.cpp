// ctest-variants: dst
// Oscillogram records written by the oscillogram writer and read back by the oscillogram reader:
// locating an instant in a record (its end, its first sample, the shift by a fraction of a
// period), the periods gathered around an instant for recorded waveforms and for the quantities
// shown around an event (across records, refused across a gap), the samples with their times and
// scales, availability by channel, period mask, record flag and inrush start, the periods the
// inrush reader gathers, and the RMS values computed from the samples; records laid byte by byte
// (index, 16-byte descriptors, data blocks) read with the layouts of 205/204 and 171/170 samples
// a period and of 256, the channel slots and the midnight before a record's last sample.

#include "CebBirchWriter.h"
#include "Vtl15CestInrushEventsOscillogramsReader.h"
#include "Vtl15CestOscillogramsReaderW2.h"
#include "Vtl15CestOscillogramsStorageWriter.h"
#include "Vtl15CestRMSfromOscillogramsReader.h"

#include "VtlTest.h"
#include "WaveformRecords.h"

#include <cmath>
#include <limits>

using namespace Vtl15;
using VtlTest::WaveformRecords;
using Position = Vtl15CestOscillogramsReaderW2::Position;

Q_DECLARE_METATYPE(QVector<Position>)

namespace {

constexpr quint64 kRecordTicks = 2000; // 200 ms: ten periods of 20 ms at 50 Hz
constexpr quint64 kPeriodNs = 20000000;
constexpr quint64 kTen = 360000000; // 10:00
// Periods 0 to 9 (bits 13 down to 4) and the record-valid flag.
constexpr quint16 kAllPeriods = 0x3FF1;
// Voltage L1N (slot 0) and current L1 (slot 4).
constexpr quint8 kChannels = 0x11;

const Vtl15CmgValueType kWaveform(0, 0, 252);
const Vtl15CmgValueType kVoltage(0, 0, 0);

// Record r of a stretch of touching records; channel 0 holds a sine of amplitude 100 sampled 256
// times a period, at the given scale.
QByteArray record(quint64 r, quint16 periods = kAllPeriods, float scale = 0.5f,
                  quint64 firstTicks = kTen)
{
    QByteArray bytes = WaveformRecords::oscillogram(
        firstTicks + r * kRecordTicks, firstTicks + (r + 1) * kRecordTicks, kChannels, periods);
    WaveformRecords::putFloat(bytes, 12, scale);
    const int stored = qPopulationCount(quint16(periods & 0xFFFC)) * 256;
    for (int j = 0; j < stored; ++j)
        bytes[12 + 8 + j] = char(qRound(100 * std::sin(2 * M_PI * j / 256.0)));
    return bytes;
}

// The records above hold 256 samples a period, as the R26 family records them.
void write(WaveformRecords& w, const QVector<QByteArray>& records)
{
    WaveformLayout sizes;
    QCOMPARE(oscillogramRecordLayout(2, 0, sizes), Status_Ok);
    Vtl15CestOscillogramsStorageWriter writer(*w.archive, 1 << 22, sizes);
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

WaveformLayout layout(quint8 analyzerType, quint16 pre = 2, quint16 whole = 6)
{
    WaveformLayout made;
    oscillogramLayout(analyzerType, 0, pre, whole, made);
    return made;
}

// Begin of record r.
quint64 beginNs(quint64 r)
{
    return WaveformRecords::at(kTen + r * kRecordTicks).nanoseconds();
}

QVector<Position> periods(quint64 record, int first, int last)
{
    QVector<Position> list;
    for (int p = first; p <= last; ++p)
        list.append(Position{record, quint8(p)});
    return list;
}

// An archive of one oscillogram record laid by hand: its end key in "O/B1", its 16-byte
// descriptor in "O/M1" and its block behind 16 foreign bytes in "O/D1". The channel mask 0x13
// names slots 0 (voltage L1N), 1 (voltage L2N) and 4 (current L1): scales 0.5, 0.25 and 2.0
// in that order, then n samples of each, n the samples of the stored periods. The slot-0 run
// holds 1, the slot-1 run -1, the slot-4 run (j mod 100) - 50 at its j-th sample.
void layRecord(WaveformRecords& w, quint64 endNs, quint32 timeShift, quint16 periodMask, int n)
{
    const quint64 key = endNs / 100000;
    IedDataStoragePtr storage;
    const QString index = QStringLiteral("O/B1");
    QCOMPARE(w.archive->addEntry(index, qint64(CebBirchWriter::entrySize(1, 1)), false), Status_Ok);
    QCOMPARE(w.archive->entry(index, storage), Status_Ok);
    CebBirchWriter writer(storage, 1, 1);
    QCOMPARE(writer.begin(), Status_Ok);
    QCOMPARE(writer.add(key), Status_Ok);
    QCOMPARE(writer.end(), Status_Ok);

    QByteArray m1(16, '\0');
    m1[0] = char(0x7E);
    m1[1] = char(0x13);
    WaveformRecords::putU16(m1, 2, periodMask);
    WaveformRecords::putU32(m1, 4, timeShift);
    WaveformRecords::putU64(m1, 8, 16);
    QCOMPARE(w.archive->addEntryData(QStringLiteral("O/M1"), m1, false), Status_Ok);

    QByteArray d1(16 + 12 + 3 * n, char(0x55));
    WaveformRecords::putFloat(d1, 16, 0.5f);
    WaveformRecords::putFloat(d1, 20, 0.25f);
    WaveformRecords::putFloat(d1, 24, 2.0f);
    for (int j = 0; j < n; ++j) {
        d1[28 + j] = char(1);
        d1[28 + n + j] = char(-1);
        d1[28 + 2 * n + j] = char(j % 100 - 50);
    }
    QCOMPARE(w.archive->addEntryData(QStringLiteral("O/D1"), d1, false), Status_Ok);
}

// Hands out a fixed number of samples of a sine, 256 a period, whatever is asked.
class FixedSamplesReader final : public Vtl15IestWaveformReader
{
public:
    explicit FixedSamplesReader(int count)
        : m_count(count)
    {
    }
    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime) override { return true; }
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime, bool) override
    {
        Vtl15SmgrDots dots;
        for (int n = 0; n < m_count; ++n)
            dots.append({qint64(n), 100 * std::sin(2 * M_PI * n / 256.0)});
        return dots;
    }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_types; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_types; }

private:
    int m_count;
    QVector<Vtl15CmgValueType> m_types;
};

} // namespace

class TestOscillogramsReaderW2 : public QObject
{
    Q_OBJECT

private slots:
    void locating_data();
    void locating();
    void positionsAround_data();
    void positionsAround();
    void recordsAcrossAGap();
    void samplesOfRecordedWaveform();
    void availability_data();
    void availability();
    void inrushPositions_data();
    void inrushPositions();
    void unreadable();
    void rmsFromOscillograms();
    void rmsNeedsExactlyTheLayoutsSamples_data();
    void rmsNeedsExactlyTheLayoutsSamples();
    void handLaidRecords_data();
    void handLaidRecords();
};

void TestOscillogramsReaderW2::locating_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<qint64>("offsetNs");
    QTest::addColumn<int>("recordAt");
    QTest::addColumn<int>("period");
    // Offsets from the begin of record 1 (= the end of record 0).
    QTest::newRow("end of a record: its last period")
        << quint8(2) << qint64(kPeriodNs * 10) << 1 << 9;
    QTest::newRow("the end of record 0 is its own") << quint8(2) << qint64(0) << 0 << 9;
    QTest::newRow("a nanosecond past the end of record 0: record 1's first period")
        << quint8(2) << qint64(1) << 1 << 0;
    QTest::newRow("inside period 3") << quint8(2) << qint64(kPeriodNs * 3 + 1000000) << 1 << 3;
    // A fifth of a period before the boundary of periods 3 and 4: shifted by a quarter period
    // into period 4; a layout without fraction keeps it in period 3.
    QTest::newRow("fraction shifts into the next period")
        << quint8(2) << qint64(kPeriodNs * 4 - kPeriodNs / 5) << 1 << 4;
    QTest::newRow("no fraction") << quint8(5) << qint64(kPeriodNs * 4 - kPeriodNs / 5) << 1 << 3;
    // The instants lie far from 1970, where a double steps by 256 ns: a shifted instant a
    // nanosecond before a boundary is still before it.
    QTest::newRow("shifted exactly onto the boundary")
        << quint8(2) << qint64(kPeriodNs * 4 - kPeriodNs / 4) << 1 << 4;
    QTest::newRow("shifted to a nanosecond before the boundary")
        << quint8(2) << qint64(kPeriodNs * 4 - kPeriodNs / 4 - 1) << 1 << 3;
    QTest::newRow("after the last record") << quint8(2) << qint64(kPeriodNs * 30 + 1) << -1 << 255;
    QTest::newRow("before the first record") << quint8(2) << -qint64(kPeriodNs * 11) << -1 << 255;
}

void TestOscillogramsReaderW2::locating()
{
    QFETCH(quint8, analyzer);
    QFETCH(qint64, offsetNs);
    QFETCH(int, recordAt);
    QFETCH(int, period);
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(analyzer), {kWaveform}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    const Position at = reader.locate(Vtl15CmtDateTime(quint64(qint64(beginNs(1)) + offsetNs)));
    QCOMPARE(at.record,
             recordAt < 0 ? Vtl15CestOscillogramsReaderW2::kNoRecord : quint64(recordAt));
    QCOMPARE(int(at.period), period);
    // The first sample of the first record is its period 0.
    QCOMPARE(reader.locate(Vtl15CmtDateTime(beginNs(0))), (Position{0, 0}));
}

void TestOscillogramsReaderW2::positionsAround_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<Vtl15CmgValueType>("valueType");
    QTest::addColumn<qint64>("offsetNs");
    QTest::addColumn<QVector<Position>>("expected");
    const qint64 end1 = qint64(kPeriodNs * 10);
    // R26 at 50 Hz: the recorded waveform at a record's end is its periods 0 to 2 (offsets -9
    // to -7 from the last period).
    QTest::newRow("waveform at a record end") << quint8(2) << kWaveform << end1 << periods(1, 0, 2);
    QTest::newRow("waveform not at a record end")
        << quint8(2) << kWaveform << end1 - 1000000 << QVector<Position>();
    QTest::newRow("channel of a waveform set")
        << quint8(2) << Vtl15CmgValueType(1, 7, 254) << end1 << periods(1, 0, 2);
    // Around an event (one period before, five after): two periods before the located one, three
    // after; the 1 ms shift and the quarter period keep the instant in period 5.
    QTest::newRow("around an event")
        << quint8(2) << kVoltage << qint64(kPeriodNs * 5 + 2000000) << periods(1, 3, 8);
    QTest::newRow("around an event across records")
        << quint8(2) << kVoltage << qint64(2000000) << (periods(0, 8, 9) + periods(1, 0, 3));
    // A control signal with pre 2 and whole 6 of another analyzer: located − 2 to located + 3.
    QTest::newRow("control signal") << quint8(5) << Vtl15CmgValueType(35, 0, 0)
                                    << qint64(kPeriodNs * 5 + 2000000) << periods(1, 3, 8);
    // Other quantities take one period more before and one less after.
    QTest::newRow("voltage of another analyzer")
        << quint8(5) << kVoltage << qint64(kPeriodNs * 5 + 2000000) << periods(1, 2, 7);
    QTest::newRow("no oscillograms of frequencies")
        << quint8(2) << Vtl15CmgValueType(5, 0, 0) << qint64(kPeriodNs * 5) << QVector<Position>();
}

void TestOscillogramsReaderW2::positionsAround()
{
    QFETCH(quint8, analyzer);
    QFETCH(Vtl15CmgValueType, valueType);
    QFETCH(qint64, offsetNs);
    QFETCH(QVector<Position>, expected);
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(analyzer), {kWaveform}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    const Vtl15CmtDateTime t(quint64(qint64(beginNs(1)) + offsetNs));
    QCOMPARE(reader.positions(valueType, t), expected);
    QCOMPARE(reader.isAvailable(valueType, t), !expected.isEmpty());
}

void TestOscillogramsReaderW2::recordsAcrossAGap()
{
    // Record 1 begins a minute after record 0 ended: an event early in record 1 cannot gather
    // periods of record 0.
    WaveformRecords w;
    write(w, {record(0), record(0, kAllPeriods, 0.5f, kTen + 600000)});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(2), {kWaveform}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    const quint64 later = WaveformRecords::at(kTen + 600000).nanoseconds();
    QVERIFY(reader.positions(kVoltage, Vtl15CmtDateTime(later + 2000000)).isEmpty());
    QCOMPARE(reader.positions(kVoltage, Vtl15CmtDateTime(later + 5 * kPeriodNs + 2000000)),
             periods(1, 3, 8));
}

void TestOscillogramsReaderW2::samplesOfRecordedWaveform()
{
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(2), {kWaveform}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    const quint64 b = beginNs(1);
    const Vtl15SmgrDots points =
        reader.read(kWaveform, Vtl15CmtDateTime(b + 10 * kPeriodNs), false);
    QCOMPARE(points.size(), 3 * 256);
    // Sample i of the record lies at b + ceil((i + 1) × 200 ms / 2560); its value is the scale
    // times the stored byte.
    for (int i : {0, 1, 255, 256, 767}) {
        QCOMPARE(points[i].x, qint64(b + (quint64(i + 1) * 10 * kPeriodNs + 2559) / 2560));
        QCOMPARE(points[i].y, 0.5 * qRound(100 * std::sin(2 * M_PI * i / 256.0)));
    }
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(points[i].x > points[i - 1].x);
    // The last period of a record ends exactly on the record's key time.
    const Vtl15SmgrDots around =
        reader.read(kVoltage, Vtl15CmtDateTime(b + 7 * kPeriodNs + 2000000), false);
    QCOMPARE(around.size(), 6 * 256);
    QCOMPARE(around[5 * 256 - 1].x, qint64(b + 10 * kPeriodNs));
}

void TestOscillogramsReaderW2::availability_data()
{
    QTest::addColumn<quint16>("periodMask");
    QTest::addColumn<bool>("inrush");
    QTest::addColumn<Vtl15CmgValueType>("valueType");
    QTest::addColumn<bool>("available");
    // Around period 5 of record 1: periods 3 to 8.
    QTest::newRow("voltage L1N") << kAllPeriods << false << kVoltage << true;
    QTest::newRow("any channel") << kAllPeriods << false << Vtl15CmgValueType(0, 254, 0) << true;
    QTest::newRow("voltage L2N not recorded")
        << kAllPeriods << false << Vtl15CmgValueType(0, 1, 0) << false;
    // Voltage on L1 has no channel slot: no record can hold it.
    QTest::newRow("voltage on L1") << kAllPeriods << false << Vtl15CmgValueType(0, 7, 0) << false;
    QTest::newRow("current L1") << kAllPeriods << false << Vtl15CmgValueType(1, 7, 0) << true;
    // Period 6 missing (bit 7).
    QTest::newRow("period missing") << quint16(kAllPeriods & ~0x80) << false << kVoltage << false;
    QTest::newRow("period missing, inrush voltage")
        << quint16(kAllPeriods & ~0x80) << true << kVoltage << true;
    QTest::newRow("period missing, inrush current")
        << quint16(kAllPeriods & ~0x80) << true << Vtl15CmgValueType(1, 7, 0) << true;
    QTest::newRow("period missing, inrush control signal")
        << quint16(kAllPeriods & ~0x80) << true << Vtl15CmgValueType(35, 0, 0) << false;
}

void TestOscillogramsReaderW2::availability()
{
    QFETCH(quint16, periodMask);
    QFETCH(bool, inrush);
    QFETCH(Vtl15CmgValueType, valueType);
    QFETCH(bool, available);
    WaveformRecords w;
    write(w, {record(0), record(1, periodMask), record(2)});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(2), {kWaveform}, {kVoltage}, inrush);
    QCOMPARE(reader.open(), Status_Ok);
    const Vtl15CmtDateTime t(beginNs(1) + 5 * kPeriodNs + 2000000);
    QCOMPARE(reader.isAvailable(valueType, t), available);
    // "Any channel" answers availability only: it names no channel whose samples could be read.
    const bool anyChannel = quint8(valueType.channel()) == 254;
    if (anyChannel)
        QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureChannel!");
    const Vtl15SmgrDots points = reader.read(valueType, t, false);
    QCOMPARE(!points.isEmpty(), available && !anyChannel);
    // A stored period has 256 samples; the missing one has none.
    if (!points.isEmpty())
        QCOMPARE(points.size(), (periodMask == kAllPeriods ? 6 : 5) * 256);
}

void TestOscillogramsReaderW2::inrushPositions_data()
{
    QTest::addColumn<qint64>("offsetNs");
    QTest::addColumn<QVector<Position>>("plain");
    QTest::addColumn<QVector<Position>>("inrush");
    // R26 at 50 Hz: one period before, five after. The plain reader takes two more before and two
    // fewer after; the inrush reader exactly the layout's counts, the located period first.
    QTest::newRow("inside the records") << qint64(kPeriodNs * 5 + 2000000) << periods(1, 3, 8)
                                        << (periods(1, 5, 9) + periods(2, 0, 0));
    // The data end two periods after the event: the plain reader finds nothing, the inrush
    // reader what exists.
    QTest::newRow("data end inside the window")
        << qint64(kPeriodNs * 18 + 2000000) << QVector<Position>() << periods(2, 8, 9);
}

void TestOscillogramsReaderW2::inrushPositions()
{
    QFETCH(qint64, offsetNs);
    QFETCH(QVector<Position>, plain);
    QFETCH(QVector<Position>, inrush);
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    const Vtl15CmtDateTime t(quint64(qint64(beginNs(1)) + offsetNs));
    Vtl15CestOscillogramsReaderW2 w2(*w.archive, layout(2), {kWaveform}, {kVoltage}, true);
    Vtl15CestInrushEventsOscillogramsReader reader(*w.archive, layout(2), {kWaveform}, {kVoltage});
    QCOMPARE(w2.open(), Status_Ok);
    QCOMPARE(reader.open(), Status_Ok);
    QCOMPARE(w2.positions(kVoltage, t), plain);
    QCOMPARE(reader.positions(kVoltage, t), inrush);
    QCOMPARE(reader.read(kVoltage, t, false).size(), inrush.size() * 256);
    // Only the quantities with oscillograms are served.
    QVERIFY(reader.positions(Vtl15CmgValueType(5, 0, 0), t).isEmpty());
}

void TestOscillogramsReaderW2::unreadable()
{
    // No index: nothing to open, nothing available.
    WaveformRecords none;
    Vtl15CestOscillogramsReaderW2 empty(*none.archive, layout(2), {kWaveform}, {kVoltage});
    QCOMPARE(empty.open(), Status_NoResources);
    QVERIFY(!empty.isAvailable(kVoltage, Vtl15CmtDateTime(beginNs(0))));

    // A record without the valid flag holds no recorded waveform, but its periods still serve
    // the quantities around an event; a scale that is no number reads nothing.
    WaveformRecords w;
    write(w,
          {record(0, kAllPeriods & ~1),
           record(1, kAllPeriods, std::numeric_limits<float>::quiet_NaN())});
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, layout(2), {kWaveform}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    QVERIFY(!reader.isAvailable(kWaveform, Vtl15CmtDateTime(beginNs(1))));
    const Vtl15CmtDateTime inFirst(beginNs(0) + 5 * kPeriodNs + 2000000);
    QCOMPARE(reader.read(kVoltage, inFirst, false).size(), 6 * 256);
    const Vtl15CmtDateTime inSecond(beginNs(1) + 5 * kPeriodNs + 2000000);
    QVERIFY(reader.isAvailable(kVoltage, inSecond));
    QVERIFY(reader.read(kVoltage, inSecond, false).isEmpty());
    QCOMPARE(reader.close(), Status_Ok);
    QCOMPARE(reader.close(), Status_Ok);
}

void TestOscillogramsReaderW2::rmsFromOscillograms()
{
    WaveformRecords w;
    write(w, {record(0), record(1), record(2)});
    const WaveformLayout r26 = layout(2);
    auto oscillograms = std::make_shared<Vtl15CestOscillogramsReaderW2>(
        *w.archive, r26, QVector<Vtl15CmgValueType>{kWaveform},
        QVector<Vtl15CmgValueType>{kVoltage});
    Vtl15CestRMSfromOscillogramsReader reader(oscillograms, r26);
    QCOMPARE(reader.open(), Status_Ok);
    QCOMPARE(reader.valueTypes(), oscillograms->valueTypes());
    const Vtl15CmtDateTime t(beginNs(1) + 5 * kPeriodNs + 2000000);
    QCOMPARE(oscillograms->read(kVoltage, t, false).size(), 1536);
    const Vtl15SmgrDots rms = reader.read(kVoltage, t, false);
    QVERIFY(!rms.isEmpty());
    // A sine of amplitude 100 at scale 0.5: RMS 50 / sqrt(2) over every full period.
    for (const Vtl15SmgrDot& dot : rms)
        QVERIFY2(std::abs(dot.y - 50 / std::sqrt(2.0)) < 0.2, qPrintable(QString::number(dot.y)));

    // A layout whose periods are not 256 samples long: the same samples give nothing, while the
    // availability stays the oscillogram reader's.
    const WaveformLayout r35 = layout(5, 1, 6);
    auto sharedOut = std::make_shared<Vtl15CestOscillogramsReaderW2>(
        *w.archive, r35, QVector<Vtl15CmgValueType>{kWaveform},
        QVector<Vtl15CmgValueType>{kVoltage});
    Vtl15CestRMSfromOscillogramsReader other(sharedOut, r35);
    QCOMPARE(other.open(), Status_Ok);
    QCOMPARE(other.isAvailable(kVoltage, t), sharedOut->isAvailable(kVoltage, t));
    QVERIFY(other.isAvailable(kVoltage, t));
    QVERIFY(other.read(kVoltage, t, false).isEmpty());
    // One period short of (1 + 5) × 256 (a period missing under an inrush start): nothing.
    WaveformRecords gap;
    write(gap, {record(0), record(1, kAllPeriods & ~0x80), record(2)});
    auto inrush = std::make_shared<Vtl15CestOscillogramsReaderW2>(
        *gap.archive, r26, QVector<Vtl15CmgValueType>{kWaveform},
        QVector<Vtl15CmgValueType>{kVoltage}, true);
    Vtl15CestRMSfromOscillogramsReader inrushRms(inrush, r26);
    QCOMPARE(inrushRms.open(), Status_Ok);
    QVERIFY(inrushRms.isAvailable(kVoltage, t));
    QVERIFY(inrushRms.read(kVoltage, t, false).isEmpty());
}

// One period before and five after at 256 samples a period: exactly 1536 samples give RMS
// values, one sample more or less gives none.
void TestOscillogramsReaderW2::rmsNeedsExactlyTheLayoutsSamples_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("computed");
    QTest::newRow("1535") << 1535 << false;
    QTest::newRow("1536") << 1536 << true;
    QTest::newRow("1537") << 1537 << false;
}

void TestOscillogramsReaderW2::rmsNeedsExactlyTheLayoutsSamples()
{
    QFETCH(int, count);
    QFETCH(bool, computed);
    WaveformLayout layout;
    layout.periodsBefore = 1;
    layout.periodsAfter = 5;
    Vtl15CestRMSfromOscillogramsReader reader(std::make_shared<FixedSamplesReader>(count), layout);
    const Vtl15SmgrDots rms = reader.read(kVoltage, Vtl15CmtDateTime(1), false);
    QCOMPARE(!rms.isEmpty(), computed);
    for (const Vtl15SmgrDot& dot : rms)
        QVERIFY2(std::abs(dot.y - 100 / std::sqrt(2.0)) < 1e-9, qPrintable(QString::number(dot.y)));
}

void TestOscillogramsReaderW2::handLaidRecords_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<quint16>("periodMask");
    QTest::addColumn<int>("stored");
    QTest::addColumn<Vtl15CmgValueType>("valueType");
    // Ticks of 100 us of the record's last sample after 2024-01-01 00:00 UTC, and its time shift.
    QTest::addColumn<quint64>("endTicks");
    QTest::addColumn<quint32>("timeShift");
    // Points read at the record's end, then (index, value, ns after the record's first sample).
    QTest::addColumn<int>("points");
    QTest::addColumn<QVector<double>>("checks");

    const Vtl15CmgValueType currentL1(1, 7, 252);
    // First sample 10:00:00.000, last 10:00:00.200: 200 ms between them.
    const quint64 tenPast = 360002000;
    const quint32 ten = 0x80000000u + 360000000u;
    // 205, 205, 204, 205, 205, 205, 205, 204, 205, 205 samples; period 1 not stored (bit 12), so
    // n = 2048 - 205. The last three periods (7 to 9) are read: period 7 begins at sample
    // 1434 of the record and at sample 1434 - 205 = 1229 of the stored run (2 x (29 - 50));
    // its time is ceil(1435 x 200 ms / 2048) ns up (140136718.75), period 8's ceil(1639 x
    // 200 ms / 2048) (160058593.75).
    QTest::newRow("205/204 samples, a period not stored")
        << quint8(0) << quint8(0) << quint16(0x2FF1) << 1843 << currentL1 << tenPast << ten << 614
        << QVector<double>{0,
                           -42,
                           140136719,
                           204,
                           2 * (1433 % 100 - 50),
                           160058594,
                           613,
                           2 * (1842 % 100 - 50),
                           200000000};
    // The same record's voltage L2N: the second run at the second scale.
    QTest::newRow("second channel slot")
        << quint8(0) << quint8(0) << quint16(0x2FF1) << 1843 << Vtl15CmgValueType(0, 1, 252)
        << tenPast << ten << 614 << QVector<double>{0, -0.25, 140136719, 613, -0.25, 200000000};
    // 171, 170, 171, 171, 170, 171, 171, 170, 171, 171, 170, 171: periods 9 (from sample 1536,
    // 171), 10 (from 1707, 170) and 11 (from 1877, 171); 1537 x 200 ms / 2048 = 150097656.25,
    // 1708 x 200 ms / 2048 = 166796875, 1878 x 200 ms / 2048 = 183398437.5.
    QTest::newRow("171/170 samples at 60 Hz")
        << quint8(0) << quint8(1) << quint16(0x3FFD) << 2048 << currentL1 << tenPast << ten << 512
        << QVector<double>{0,   -28,           150097657, 171, -86, 166796875,
                           341, 2 * (77 - 50), 183398438, 511, -6,  200000000};
    // 256 samples a period: periods 0 to 2 (offsets -9 to -7 at 50 Hz, -11 to -9 at 60 Hz);
    // 200 ms / 2560 = 78125 ns, 200 ms / 3072 = 65104.17 ns a sample.
    QTest::newRow("256 samples at 50 Hz")
        << quint8(2) << quint8(0) << quint16(0x3FF1) << 2560 << currentL1 << tenPast << ten << 768
        << QVector<double>{0, -100, 78125, 767, 34, 60000000};
    QTest::newRow("256 samples at 60 Hz")
        << quint8(2) << quint8(1) << quint16(0x3FFD) << 3072 << currentL1 << tenPast << ten << 768
        << QVector<double>{0, -100, 65105, 767, 34, 50000000};
    // Last sample 2024-01-02 00:00:00.100, first 2024-01-01 23:59:59.900: the shift counts back
    // from the midnight of the last sample, 2^31 - 1000 ticks.
    QTest::newRow("record over midnight")
        << quint8(2) << quint8(0) << quint16(0x3FF1) << 2560 << currentL1
        << quint64(WaveformRecords::kTicksPerDay + 1000) << quint32(0x80000000u - 1000u) << 768
        << QVector<double>{0, -100, 78125, 767, 34, 60000000};
    // Current L2 (slot 5) is not in the record; voltage L1 (code 7) has no slot at all.
    QTest::newRow("channel not recorded")
        << quint8(0) << quint8(0) << quint16(0x3FF1) << 2048 << Vtl15CmgValueType(1, 8, 252)
        << tenPast << ten << 0 << QVector<double>();
    QTest::newRow("channel without a slot")
        << quint8(0) << quint8(0) << quint16(0x3FF1) << 2048 << Vtl15CmgValueType(0, 7, 252)
        << tenPast << ten << 0 << QVector<double>();
    // Without the record-valid flag no recorded waveform is read.
    QTest::newRow("record not valid") << quint8(2) << quint8(0) << quint16(0x3FF0) << 2560
                                      << currentL1 << tenPast << ten << 0 << QVector<double>();
}

void TestOscillogramsReaderW2::handLaidRecords()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(quint16, periodMask);
    QFETCH(int, stored);
    QFETCH(Vtl15CmgValueType, valueType);
    QFETCH(quint64, endTicks);
    QFETCH(quint32, timeShift);
    QFETCH(int, points);
    QFETCH(QVector<double>, checks);
    WaveformRecords w;
    const quint64 endNs = WaveformRecords::at(endTicks).nanoseconds();
    layRecord(w, endNs, timeShift, periodMask, stored);
    WaveformLayout made;
    QCOMPARE(oscillogramLayout(analyzer, frequency, 2, 6, made), Status_Ok);
    Vtl15CestOscillogramsReaderW2 reader(*w.archive, made, {valueType}, {kVoltage});
    QCOMPARE(reader.open(), Status_Ok);
    const Vtl15SmgrDots dots = reader.read(valueType, Vtl15CmtDateTime(endNs), false);
    QCOMPARE(dots.size(), points);
    const qint64 beginNs = qint64(endNs) - 200000000;
    for (int c = 0; c + 2 < checks.size(); c += 3) {
        const Vtl15SmgrDot& dot = dots.at(int(checks.at(c)));
        QCOMPARE(dot.y, checks.at(c + 1));
        QCOMPARE(dot.x - beginNs, qint64(checks.at(c + 2)));
    }
}

VTL_TEST_MAIN_CORE(TestOscillogramsReaderW2)
#include "tst_vtl15cestoscillogramsreaderw2.moc"
