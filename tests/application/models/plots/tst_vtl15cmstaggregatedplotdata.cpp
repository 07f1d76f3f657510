// The aggregated plot data over a table reader of stored 10-minute rows: the rows of the range
// with the pre-roll of one and a half periods, a NaN row at the time stamp of the row after a
// hole minus one period (none for a step below one and a half periods), the stop at the first
// row whose interval begins after the range, values rounded to four decimals, the progress, an
// empty range, and a cancelled computation that leaves the plot data as it was. The plot thread
// runs the same computation and stops when the running flag is cleared during it. A column's
// plot model answers from the computed series, with its range and period, and keeps the samples
// of its last request. With an overview file, the first computation reads the rows and keeps
// their overview, a later one reads only the overview: the first screen (the bounds and a plot
// coarser than the rows) draws from it what the rows draw, finer zooms read their rows, and a
// damaged overview is read again from the rows. The overview of a whole table that an import
// leaves serves a plot of any of its columns whose range holds every row, drawing what the
// plot's own overview of its rows draws.

#include "StoredRows.h"
#include "Vtl15CestDateTimePlotThread.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestTableReader.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmstInt16ConstScaledColumnModel.h"
#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"
#include "Vtl15CmstRowOverviewFile.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <map>

using namespace Vtl15;

namespace {

constexpr quint64 kMinuteNs = 60ull * 1000 * 1000 * 1000;
constexpr quint64 kTicksPerMinute = 600000;
// 2026-01-01 00:00 UTC in index ticks.
constexpr quint64 kFirstTick = 1767225600ull * 10000;

Vtl15CmtDateTime minute(quint64 n)
{
    return Vtl15CmtDateTime((kFirstTick + n * kTicksPerMinute) * 100000);
}

// Column 0 of a computation that its reader's user cancels: clears the running flag when its
// value is read for the given time. Read row by row, so that every reading is counted.
class CancellingColumn final : public Vtl15CmstInt16ConstScaledColumnModel
{
public:
    CancellingColumn(RowReference row, std::atomic<bool>* running, int readings)
        : Vtl15CmstInt16ConstScaledColumnModel(row, Vtl15CmgValueTypeWithUnit(), 4, 1.0)
        , m_running(running)
        , m_readings(readings)
    {
    }
    double value() const override
    {
        if (++m_read == m_readings)
            m_running->store(false);
        return Vtl15CmstInt16ConstScaledColumnModel::value();
    }
    bool readsRun(const RowRun&) const override { return false; }

private:
    std::atomic<bool>* m_running = nullptr;
    int m_readings = 0;
    mutable int m_read = 0;
};

// Ten-minute rows ending at the minutes given; column 0 holds the row's number (cancelling the
// computation at the given reading when a flag is given), column 1 a third of it.
std::shared_ptr<Vtl15IestTableReader> tenMinuteRows(const QTemporaryDir& folder,
                                                    const QVector<quint64>& minutes,
                                                    const Vtl15CmtDateTimeRange& range,
                                                    std::atomic<bool>* cancel = nullptr,
                                                    int readings = 0)
{
    const VtlTest::StoredRows stored(folder.path());
    QVector<quint64> keys;
    QByteArray data;
    for (int i = 0; i < minutes.size(); ++i) {
        keys.append(kFirstTick + minutes[i] * kTicksPerMinute);
        data += VtlTest::StoredRows::record(quint32(10 * kTicksPerMinute),
                                            VtlTest::StoredRows::int16s({qint16(i), qint16(i)}));
    }
    auto* row = new Vtl15CestExplicitDateTimeRow(stored.index("B", keys), stored.entry("D", data),
                                                 Vtl15CmtDateTimeSpan(10 * kMinuteNs), 0);
    Vtl15ImstAggregateColumnModel* first = cancel
        ? new CancellingColumn(row->rowDataReference(), cancel, readings)
        : new Vtl15CmstInt16ConstScaledColumnModel(row->rowDataReference(),
                                                   Vtl15CmgValueTypeWithUnit(), 4, 1.0);
    const QVector<Vtl15ImstAggregateColumnModel*> columns{
        first,
        new Vtl15CmstInt16ConstScaledColumnModel(row->rowDataReference(),
                                                 Vtl15CmgValueTypeWithUnit(), 6, 1.0 / 3)};
    auto reader =
        std::make_shared<Vtl15CestTableReader>(QVector<Vtl15IestRowReader*>{row}, columns, range);
    reader->attach();
    return reader;
}

// Ten-minute rows from minute 10 on, one a row, of one column of the raw values given in
// hundred-thousandths (-1: no value): rounded to four decimals, -3 and 4 are zeros of either sign.
std::shared_ptr<Vtl15IestTableReader> scaledRows(const QTemporaryDir& folder,
                                                 const QVector<qint16>& raws)
{
    const VtlTest::StoredRows stored(folder.path());
    QVector<quint64> keys;
    QByteArray data;
    for (int i = 0; i < raws.size(); ++i) {
        keys.append(kFirstTick + quint64(10 + 10 * i) * kTicksPerMinute);
        data += VtlTest::StoredRows::record(quint32(10 * kTicksPerMinute),
                                            VtlTest::StoredRows::int16s({raws[i]}));
    }
    auto* row = new Vtl15CestExplicitDateTimeRow(stored.index("B", keys), stored.entry("D", data),
                                                 Vtl15CmtDateTimeSpan(10 * kMinuteNs), 0);
    auto reader = std::make_shared<Vtl15CestTableReader>(
        QVector<Vtl15IestRowReader*>{row},
        QVector<Vtl15ImstAggregateColumnModel*>{new Vtl15CmstInt16ValidatedConstScaledColumnModel(
            row->rowDataReference(), Vtl15CmgValueTypeWithUnit(), 4, 0.00001)},
        Vtl15CmtDateTimeRange(minute(0), minute(10 + 10 * quint64(raws.size()))));
    reader->attach();
    return reader;
}

// Rows changed from a default: (row, raw value).
using RawChanges = QVector<QPair<int, qint16>>;

Vtl15CmtDateTimeRange wholeTable()
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());
}

