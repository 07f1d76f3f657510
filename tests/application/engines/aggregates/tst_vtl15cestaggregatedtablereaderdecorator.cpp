// Hourly rows from 10-minute records through the merged-period table reader: ratio 6, rows per
// recording period with the first row starting at the period's begin, mean values of the inner
// rows of each row, a period shorter than one row, a periods entry of an odd number of time
// stamps, a quantity without a base measure type read as it is, a set that also stores shorter
// rows of other columns, a missing inner reader that is never used, and the power factor and
// reactive power merged from the mean active and apparent power of their rows.

#include "A1TestArchive.h"
#include "Vtl15CestAggregatedTableReaderDecorator.h"
#include "Vtl15IestRecordingSettings.h"

#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::A1TestArchive;

namespace {

constexpr qint32 kSet = 4;
constexpr quint64 kMinuteTicks = 600000;
// 2026-01-01 00:00 UTC in index ticks (100 us).
constexpr quint64 kMidnightTick = 1767225600ull * 10000;

class Settings final : public Vtl15IestRecordingSettings
{
public:
    quint8 nominalFrequencyCode() const override { return 0; }
    QVector<quint8> currentChannels() const override { return {7, 8, 9}; }
    quint8 averagingTime(int) const override { return Averaging_10min; }
    quint8 additionalAveragingTime() const override { return Averaging_1s; }
};

quint64 tickAt(int hour, int minute)
{
    return kMidnightTick + quint64(hour * 60 + minute) * kMinuteTicks;
}

Vtl15CmtDateTime at(int hour, int minute)
{
    return Vtl15CmtDateTime(tickAt(hour, minute) * 100000);
}

const Vtl15CmgValueType kActivePower(2, 1, 130);

Vtl15CestAggregatedTableReaderDecorator::Source source()
{
    Vtl15CestAggregatedTableReaderDecorator::Source source;
    source.columns = {
        {Vtl15SmstColumnDescription(Vtl15CmgValueType(230, 254, 254), Averaging_10min, kSet,
                                    DataType_Int32_Span),
         Averaging_10min},
        {Vtl15SmstColumnDescription(kActivePower, Averaging_10min, kSet, DataType_Int16),
         Averaging_10min}};
    source.available = {{kActivePower, quint8(Averaging_10min)}};
    source.mainsType = 3;
    return source;
}

// 10-minute records ending 11:30 ... 14:20 (values 1 ... 18) and 15:10, 15:20 (values 19, 20).
void addRecords(A1TestArchive& archive)
{
    QVector<quint64> ends;
    QVector<QByteArray> records;
    for (int i = 0; i < 18; ++i) {
        ends.append(tickAt(11, 30) + quint64(i) * 10 * kMinuteTicks);
        records.append(A1TestArchive::le32(6000000) + A1TestArchive::le16(qint16(i + 1)));
    }
    for (int i = 0; i < 2; ++i) {
        ends.append(tickAt(15, 10) + quint64(i) * 10 * kMinuteTicks);
        records.append(A1TestArchive::le32(6000000) + A1TestArchive::le16(qint16(19 + i)));
    }
    QCOMPARE(archive.add(kSet, Averaging_10min, ends, records), Status_Ok);
}

const Vtl15CmtDateTimeRange kAll(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());

} // namespace

class TestAggregatedTableReaderDecorator : public QObject
{
    Q_OBJECT

private slots:
    void hourlyRows();
    void seeksAtTheEdgesOfPeriods_data();
    void seeksAtTheEdgesOfPeriods();
    void rowSpansThatAreNoMultipleAreRefused_data();
    void rowSpansThatAreNoMultipleAreRefused();
    void shorterRowsOfOtherColumns();
    void oddPeriodsEntry();
    void missingInnerReader();
    void powersMergedFromTheirComponents_data();
    void powersMergedFromTheirComponents();
};

