// ctest-links: vtl_models_tariffs
// The energy-cost series over stored 10-minute rows of energy counters: every row's growth of the
// counters' sum priced at the middle of its interval and added up from the range's begin; the row
// at or before the begin as the starting point (also when the range starts between rows), a gap
// interrupting the lines without charging its energy, a row with a missing counter shown as a
// hole whose energy the next row charges, counters that are reset, an interval across a peak's end priced by its middle,
// and a cancelled or empty computation.

#include "AggregatedRows.h"
#include "Vtl15CmstAggregatedPlotDataCalculator.h"
#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcBillingZone.h"

#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;

namespace {

using Rows = VtlTest::AggregatedRows;
using Settings = Vtl15CetfTariffsSettings;

constexpr quint64 kMinuteNs = 60ull * 1000 * 1000 * 1000;

// Records the increments and the moments it is asked to price; each Wh costs 1.
class RecordingRate final : public Vtl15ImtfTariffRateModel
{
public:
    double cost(const Vtl15CmtDateTime& dateTime, double increment) override
    {
        increments.append(increment);
        moments.append(dateTime);
        return increment;
    }
    void setDateTimeRange(const Vtl15CmtDateTimeRange& range) override { ranges.append(range); }
    void reset() override { }
    double energy() const override { return 0.0; }
    double cost() const override { return 0.0; }

    QVector<double> increments;
    QVector<Vtl15CmtDateTime> moments;
    QVector<Vtl15CmtDateTimeRange> ranges;
};

// Rows of two counter columns ending at the given minutes; the sum of a row is the value given
// (split 3:1 between the columns), NaN making column 1 missing.
std::shared_ptr<Vtl15IestTableReader> counters(Rows& rows, const QVector<quint64>& minutes,
                                               const QVector<float>& sums)
{
    for (int i = 0; i < minutes.size(); ++i)
        rows.addRow(minutes.at(i), {sums.at(i) * 0.75f, sums.at(i) * 0.25f});
    return rows.reader();
}

Vtl15CmtDateTimeRange minutes(quint64 from, quint64 to)
{
    return Vtl15CmtDateTimeRange(Rows::timeOf(from), Rows::timeOf(to));
}

QVector<qint64> stamps(const QVector<quint64>& minuteList)
{
    QVector<qint64> result;
    for (const quint64 m : minuteList)
        result.append(qint64(Rows::timeOf(m).nanoseconds()));
    return result;
}

// Compares float series, NaN equal to NaN.
bool sameSeries(const QVector<float>& actual, const QVector<float>& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected.at(i)) ? !std::isnan(actual.at(i))
                                       : std::fabs(actual.at(i) - expected.at(i)) > 1e-4f)
            return false;
    }
    return true;
}