QVector<qint64> times(const QVector<quint64>& minutes)
{
    QVector<qint64> result;
    for (quint64 m : minutes)
        result.append(qint64(minute(m).nanoseconds()));
    return result;
}

// Ten-minute rows of the given count from minute 10 on, those of [gapFrom, gapTo) left out,
// column 0 holding (37 i) mod 101 and column 1 a third of i mod 17.
std::shared_ptr<Vtl15IestTableReader> variedRows(const QTemporaryDir& folder, int count,
                                                 int gapFrom, int gapTo)
{
    const VtlTest::StoredRows stored(folder.path());
    QVector<quint64> keys;
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        if (i >= gapFrom && i < gapTo)
            continue;
        keys.append(kFirstTick + quint64(10 + 10 * i) * kTicksPerMinute);
        data += VtlTest::StoredRows::record(
            quint32(10 * kTicksPerMinute),
            VtlTest::StoredRows::int16s({qint16((37 * i) % 101), qint16(i % 17)}));
    }
    auto* row = new Vtl15CestExplicitDateTimeRow(stored.index("B", keys), stored.entry("D", data),
                                                 Vtl15CmtDateTimeSpan(10 * kMinuteNs), 0);
    const QVector<Vtl15ImstAggregateColumnModel*> columns{
        new Vtl15CmstInt16ConstScaledColumnModel(row->rowDataReference(),
                                                 Vtl15CmgValueTypeWithUnit(), 4, 1.0),
        new Vtl15CmstInt16ConstScaledColumnModel(row->rowDataReference(),
                                                 Vtl15CmgValueTypeWithUnit(), 6, 1.0 / 3)};
    auto reader = std::make_shared<Vtl15CestTableReader>(QVector<Vtl15IestRowReader*>{row}, columns,
                                                         wholeTable());
    reader->attach();
    return reader;
}

// The quantities of the two columns of namedRows.
const Vtl15CmgValueTypeWithUnit kNamedColumns[] = {
    Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 1, 1), Averaging_10min, 1),
    Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(2, 4, 1), Averaging_10min, 2)};

// The rows of variedRows, over the range, with the columns given (0 and 1 of variedRows) named
// by the quantities of kNamedColumns.
std::shared_ptr<Vtl15IestTableReader> namedRows(const QTemporaryDir& folder, int count, int gapFrom,
                                                int gapTo, const Vtl15CmtDateTimeRange& range,
                                                const QVector<int>& which)
{
    const VtlTest::StoredRows stored(folder.path());
    QVector<quint64> keys;
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        if (i >= gapFrom && i < gapTo)
            continue;
        keys.append(kFirstTick + quint64(10 + 10 * i) * kTicksPerMinute);
        data += VtlTest::StoredRows::record(
            quint32(10 * kTicksPerMinute),
            VtlTest::StoredRows::int16s({qint16((37 * i) % 101), qint16(i % 17)}));
    }
    auto* row = new Vtl15CestExplicitDateTimeRow(stored.index("B", keys), stored.entry("D", data),
                                                 Vtl15CmtDateTimeSpan(10 * kMinuteNs), 0);
    QVector<Vtl15ImstAggregateColumnModel*> columns;
    for (const int c : which)
        columns.append(new Vtl15CmstInt16ConstScaledColumnModel(
            row->rowDataReference(), kNamedColumns[c], c == 0 ? 4 : 6, c == 0 ? 1.0 : 1.0 / 3));
    auto reader =
        std::make_shared<Vtl15CestTableReader>(QVector<Vtl15IestRowReader*>{row}, columns, range);
    reader->attach();
    return reader;
}