void TestAggregatedTableReaderDecorator::hourlyRows()
{
    A1TestArchive archive;
    QVERIFY(archive.isOpen());
    addRecords(archive);
    // Periods 11:20-14:20 and 15:00-15:25 (shorter than an hour: no row).
    QCOMPARE(archive.addPeriods(kSet,
                                {at(11, 20).nanoseconds(), at(14, 20).nanoseconds(),
                                 at(15, 0).nanoseconds(), at(15, 25).nanoseconds()}),
             Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(kActivePower, Averaging_10min, 0)}, kSet, Averaging_60min,
        source(), archive.archive(), kAll, QSharedPointer<RamSortingCache>::create(), Settings());
    QVERIFY(table.hasInnerReader());
    QCOMPARE(table.attach(), Status_Ok);
    QCOMPARE(table.ratio(), 6);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 1);
    QCOMPARE(table.rowCountIn(Vtl15CmtDateTimeRange(at(11, 20), at(14, 20))), 3);
    // From within a period: the rows at 13:20 and 14:20 (the first counted from its own inner
    // rows, 12:30 to 13:20).
    QCOMPARE(table.rowCountIn(Vtl15CmtDateTimeRange(at(12, 30), at(15, 30))), 2);
    QCOMPARE(table.rowCountIn(Vtl15CmtDateTimeRange(at(13, 30), at(14, 0))), 0);
    // A range from the epoch's first row span on is not counted.
    QCOMPARE(table.rowCountIn(kAll), 0);

    QCOMPARE(table.seekToIndex(0), at(12, 20));
    QCOMPARE(table.value(0), 3.5);
    QCOMPARE(table.seekNext(), at(13, 20));
    QCOMPARE(table.currentIndex(), qint64(1));
    QCOMPARE(table.value(0), 9.5);
    QCOMPARE(table.rowDuration().nanoseconds(), 3600ull * 1000000000ull);
    QCOMPARE(table.seekNext(), at(14, 20));
    QCOMPARE(table.value(0), 15.5);
    // The short period has no rows: after the last row there is none.
    QVERIFY(!table.seekNext().isValid());
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.seekFirstNotBefore(at(12, 0)), at(12, 20));
    QCOMPARE(table.seekPrevious().isValid(), false);
    QVERIFY(!table.seekToIndex(3).isValid());
    QCOMPARE(table.detach(), Status_Ok);
    QCOMPARE(table.detach(), Status_OperationError);
}

// Hourly rows of the periods 11:20-14:20 (rows 12:20, 13:20, 14:20) and 15:00-15:25 (none): a
// search at a period's begin reaches its first row, one just after a row the next row, one
// between periods the next period's first row, one after the last row none.
void TestAggregatedTableReaderDecorator::seeksAtTheEdgesOfPeriods_data()
{
    QTest::addColumn<quint64>("t");
    QTest::addColumn<quint64>("reached");
    QTest::addColumn<qint64>("index");
    const quint64 ns = 100000;
    QTest::newRow("before the first period")
        << tickAt(10, 0) * ns << tickAt(12, 20) * ns << qint64(0);
    QTest::newRow("at the first period's begin")
        << tickAt(11, 20) * ns << tickAt(12, 20) * ns << qint64(0);
    QTest::newRow("on a row") << tickAt(12, 20) * ns << tickAt(12, 20) * ns << qint64(0);
    QTest::newRow("just after a row")
        << tickAt(12, 20) * ns + 1 << tickAt(13, 20) * ns << qint64(1);
    QTest::newRow("just before a row")
        << tickAt(13, 20) * ns - 1 << tickAt(13, 20) * ns << qint64(1);
    QTest::newRow("just before the period's end")
        << tickAt(14, 20) * ns - 1 << tickAt(14, 20) * ns << qint64(2);
    QTest::newRow("on the last row") << tickAt(14, 20) * ns << tickAt(14, 20) * ns << qint64(2);
    QTest::newRow("after the last row") << tickAt(14, 20) * ns + 1 << quint64(0) << qint64(0);
}

void TestAggregatedTableReaderDecorator::seeksAtTheEdgesOfPeriods()
{
    QFETCH(quint64, t);
    QFETCH(quint64, reached);
    QFETCH(qint64, index);
    A1TestArchive archive;
    addRecords(archive);
    QCOMPARE(archive.addPeriods(kSet,
                                {at(11, 20).nanoseconds(), at(14, 20).nanoseconds(),
                                 at(15, 0).nanoseconds(), at(15, 25).nanoseconds()}),
             Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(kActivePower, Averaging_10min, 0)}, kSet, Averaging_60min,
        source(), archive.archive(), kAll, QSharedPointer<RamSortingCache>::create(), Settings());
    QCOMPARE(table.attach(), Status_Ok);
    QCOMPARE(table.seekFirstNotBefore(Vtl15CmtDateTime(t)), Vtl15CmtDateTime(reached));
    if (reached == 0)
        return;
    QCOMPARE(table.currentIndex(), index);
    // The first row of a period takes the inner rows from the period's begin on.
    const double firstValues[] = {3.5, 9.5, 15.5};
    QCOMPARE(table.value(0), firstValues[index]);
    QCOMPARE(table.rowDuration().nanoseconds(), 3600ull * 1000000000ull);
}