QString text(const QVector<float>& values)
{
    QStringList parts;
    for (const float value : values)
        parts.append(QString::number(double(value)));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TstVtl15CmstAggregatedPlotDataCalculator : public QObject
{
    Q_OBJECT

private slots:
    void costSeries_data()
    {
        QTest::addColumn<QVector<quint64>>("rowMinutes");
        QTest::addColumn<QVector<float>>("sums");
        QTest::addColumn<Vtl15CmtDateTimeRange>("range");
        QTest::addColumn<QVector<quint64>>("expectedMinutes");
        QTest::addColumn<QVector<double>>("expectedIncrements");
        QTest::addColumn<QVector<float>>("expectedTotals");

        const float nan = NAN;
        QTest::newRow("range begins with a row")
            << QVector<quint64>{10, 20, 30, 40} << QVector<float>{100, 250, 450, 700}
            << minutes(10, 40) << QVector<quint64>{10, 20, 30, 40} << QVector<double>{150, 200, 250}
            << QVector<float>{0, 150, 350, 600};
        // The counters of the row before the begin are the starting point; the energy counted
        // before the range is not charged to its first row.
        QTest::newRow("range begins between rows")
            << QVector<quint64>{10, 20, 30, 40} << QVector<float>{100, 250, 450, 700}
            << minutes(15, 40) << QVector<quint64>{20, 30, 40} << QVector<double>{150, 200, 250}
            << QVector<float>{150, 350, 600};
        QTest::newRow("rows after the range are not read")
            << QVector<quint64>{10, 20, 30, 40} << QVector<float>{100, 250, 450, 700}
            << minutes(10, 25) << QVector<quint64>{10, 20} << QVector<double>{150}
            << QVector<float>{0, 150};
        // Minute 30 is missing: a hole at 40 - 10; the energy across it is not charged.
        QTest::newRow("gap") << QVector<quint64>{10, 20, 40, 50}
                             << QVector<float>{100, 200, 400, 500} << minutes(10, 50)
                             << QVector<quint64>{10, 20, 30, 40, 50} << QVector<double>{100, 100}
                             << QVector<float>{0, 100, nan, 100, 200};
        // A missing counter at minute 30: a hole there, its energy charged with minute 40.
        QTest::newRow("missing value")
            << QVector<quint64>{10, 20, 30, 40} << QVector<float>{100, 200, nan, 400}
            << minutes(10, 40) << QVector<quint64>{10, 20, 30, 40} << QVector<double>{100, 200}
            << QVector<float>{0, 100, nan, 300};
        // The counters are reset at minute 30: nothing is charged there, and nothing taken back.
        QTest::newRow("counters reset")
            << QVector<quint64>{10, 20, 30, 40} << QVector<float>{100, 200, 10, 60}
            << minutes(10, 40) << QVector<quint64>{10, 20, 30, 40} << QVector<double>{100, 50}
            << QVector<float>{0, 100, 100, 150};
        // The recording starts inside the range: its counters count from 0.
        QTest::newRow("recording starts inside the range")
            << QVector<quint64>{100, 110} << QVector<float>{40, 90} << minutes(10, 200)
            << QVector<quint64>{100, 110} << QVector<double>{40, 50} << QVector<float>{40, 90};
    }

    void costSeries()
    {
        QFETCH(QVector<quint64>, rowMinutes);
        QFETCH(QVector<float>, sums);
        QFETCH(Vtl15CmtDateTimeRange, range);
        QFETCH(QVector<quint64>, expectedMinutes);
        QFETCH(QVector<double>, expectedIncrements);
        QFETCH(QVector<float>, expectedTotals);

        Rows rows({Vtl15CmgValueTypeWithUnit(), Vtl15CmgValueTypeWithUnit()});
        Vtl15CmstAggregatedPlotDataCalculator calculator(counters(rows, rowMinutes, sums), range);
        auto recording = std::make_shared<RecordingRate>();
        auto single = std::make_shared<Vtl15CmtfTariffC11RateModel>();
        single->setRate(500.0);
        calculator.setRateModels({recording, nullptr, single});
        QCOMPARE(calculator.columnCount(), 2u);
        QCOMPARE(recording->ranges, QVector<Vtl15CmtDateTimeRange>{range});

        double progress = -1;
        QVERIFY(calculator.calculateCosts(nullptr, &progress));
        QCOMPARE(calculator.plotData().times(), stamps(expectedMinutes));
        QCOMPARE(recording->increments, expectedIncrements);
        // Each increment is priced at the middle of its 10-minute interval.
        for (int i = 0; i < recording->moments.size(); ++i)
            QCOMPARE(recording->moments.at(i).nanoseconds() % (10 * kMinuteNs), 5 * kMinuteNs);
        const QVector<QVector<float>>& series = calculator.plotData().series();
        QCOMPARE(series.size(), 2);
        QVERIFY2(sameSeries(series.at(0), expectedTotals), qPrintable(text(series.at(0))));
        QVector<float> halves;
        for (const float total : expectedTotals)
            halves.append(total / 2);
        QVERIFY2(sameSeries(series.at(1), halves), qPrintable(text(series.at(1))));
        QVERIFY(progress >= 0);
        QCOMPARE(calculator.progress(), progress);
    }

    void intervalAcrossTheEndOfAPeak()
    {
        // 2026-03-02 is a Monday: morning peak 06:00 to 13:00. The row ending 13:05 runs from
        // 12:55: its middle, 13:00, is the peak's last moment. The row ending 13:15 is off-peak.
        Vtl15CpcBillingZone zone;
        zone.setDates(QDate(2026, 1, 1), QDate(2026, 12, 31));
        zone.setDays({Qt::Monday});
        zone.setTime(Settings::TimeType_FromMorning, QTime(6, 0));
        zone.setTime(Settings::TimeType_ToMorning, QTime(13, 0));
        auto model = std::make_shared<Vtl15CmtfTariffRateModel>();
        model->setRate(Settings::TariffRateType_Morning, 0.8);
        model->setRate(Settings::TariffRateType_Evening, 1.2);
        model->setRate(Settings::TariffRateType_OffPeak, 0.4);
        Vtl15CmtfTariffRateModel::Zones zones;
        zones.insert(Settings::ZoneType_Multi1, Vtl15CmtfTariffZoneData(zone));
        model->setZones(zones);

        Rows rows({Vtl15CmgValueTypeWithUnit(), Vtl15CmgValueTypeWithUnit()});
        const QVector<quint64> rowMinutes{775, 785, 795};
        Vtl15CmstAggregatedPlotDataCalculator calculator(
            counters(rows, rowMinutes, {1000, 2000, 3000}), minutes(775, 795));
        calculator.setRateModels({model});
        QVERIFY(calculator.calculateCosts(nullptr, nullptr));
        QVERIFY2(sameSeries(calculator.plotData().series().at(0), {0.0f, 0.8f, 1.2f}),
                 qPrintable(text(calculator.plotData().series().at(0))));
        QCOMPARE(model->energy(Settings::TariffRateType_Morning), 1000.0);
        QCOMPARE(model->energy(Settings::TariffRateType_OffPeak), 1000.0);
        QCOMPARE(calculator.columnPeriod(7), qint64(10 * kMinuteNs));
    }

    void cancelledOrEmpty()
    {
        Rows rows({Vtl15CmgValueTypeWithUnit(), Vtl15CmgValueTypeWithUnit()});
        const auto reader = counters(rows, {10, 20, 30}, {1, 2, 3});
        const std::atomic<bool> stopped{false};
        Vtl15CmstAggregatedPlotDataCalculator cancelled(reader, minutes(10, 30));
        cancelled.setRateModels({std::make_shared<RecordingRate>()});
        QVERIFY(!cancelled.calculateCosts(&stopped, nullptr));
        QVERIFY(cancelled.plotData().times().isEmpty());

        Vtl15CmstAggregatedPlotDataCalculator empty(reader, minutes(100, 200));
        empty.setRateModels({std::make_shared<RecordingRate>()});
        QVERIFY(empty.calculateCosts(nullptr, nullptr));
        QVERIFY(empty.plotData().times().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmstAggregatedPlotDataCalculator)
#include "tst_vtl15cmstaggregatedplotdatacalculator.moc"