// Per group of the span holding a value, the lowest and highest value of the samples whose
// positions lie in it (NaN passed over): what a plot of them draws at that resolution.
std::map<qint64, std::pair<double, double>> envelope(const QVector<Vtl15SmgrBoundedDot>& samples,
                                                     qint64 span)
{
    std::map<qint64, std::pair<double, double>> result;
    for (const Vtl15SmgrBoundedDot& dot : samples) {
        if (std::isnan(dot.lower.y) || std::isnan(dot.upper.y))
            continue;
        const auto it =
            result.emplace(dot.position / span * span, std::make_pair(INFINITY, -INFINITY)).first;
        it->second.first = std::min(it->second.first, dot.lower.y);
        it->second.second = std::max(it->second.second, dot.upper.y);
    }
    return result;
}

} // namespace

class TestAggregatedPlotData : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfTheRange_data();
    void rowsOfTheRange();
    void everyRowOfLongRuns_data();
    void everyRowOfLongRuns();
    void boundsAsAWalkFindsThem_data();
    void boundsAsAWalkFindsThem();
    void valuesAndProgress();
    void cancelledComputation();
    void plotThread();
    void plotModelOfAColumn();
    void firstScreenFromTheOverview();
    void firstScreenFromTheTablesOverview_data();
    void firstScreenFromTheTablesOverview();
    void overviewOfRowsHandedOver_data();
    void overviewOfRowsHandedOver();
};

void TestAggregatedPlotData::rowsOfTheRange_data()
{
    QTest::addColumn<QVector<quint64>>("stored");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    // The plot's time stamps; a NaN row where listed in gaps.
    QTest::addColumn<QVector<quint64>>("plotted");
    QTest::addColumn<QVector<quint64>>("gaps");
    const QVector<quint64> hourly{10, 20, 30, 40, 50, 60};
    QTest::newRow("every row") << hourly << quint64(10) << quint64(60) << hourly
                               << QVector<quint64>{};
    QTest::newRow("one missing row: a gap one period before the next")
        << QVector<quint64>{10, 20, 40, 50} << quint64(10) << quint64(50)
        << QVector<quint64>{10, 20, 30, 40, 50} << QVector<quint64>{30};
    QTest::newRow("14 minutes apart: no gap")
        << QVector<quint64>{10, 24, 34} << quint64(10) << quint64(34)
        << QVector<quint64>{10, 24, 34} << QVector<quint64>{};
    QTest::newRow("pre-roll of one and a half periods")
        << hourly << quint64(35) << quint64(60) << QVector<quint64>{20, 30, 40, 50, 60}
        << QVector<quint64>{};
    QTest::newRow("the row whose interval begins inside the range is the last")
        << hourly << quint64(10) << quint64(25) << QVector<quint64>{10, 20, 30}
        << QVector<quint64>{};
    QTest::newRow("15 minutes apart, one and a half periods: no gap")
        << QVector<quint64>{10, 25, 35} << quint64(10) << quint64(35)
        << QVector<quint64>{10, 25, 35} << QVector<quint64>{};
    QTest::newRow("the row whose interval begins at the range's end is kept")
        << hourly << quint64(10) << quint64(20) << QVector<quint64>{10, 20, 30}
        << QVector<quint64>{};
    QTest::newRow("range after the rows")
        << hourly << quint64(200) << quint64(300) << QVector<quint64>{} << QVector<quint64>{};
}

void TestAggregatedPlotData::rowsOfTheRange()
{
    QFETCH(QVector<quint64>, stored);
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    QFETCH(QVector<quint64>, plotted);
    QFETCH(QVector<quint64>, gaps);
    QTemporaryDir folder;
    Vtl15CmstAggregatedPlotData plot(tenMinuteRows(folder, stored, wholeTable()),
                                     Vtl15CmtDateTimeRange(minute(from), minute(to)));
    QCOMPARE(plot.columnCount(), 2u);
    QCOMPARE(plot.columnPeriod(0), qint64(10 * kMinuteNs));
    QCOMPARE(plot.columnPeriod(2), qint64(0));
    const std::atomic<bool> running{true};
    plot.calculate(&running);
    QCOMPARE(plot.plotData().times(), times(plotted));
    for (int i = 0; i < plotted.size(); ++i) {
        const float value = plot.plotData().series().at(0).at(i);
        QCOMPARE(std::isnan(value), gaps.contains(plotted[i]));
        if (!std::isnan(value))
            QCOMPARE(value, float(stored.indexOf(plotted[i])));
    }
}

void TestAggregatedPlotData::everyRowOfLongRuns_data()
{
    // The stored minutes; every row of them is plotted, with a NaN row before each one that
    // follows a hole.
    QTest::addColumn<QVector<quint64>>("stored");
    QVector<quint64> regular;
    for (quint64 m = 10; m <= 2000; m += 10)
        regular.append(m);
    QTest::newRow("200 rows") << regular;
    // Holes where the rows are gathered and handed on in blocks.
    QVector<quint64> holes = regular;
    for (int i : {200, 129, 128, 65, 64, 63})
        holes.remove(i - 1);
    QTest::newRow("holes around the 64th and 128th rows") << holes;
    // More NaN rows than the series make room for ahead.
    QVector<quint64> everyOther;
    for (quint64 m = 10; m <= 6000; m += 20)
        everyOther.append(m);
    QTest::newRow("a hole after every row") << everyOther;
}