// A row of this reader is a whole number, more than one, of inner rows.
void TestAggregatedTableReaderDecorator::rowSpansThatAreNoMultipleAreRefused_data()
{
    QTest::addColumn<int>("averaging");
    QTest::newRow("15 min over 10 min") << int(Averaging_15min);
    QTest::newRow("10 min over 10 min") << int(Averaging_10min);
}

void TestAggregatedTableReaderDecorator::rowSpansThatAreNoMultipleAreRefused()
{
    QFETCH(int, averaging);
    A1TestArchive archive;
    addRecords(archive);
    QCOMPARE(archive.addPeriods(kSet, {at(11, 20).nanoseconds(), at(14, 20).nanoseconds()}),
             Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(kActivePower, Averaging_10min, 0)}, kSet, Averaging(averaging),
        source(), archive.archive(), kAll, QSharedPointer<RamSortingCache>::create(), Settings());
    QVERIFY(table.hasInnerReader());
    QCOMPARE(table.attach(), Status_ArgumentInvalid);
    QCOMPARE(table.rowCount(), 0);
}

// The set stores 10-second rows of another column as well (the frequency of a norm record): the
// hourly rows still merge the active power's 10-minute rows, not the 10-second rows, which hold
// no active power.
void TestAggregatedTableReaderDecorator::shorterRowsOfOtherColumns()
{
    A1TestArchive archive;
    addRecords(archive);
    const Vtl15CmgValueType frequency(3, 1, 130);
    QVector<quint64> ends;
    QVector<QByteArray> records;
    constexpr quint64 kTenSecondTicks = kMinuteTicks / 6;
    for (int i = 1; i <= 1080; ++i) {
        ends.append(tickAt(11, 20) + quint64(i) * kTenSecondTicks);
        records.append(A1TestArchive::le32(quint32(kTenSecondTicks)) + A1TestArchive::le16(500));
    }
    QCOMPARE(archive.add(kSet, Averaging_10s, ends, records), Status_Ok);
    QCOMPARE(archive.addPeriods(kSet, {at(11, 20).nanoseconds(), at(14, 20).nanoseconds()}),
             Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator::Source stored = source();
    stored.columns.append(
        {{Vtl15SmstColumnDescription(Vtl15CmgValueType(230, 254, 254), Averaging_10s, kSet,
                                     DataType_Int32_Span),
          Averaging_10s},
         {Vtl15SmstColumnDescription(frequency, Averaging_10s, kSet, DataType_Int16),
          Averaging_10s}});
    stored.available.append({frequency, quint8(Averaging_10s)});
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(kActivePower, Averaging_10min, 0)}, kSet, Averaging_60min,
        stored, archive.archive(), kAll, QSharedPointer<RamSortingCache>::create(), Settings());
    QCOMPARE(table.attach(), Status_Ok);
    QCOMPARE(table.ratio(), 6);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.seekToIndex(0), at(12, 20));
    QCOMPARE(table.value(0), 3.5);
    QCOMPARE(table.seekToIndex(2), at(14, 20));
    QCOMPARE(table.value(0), 15.5);
}

void TestAggregatedTableReaderDecorator::oddPeriodsEntry()
{
    A1TestArchive archive;
    addRecords(archive);
    QCOMPARE(
        archive.addPeriods(
            kSet, {at(11, 20).nanoseconds(), at(14, 20).nanoseconds(), at(15, 0).nanoseconds()}),
        Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(kActivePower, Averaging_10min, 0)}, kSet, Averaging_60min,
        source(), archive.archive(), kAll, QSharedPointer<RamSortingCache>::create(), Settings());
    QCOMPARE(table.attach(), Status_Ok);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.seekToIndex(0).isValid());
}