void TestAggregatedPlotData::everyRowOfLongRuns()
{
    QFETCH(QVector<quint64>, stored);
    QTemporaryDir folder;
    Vtl15CmstAggregatedPlotData plot(
        tenMinuteRows(folder, stored, wholeTable()),
        Vtl15CmtDateTimeRange(minute(stored.first()), minute(stored.last())));
    plot.calculate(nullptr);
    QVector<qint64> expectedTimes;
    QVector<float> first;
    QVector<float> third;
    for (int i = 0; i < stored.size(); ++i) {
        if (i > 0 && stored[i] - stored[i - 1] > 15) {
            expectedTimes.append(qint64(minute(stored[i] - 10).nanoseconds()));
            first.append(NAN);
            third.append(NAN);
        }
        expectedTimes.append(qint64(minute(stored[i]).nanoseconds()));
        first.append(float(i));
        third.append(float(std::round(i * (1.0 / 3) * 10000) / 10000));
    }
    QCOMPARE(plot.plotData().times(), expectedTimes);
    const QVector<QVector<float>>& series = plot.plotData().series();
    QCOMPARE(series.size(), 2);
    for (int i = 0; i < expectedTimes.size(); ++i) {
        QCOMPARE(std::isnan(series[0][i]), std::isnan(first[i]));
        if (!std::isnan(first[i])) {
            QCOMPARE(series[0][i], first[i]);
            QCOMPARE(series[1][i], third[i]);
        }
    }
    // The bounds over every row, taken while the rows were read, are those a walk through the
    // series finds (the gap markers passed over); a part of the range is walked.
    Vtl15CmstPlotData walked(plot.plotData().period());
    walked.setData(expectedTimes, series);
    const qint64 from = expectedTimes.first();
    const qint64 to = expectedTimes.last();
    const qint64 middle = expectedTimes[expectedTimes.size() / 2];
    for (unsigned column : {0u, 1u}) {
        QCOMPARE(plot.plotData().sampleRange(column, from, to, 1, 2),
                 walked.sampleRange(column, from, to, 1, 2));
        QCOMPARE(plot.plotData().sampleRange(column, middle, to, 1, 2),
                 walked.sampleRange(column, middle, to, 1, 2));
    }
}

void TestAggregatedPlotData::boundsAsAWalkFindsThem_data()
{
    // 150 rows of the raw value 20 but those given (row, raw).
    QTest::addColumn<RawChanges>("changed");
    using Changes = RawChanges;
    QTest::newRow("-0 first, 0 later in the run") << Changes{{5, -3}, {8, 4}, {30, 300}};
    QTest::newRow("0 first, -0 later in the run") << Changes{{2, 4}, {9, -3}};
    QTest::newRow("0 in the first run, -0 in a later one") << Changes{{10, 4}, {70, -3}};
    QTest::newRow("-0 in the first run, 0 in a later one") << Changes{{10, -3}, {70, 4}};
    QTest::newRow("extremes amid missing values")
        << Changes{{0, -1}, {1, -1}, {66, -500}, {67, -1}, {100, 900}, {149, -1}};
    QTest::newRow("no value but one") << [] {
        Changes changes;
        for (int i = 0; i < 150; ++i)
            changes.append({i, qint16(i == 77 ? 40 : -1)});
        return changes;
    }();
}

void TestAggregatedPlotData::boundsAsAWalkFindsThem()
{
    QFETCH(RawChanges, changed);
    QVector<qint16> raws(150, 20);
    for (const auto& change : changed)
        raws[change.first] = change.second;
    QTemporaryDir folder;
    const Vtl15CmtDateTimeRange range(minute(10), minute(1500));
    Vtl15CmstAggregatedPlotData plot(scaledRows(folder, raws), range);
    plot.calculate(nullptr);
    const QVector<float>& series = plot.plotData().series().value(0);
    QCOMPARE(series.size(), raws.size());
    // The walk the graph's bounds stand for: the first of equal values kept, NaN passed over.
    float low = INFINITY;
    float high = -INFINITY;
    for (int i = 0; i < raws.size(); ++i) {
        const float v = series[i];
        QCOMPARE(std::isnan(v), raws[i] == -1);
        if (!std::isnan(v))
            QCOMPARE(v, float(std::round(raws[i] * 0.1) / 10000));
        if (v < low)
            low = v;
        if (v > high)
            high = v;
    }
    const QVector<Vtl15SmgrBoundedDot> bounds = plot.plotData().sampleRange(
        0, qint64(range.begin().nanoseconds()), qint64(range.end().nanoseconds()), 1, 1);
    QCOMPARE(bounds.size(), 1);
    QCOMPARE(bounds[0].lower.y, double(low));
    QCOMPARE(bounds[0].upper.y, double(high));
    QCOMPARE(std::signbit(bounds[0].lower.y), std::signbit(low));
    QCOMPARE(std::signbit(bounds[0].upper.y), std::signbit(high));
}

void TestAggregatedPlotData::valuesAndProgress()
{
    QTemporaryDir folder;
    Vtl15CmstAggregatedPlotData plot(tenMinuteRows(folder, {10, 20, 30}, wholeTable()),
                                     Vtl15CmtDateTimeRange(minute(10), minute(30)));
    QCOMPARE(plot.progress(), 0.0);
    plot.calculate(nullptr);
    QCOMPARE(plot.plotData().series().at(1), (QVector<float>{0.0f, 0.3333f, 0.6667f}));
    QCOMPARE(plot.progress(), 100.0);
    QCOMPARE(plot.plotData().period(), qint64(10 * kMinuteNs));
}

void TestAggregatedPlotData::cancelledComputation()
{
    QTemporaryDir folder;
    Vtl15CmstAggregatedPlotData plot(tenMinuteRows(folder, {10, 20, 30}, wholeTable()),
                                     Vtl15CmtDateTimeRange(minute(10), minute(30)));
    const std::atomic<bool> stopped{false};
    plot.calculate(&stopped);
    QVERIFY(plot.plotData().times().isEmpty());
    // A later cancelled computation keeps the earlier result.
    plot.calculate(nullptr);
    plot.calculate(&stopped);
    QCOMPARE(plot.plotData().times().size(), 3);
}

void TestAggregatedPlotData::plotThread()
{
    QTemporaryDir folder;
    QVector<quint64> minutes;
    for (quint64 m = 10; m <= 10 * 20000; m += 10)
        minutes.append(m);
    const Vtl15CmtDateTimeRange range(minute(10), minute(10 * 20000));
    Vtl15CmstAggregatedPlotData plot(tenMinuteRows(folder, minutes, wholeTable()), range);
    std::atomic<bool> running{true};
    Vtl15CestDateTimePlotThread thread(&plot, &running);
    thread.start();
    QVERIFY(thread.wait(VtlTest::kWaitTimeoutMs));
    QCOMPARE(plot.plotData().times().size(), minutes.size());
    QCOMPARE(thread.progress(), 100.0);

    // Cleared while it runs (at the 100th row): the thread ends and the plot data keeps what
    // it held.
    std::atomic<bool> cancelling{true};
    QTemporaryDir otherFolder;
    Vtl15CmstAggregatedPlotData cancelled(
        tenMinuteRows(otherFolder, minutes, wholeTable(), &cancelling, 100), range);
    Vtl15CestDateTimePlotThread second(&cancelled, &cancelling);
    second.start();
    QVERIFY(second.wait(VtlTest::kWaitTimeoutMs));
    QVERIFY(!cancelling);
    QVERIFY(cancelled.plotData().times().isEmpty());
    QVERIFY(second.progress() > 0.0 && second.progress() < 1.0);

    // Without plot data the thread ends at once.
    Vtl15CestDateTimePlotThread empty(nullptr, &running);
    QTest::ignoreMessage(QtWarningMsg, "Pointer AggregatedPlotData is NULL!");
    empty.start();
    QVERIFY(empty.wait(VtlTest::kWaitTimeoutMs));
    QTest::ignoreMessage(QtWarningMsg, "Pointer AggregatedPlotData is NULL!");
    QCOMPARE(empty.progress(), 0.0);
}

void TestAggregatedPlotData::plotModelOfAColumn()
{
    QTemporaryDir folder;
    QVector<quint64> minutes;
    for (quint64 m = 10; m <= 1000; m += 10)
        minutes.append(m);
    const Vtl15CmtDateTimeRange range(minute(10), minute(1000));
    auto plot = std::make_shared<Vtl15CmstAggregatedPlotData>(
        tenMinuteRows(folder, minutes, wholeTable()), range);
    Vtl15CmstAggregatedBoundedDataPlotModel empty(plot, range, 1);
    const qint64 from = qint64(range.begin().nanoseconds());
    const qint64 to = qint64(range.end().nanoseconds());
    QVERIFY(empty.data(from, to, 10).isEmpty());

    plot->calculate(nullptr);
    Vtl15CmstAggregatedBoundedDataPlotModel model(plot, range, 0);
    QCOMPARE(model.horizontalRange(), qMakePair(from, to));
    QCOMPARE(model.resolution(), qint64(10 * kMinuteNs));
    const QVector<Vtl15SmgrBoundedDot> wide = model.data(from, to, 10);
    QCOMPARE(wide, plot->plotData().sampleRange(0, from, to, 10, 2));
    // Ten pixels of ten periods each, buckets aligned at the epoch (at most eleven of them): at
    // most four samples per bucket, the extremes kept.
    QVERIFY(wide.size() <= 44);
    QCOMPARE(wide.first().lower.y, 0.0);
    QCOMPARE(wide.last().lower.y, 99.0);
    QCOMPARE(model.data(from, to, 10), wide);
    QCOMPARE(model.data(from, to, 1000).size(), minutes.size());
    // The graph asks at every paint for the bounds (the whole range as one pixel), then for the
    // samples it draws: a zoom reads the rows of its own range and one on each side, and the
    // bounds come from the first answer.
    const QVector<Vtl15SmgrBoundedDot> bounds = model.data(from, to, 1);
    QCOMPARE(bounds.size(), 1);
    QCOMPARE(bounds.first().lower.y, 0.0);
    QCOMPARE(bounds.first().upper.y, 99.0);
    struct Zoom
    {
        quint64 first;
        quint64 last;
        quint64 rows;
    };
    // Rows of the range, the one before it (none before the first) and the first at or after
    // its end (its own last row); a repeated request reads nothing.
    for (const Zoom& zoom :
         {Zoom{200, 300, 1 + 11}, Zoom{10, 50, 5}, Zoom{900, 1000, 1 + 11}, Zoom{900, 1000, 0}}) {
        const quint64 before = plot->plotData().rowsRead();
        QCOMPARE(model.data(from, to, 1), bounds);
        const QVector<Vtl15SmgrBoundedDot> drawn = model.data(
            qint64(minute(zoom.first).nanoseconds()), qint64(minute(zoom.last).nanoseconds()), 10);
        QCOMPARE(plot->plotData().rowsRead() - before, zoom.rows);
        QCOMPARE(drawn,
                 plot->plotData().sampleRange(0, qint64(minute(zoom.first).nanoseconds()),
                                              qint64(minute(zoom.last).nanoseconds()), 10, 2));
    }
    // A column outside the plot data.
    Vtl15CmstAggregatedBoundedDataPlotModel outside(plot, range, 2);
    QCOMPARE(outside.valueType(), Vtl15CmgValueTypeWithUnit());
    QCOMPARE(outside.resolution(), qint64(0));
    QCOMPARE(outside.data(from, to, 10), QVector<Vtl15SmgrBoundedDot>{Vtl15SmgrBoundedDot()});
}