void TestAggregatedTableReaderDecorator::missingInnerReader()
{
    A1TestArchive archive;
    addRecords(archive);
    // A quantity the stored rows do not hold: no inner reader, and nothing reads through one.
    QTest::ignoreMessage(QtWarningMsg, "Can't attach a table reader");
    QTest::ignoreMessage(QtWarningMsg, "No inner table reader of the merged table");
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(3, 1, 130), Averaging_10min, 0)}, kSet,
        Averaging_60min, source(), archive.archive(), kAll,
        QSharedPointer<RamSortingCache>::create(), Settings());
    QVERIFY(!table.hasInnerReader());
    QCOMPARE(table.attach(), Status_OperationError);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.seekFirstNotBefore(at(12, 0)).isValid());
    QVERIFY(qIsNaN(table.value(0)));
    QVERIFY(!table.column(0));
    QCOMPARE(table.rowDuration().nanoseconds(), 0ull);
}

void TestAggregatedTableReaderDecorator::powersMergedFromTheirComponents_data()
{
    QTest::addColumn<int>("mainsType");
    QTest::addColumn<double>("reactive");
    // Six 10-minute rows: active power 2, 4, 2, 4, 2, 4 (mean 3), apparent power 5 (mean 5),
    // stored reactive power 1 and stored power factor 9 in every row. The power factor is the
    // mean active over the mean apparent power, 3 / 5; on the mains systems whose reactive power
    // is recomputed it is sqrt(5 * 5 - 3 * 3) = 4, on the others the mean of the stored values,
    // and on an unknown mains system there is none.
    QTest::newRow("mains 4: recomputed") << 4 << 4.0;
    QTest::newRow("mains 12: recomputed") << 12 << 4.0;
    QTest::newRow("mains 1: averaged") << 1 << 1.0;
    QTest::newRow("mains 0: no merged value") << 0 << qQNaN();
}

void TestAggregatedTableReaderDecorator::powersMergedFromTheirComponents()
{
    QFETCH(int, mainsType);
    QFETCH(double, reactive);
    const Vtl15CmgValueType active(5, 1, 130);
    const Vtl15CmgValueType apparent(7, 1, 130);
    const Vtl15CmgValueType reactivePower(6, 1, 130);
    const Vtl15CmgValueType powerFactor(10, 1, 130);
    A1TestArchive archive;
    QVector<quint64> ends;
    QVector<QByteArray> records;
    for (int i = 0; i < 6; ++i) {
        ends.append(tickAt(11, 30) + quint64(i) * 10 * kMinuteTicks);
        records.append(A1TestArchive::le32(6000000) + A1TestArchive::le16(i % 2 == 0 ? 2 : 4)
                       + A1TestArchive::le16(5) + A1TestArchive::le16(1) + A1TestArchive::le16(9));
    }
    QCOMPARE(archive.add(kSet, Averaging_10min, ends, records), Status_Ok);
    QCOMPARE(archive.addPeriods(kSet, {at(11, 20).nanoseconds(), at(12, 20).nanoseconds()}),
             Status_Ok);
    Vtl15CestAggregatedTableReaderDecorator::Source stored;
    stored.columns.append({Vtl15SmstColumnDescription(Vtl15CmgValueType(230, 254, 254),
                                                      Averaging_10min, kSet, DataType_Int32_Span),
                           Averaging_10min});
    for (const Vtl15CmgValueType& type : {active, apparent, reactivePower, powerFactor}) {
        stored.columns.append(
            {Vtl15SmstColumnDescription(type, Averaging_10min, kSet, DataType_Int16),
             Averaging_10min});
        stored.available.append({type, quint8(Averaging_10min)});
    }
    stored.mainsType = quint8(mainsType);
    Vtl15CestAggregatedTableReaderDecorator table(
        {Vtl15CmgValueTypeWithUnit(powerFactor, Averaging_10min, 0),
         Vtl15CmgValueTypeWithUnit(reactivePower, Averaging_10min, 0)},
        kSet, Averaging_60min, stored, archive.archive(), kAll,
        QSharedPointer<RamSortingCache>::create(), Settings());
    QCOMPARE(table.attach(), Status_Ok);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.seekToIndex(0), at(12, 20));
    QCOMPARE(table.value(0), 0.6);
    if (qIsNaN(reactive))
        QVERIFY(qIsNaN(table.value(1)));
    else
        QCOMPARE(table.value(1), reactive);
}

VTL_TEST_MAIN_CORE(TestAggregatedTableReaderDecorator)
#include "tst_vtl15cestaggregatedtablereaderdecorator.moc"