void TestAggregatedPlotData::firstScreenFromTheOverview()
{
    QTemporaryDir folder;
    // A month of rows with a day missing; the archive stands for the file they are read from.
    constexpr int kRows = 31 * 144;
    const QString archive = folder.filePath(QStringLiteral("archive.trvar20"));
    {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("rows");
    }
    const auto overviewFile = std::make_shared<Vtl15CmstRowOverviewFile>(
        archive, "month", folder.filePath(QStringLiteral("overviews")));
    const Vtl15CmtDateTimeRange range(minute(0), minute(10 * kRows));
    const auto plotOf = [&](bool withOverview) {
        auto plot = std::make_shared<Vtl15CmstAggregatedPlotData>(
            variedRows(folder, kRows, 2000, 2144), range);
        if (withOverview)
            plot->setOverviewFile(overviewFile);
        plot->calculate(nullptr);
        return plot;
    };
    const auto rows = plotOf(false);
    QVERIFY(rows->overview().isEmpty());
    const auto first = plotOf(true);
    QVERIFY(first->rowsLoaded() > quint64(kRows - 144));
    QVERIFY(overviewFile->load());
    const auto later = plotOf(true);
    QCOMPARE(later->rowsLoaded(), quint64(0));
    QCOMPARE(later->progress(), 100.0);
    QCOMPARE(later->rowCount(), first->rowCount());

    const qint64 from = qint64(range.begin().nanoseconds());
    const qint64 to = qint64(range.end().nanoseconds());
    const qint64 period = qint64(10 * kMinuteNs);
    for (unsigned column = 0; column < 2; ++column) {
        Vtl15CmstAggregatedBoundedDataPlotModel model(later, range, int(column));
        Vtl15CmstAggregatedBoundedDataPlotModel reference(rows, range, int(column));
        // The bounds.
        QCOMPARE(model.data(from, to, 1), reference.data(from, to, 1));
        // The first screen, 100 pixels of 44.6 periods: the 2-hour groups, each drawn from its
        // lowest to its highest value, the values the rows draw in those groups.
        const QVector<Vtl15SmgrBoundedDot> screen = model.data(from, to, 100);
        QVERIFY2(screen.size() > 350 && screen.size() < 380,
                 qPrintable(QString::number(screen.size())));
        const qint64 span = 12 * period;
        const qint64 aligned = from / span * span;
        const QVector<Vtl15SmgrBoundedDot> drawn = rows->plotData().sampleRange(
            column, aligned, aligned + (to - aligned + span - 1) / span * span,
            unsigned((to - aligned + span - 1) / span), 2);
        QVERIFY(envelope(screen, span).size() > 350);
        QCOMPARE(envelope(screen, span), envelope(drawn, span));
        // The same samples read in place from the groups, for a drawer that reads them so; the
        // bounds and the zooms finer than the overview are not the groups'.
        const std::optional<Vtl15CmstRowOverview::Line> line = model.overviewLine(from, to, 100);
        QVERIFY(line);
        QCOMPARE(line->sampleCount(), screen.size());
        QCOMPARE(line->samples(), screen);
        QVERIFY(!model.overviewLine(from, to, 1));
        QVERIFY(!reference.overviewLine(from, to, 100));
        // The first plot with an overview draws what later ones do.
        QCOMPARE(first->samples(column, from, to, 100), screen);
        // Zooms finer than the overview read and draw the rows of their range.
        for (const auto& zoom : {qMakePair(3000, 3144), qMakePair(1900, 2300), qMakePair(0, 600)}) {
            const qint64 zoomFrom = qint64(minute(10 * quint64(zoom.first)).nanoseconds());
            const qint64 zoomTo = qint64(minute(10 * quint64(zoom.second)).nanoseconds());
            const quint64 before = later->rowsLoaded();
            QCOMPARE(model.data(zoomFrom, zoomTo, 1000), reference.data(zoomFrom, zoomTo, 1000));
            QVERIFY(!model.overviewLine(zoomFrom, zoomTo, 1000));
            QVERIFY(later->rowsLoaded() - before <= quint64(zoom.second - zoom.first + 4));
        }
    }

    // A damaged overview is not shown: the rows are read again and the overview kept anew, when
    // its head is damaged at once, when a level is, as the level is drawn.
    const QVector<Vtl15SmgrBoundedDot> screen = later->samples(0, from, to, 100);
    const std::optional<Vtl15CmstRowOverview> head = overviewFile->load();
    QVERIFY(head);
    qint64 levels = 0;
    for (int l = 0; l < head->levels().size(); ++l)
        levels += 12 + head->levelBytes(l);
    // Into the archive's identity, and into the groups of the level the first screen draws.
    for (const qint64 fromEnd : {qint64(-1), levels - 12 - 16}) {
        {
            QFile file(overviewFile->filePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(fromEnd < 0 ? 30 : file.size() - fromEnd));
            file.write("xxxxx");
        }
        const auto mended = plotOf(true);
        // The line of a damaged level is never read from it either.
        const std::optional<Vtl15CmstRowOverview::Line> line =
            mended->overviewLine(0, from, to, 100);
        QVERIFY(line);
        QCOMPARE(line->samples(), screen);
        QCOMPARE(mended->samples(0, from, to, 100), screen);
        QVERIFY(mended->rowsLoaded() > quint64(kRows - 144));
        QCOMPARE(plotOf(true)->rowsLoaded(), quint64(0));
    }
}

void TestAggregatedPlotData::firstScreenFromTheTablesOverview_data()
{
    // The plot's columns (of namedRows), the minutes of its range, and whether the overview of
    // the whole table serves its first screen.
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::addColumn<bool>("served");
    constexpr quint64 kLast = 10 * 31 * 144;
    // The rows lie at minutes 10 to kLast: a plot from one period before the first.
    QTest::newRow("the second column, every row") << QVector<int>{1} << quint64(0) << kLast << true;
    QTest::newRow("both columns the other way round, every row")
        << QVector<int>{1, 0} << quint64(0) << kLast << true;
    QTest::newRow("the pre-roll of one and a half periods reaches the first row")
        << QVector<int>{0} << quint64(20) << kLast << true;
    QTest::newRow("the first row before the pre-roll")
        << QVector<int>{0} << quint64(30) << kLast << false;
    QTest::newRow("ending before the last row")
        << QVector<int>{1} << quint64(0) << kLast - 10 << false;
}

void TestAggregatedPlotData::firstScreenFromTheTablesOverview()
{
    QFETCH(QVector<int>, columns);
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    QFETCH(bool, served);
    QTemporaryDir folder;
    // A month of rows with a day missing, in the archive's stead.
    constexpr int kRows = 31 * 144;
    const QString archive = folder.filePath(QStringLiteral("archive.trvar20"));
    {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("rows");
    }
    const QString cache = folder.filePath(QStringLiteral("overviews"));
    // The table's overview, as an import leaves it: every row, both columns, named.
    {
        Vtl15CmstAggregatedPlotData table(
            namedRows(folder, kRows, 2000, 2144, wholeTable(), {0, 1}), wholeTable());
        table.calculate(nullptr);
        const Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::fromRows(
            table.plotData().period(), table.plotData().times(), table.plotData().series());
        QVERIFY(Vtl15CmstRowOverviewFile(archive, "table", cache)
                    .store(overview,
                           {Vtl15CmstRowOverviewFile::columnKey(kNamedColumns[0]),
                            Vtl15CmstRowOverviewFile::columnKey(kNamedColumns[1])}));
    }
    const Vtl15CmtDateTimeRange range(minute(from), minute(to));
    const auto ownFile = std::make_shared<Vtl15CmstRowOverviewFile>(archive, "plot", cache);
    const auto plotOf = [&](bool withTable) {
        auto plot = std::make_shared<Vtl15CmstAggregatedPlotData>(
            namedRows(folder, kRows, 2000, 2144, range, columns), range);
        plot->setOverviewFile(
            withTable ? ownFile
                      : std::make_shared<Vtl15CmstRowOverviewFile>(archive, "reference", cache));
        if (withTable)
            plot->setTableOverviewFile(
                std::make_shared<Vtl15CmstRowOverviewFile>(archive, "table", cache));
        plot->calculate(nullptr);
        return plot;
    };
    // What the plot draws from its own overview, made from its rows.
    const auto reference = plotOf(false);
    const auto plot = plotOf(true);
    QCOMPARE(plot->rowsLoaded() == 0, served);
    QCOMPARE(plot->rowCount(), reference->rowCount());
    // Served, the plot keeps no overview of its own; read, it keeps the one of its rows.
    QCOMPARE(!ownFile->load(), served);
    const qint64 begin = qint64(range.begin().nanoseconds());
    const qint64 end = qint64(range.end().nanoseconds());
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(plot->seriesOf(unsigned(c)), served ? columns[c] : c);
        Vtl15CmstAggregatedBoundedDataPlotModel model(plot, range, c);
        Vtl15CmstAggregatedBoundedDataPlotModel drawn(reference, range, c);
        // The bounds, the first screen of 100 pixels and one of a week's 2-hour groups.
        QCOMPARE(model.data(begin, end, 1), drawn.data(begin, end, 1));
        QCOMPARE(model.data(begin, end, 100), drawn.data(begin, end, 100));
        const qint64 week = qint64(minute(10 * 1000).nanoseconds());
        QCOMPARE(model.data(week, week + qint64(7 * 1440 * kMinuteNs), 70),
                 drawn.data(week, week + qint64(7 * 1440 * kMinuteNs), 70));
        // A zoom finer than the overview reads and draws the rows of its range.
        const qint64 zoom = qint64(minute(10 * 3000).nanoseconds());
        QCOMPARE(model.data(zoom, zoom + qint64(1440 * kMinuteNs), 1000),
                 drawn.data(zoom, zoom + qint64(1440 * kMinuteNs), 1000));
    }
    QCOMPARE(plot->overview().isEmpty(), false);
}

void TestAggregatedPlotData::overviewOfRowsHandedOver_data()
{
    // The rows: 0 varied rows of count with [gapFrom, gapTo) left out, 1 scaled rows of raws.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("gapFrom");
    QTest::addColumn<int>("gapTo");
    QTest::addColumn<QVector<qint16>>("raws");
    // Rows handed over at once, at most.
    QTest::addColumn<int>("run");
    QTest::newRow("every row, runs of 64") << 0 << 400 << 0 << 0 << QVector<qint16>{} << 64;
    QTest::newRow("a gap of ten rows, runs of 7")
        << 0 << 400 << 100 << 110 << QVector<qint16>{} << 7;
    QTest::newRow("one row missing at a run's end, runs of 5")
        << 0 << 60 << 4 << 5 << QVector<qint16>{} << 5;
    // The row after the gap at minute 360, its gap row at 350 alone in the 2-hour group before.
    QTest::newRow("a gap row alone in its group") << 0 << 60 << 20 << 35 << QVector<qint16>{} << 64;
    QTest::newRow("rounded values, zeros of both signs, no value, one at a time")
        << 1 << 0 << 0 << 0 << QVector<qint16>{-3, 4, -1, 12345, -12345, 0, 4, -3} << 1;
}

// Rows handed over as a reader reads them give the overview of the plot's rows read from it: the
// same rounding and the same NaN rows at the gaps.
void TestAggregatedPlotData::overviewOfRowsHandedOver()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, gapFrom);
    QFETCH(int, gapTo);
    QFETCH(QVector<qint16>, raws);
    QFETCH(int, run);
    const QTemporaryDir folder;
    const QTemporaryDir other;
    const auto make = [&](const QTemporaryDir& in) {
        return kind == 0 ? variedRows(in, count, gapFrom, gapTo) : scaledRows(in, raws);
    };
    const std::shared_ptr<Vtl15IestTableReader> read = make(folder);
    Vtl15CmstAggregatedPlotData plot(read, read->range());
    plot.calculate(nullptr);
    const Vtl15CmstPlotData& rows = plot.plotData();
    QVERIFY(!rows.times().isEmpty());
    const Vtl15CmstRowOverview expected =
        Vtl15CmstRowOverview::fromRows(rows.period(), rows.times(), rows.series());
    QVERIFY(!expected.isEmpty());

    const std::shared_ptr<Vtl15IestTableReader> handed = make(other);
    const int columns = handed->columnCount();
    Vtl15CmstAggregatedPlotData::RowsOverview overview(
        qint64(handed->columnNominalSpan(0).nanoseconds()), columns);
    std::vector<quint64> times(static_cast<size_t>(run));
    std::vector<double> values(size_t(run) * size_t(columns));
    Vtl15CmtDateTime at = handed->seekFirstNotBefore(Vtl15CmtDateTime(0));
    while (at.isValid()) {
        const int got = handed->readRows(at, run, times.data(), values.data(), run, columns);
        if (got <= 0)
            break;
        overview.addRows(times.data(), values.data(), got, run);
    }
    QVERIFY(overview.finish() == expected);
}

VTL_TEST_MAIN_CORE(TestAggregatedPlotData)
#include "tst_vtl15cmstaggregatedplotdata.moc"
