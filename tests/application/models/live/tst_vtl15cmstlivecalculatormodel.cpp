// ctest-links: vtl_models_tariffs
// The live tariff calculator: every rate model gets the period (a day each side of the present)
// and then the energy added since the last reading, priced at the present; a NaN counter resets
// them and starts again from 0; the period's end moves to a day after the present once reached.
// The tariff rate models it feeds book the session's energy and price it by the time of day, also
// after the period has grown past midnight.

#include "Vtl15CmstLiveCalculatorModel.h"
#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcBillingZone.h"
#include "Vtl15CplMeasurementsData.h"
#include "Vtl15ImtfTariffRateModel.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

constexpr quint64 kSecond = 1000000000;
constexpr quint64 kDay = 86400 * kSecond;
const Vtl15CmtDateTime kStart(1767225600 * kSecond);

// Records what a rate model was asked.
class RecordingRate final : public Vtl15ImtfTariffRateModel
{
public:
    double cost(const Vtl15CmtDateTime& dateTime, double increment) override
    {
        increments.append(increment);
        times.append(dateTime);
        return increment;
    }
    void setDateTimeRange(const Vtl15CmtDateTimeRange& range) override { ranges.append(range); }
    void reset() override { ++resets; }
    double energy() const override { return 0.0; }
    double cost() const override { return 0.0; }

    QVector<double> increments;
    QVector<Vtl15CmtDateTime> times;
    QVector<Vtl15CmtDateTimeRange> ranges;
    int resets = 0;
};

} // namespace

class TstVtl15CmstLiveCalculatorModel : public QObject
{
    Q_OBJECT

private slots:
    void feedsTheIncrementsOfTheCounter()
    {
        Vtl15CplMeasurementsData measurements;
        Vtl15CmtDateTime now = kStart;
        Vtl15CmstLiveCalculatorModel model(&measurements, [&now] { return now; });
        QCOMPARE(model.period(),
                 Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kStart.nanoseconds() - kDay),
                                       Vtl15CmtDateTime(kStart.nanoseconds() + kDay)));
        RecordingRate rates[3];
        model.setRateModels({&rates[0], &rates[1], &rates[2]});
        QCOMPARE(model.lastReadings(), QVector<float>(3, 0.0f));
        QSignalSpy changed(&model, &Vtl15CmstLiveCalculatorModel::signalDataModelChanged);

        for (const float reading : {10.0f, 12.5f, float(qQNaN()), 13.0f}) {
            measurements.setValue(11, 7, reading);
            now = now + Vtl15CmtDateTimeSpan(kSecond);
            model.slotUpdateData();
        }
        QCOMPARE(changed.count(), 4);
        for (const RecordingRate& rate : rates) {
            QCOMPARE(rate.increments, (QVector<double>{10.0, 2.5, 13.0}));
            QCOMPARE(rate.resets, 1);
            QCOMPARE(rate.ranges.size(), 1);
            QCOMPARE(rate.times.last(), Vtl15CmtDateTime(kStart.nanoseconds() + 4 * kSecond));
        }
        QCOMPARE(model.lastReadings(), QVector<float>(3, 13.0f));
    }

    void thePeriodGrowsWhenItsEndIsReached()
    {
        Vtl15CplMeasurementsData measurements;
        measurements.setValue(11, 7, 1.0f);
        Vtl15CmtDateTime now = kStart;
        Vtl15CmstLiveCalculatorModel model(&measurements, [&now] { return now; });
        RecordingRate rate;
        model.setRateModels({&rate});
        now = Vtl15CmtDateTime(kStart.nanoseconds() + kDay - 1);
        model.update();
        QCOMPARE(rate.ranges.size(), 1);
        now = Vtl15CmtDateTime(kStart.nanoseconds() + kDay);
        model.update();
        const Vtl15CmtDateTimeRange grown(Vtl15CmtDateTime(kStart.nanoseconds() - kDay),
                                          Vtl15CmtDateTime(kStart.nanoseconds() + 2 * kDay));
        QCOMPARE(model.period(), grown);
        QCOMPARE(rate.ranges.size(), 2);
        QCOMPARE(rate.ranges.last(), grown);
        QCOMPARE(rate.increments, (QVector<double>{1.0, 0.0}));
    }

    void feedsTheTariffRateModels()
    {
        // 2026-01-01 is a Thursday; the zone's morning peak runs from 06:00 to 13:00 every day.
        using Settings = Vtl15CetfTariffsSettings;
        Vtl15CpcBillingZone zone;
        zone.setDates(QDate(2026, 1, 1), QDate(2026, 12, 31));
        zone.setDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                      Qt::Saturday, Qt::Sunday});
        zone.setTime(Settings::TimeType_FromMorning, QTime(6, 0));
        zone.setTime(Settings::TimeType_ToMorning, QTime(13, 0));
        Vtl15CmtfTariffRateModel::Zones zones;
        zones.insert(Settings::ZoneType_Multi1, Vtl15CmtfTariffZoneData(zone));
        Vtl15CmtfTariffRateModel zoned;
        zoned.setRate(Settings::TariffRateType_Morning, 0.8);
        zoned.setRate(Settings::TariffRateType_Evening, 1.2);
        zoned.setRate(Settings::TariffRateType_OffPeak, 0.4);
        zoned.setZones(zones);
        Vtl15CmtfTariffC11RateModel single;
        single.setRate(0.5);

        Vtl15CplMeasurementsData measurements;
        Vtl15CmtDateTime now(kStart.nanoseconds() + 12 * 3600 * kSecond);
        Vtl15CmstLiveCalculatorModel model(&measurements, [&now] { return now; });
        model.setRateModels({&single, &zoned});
        // 2,000 Wh by noon, 1,000 Wh more by 1:00 two days later (past the first period's end).
        measurements.setValue(11, 7, 2000.0f);
        model.update();
        now = Vtl15CmtDateTime(kStart.nanoseconds() + 2 * kDay + 3600 * kSecond);
        measurements.setValue(11, 7, 3000.0f);
        model.update();
        QCOMPARE(single.energy(), 3000.0);
        QCOMPARE(single.cost(), 1.5);
        QCOMPARE(zoned.energy(Settings::TariffRateType_Morning), 2000.0);
        QCOMPARE(zoned.energy(Settings::TariffRateType_OffPeak), 1000.0);
        QCOMPARE(zoned.cost(), 2 * 0.8 + 0.4);

        // No counter: the session starts again.
        measurements.setValue(11, 7, float(qQNaN()));
        model.update();
        QVERIFY(std::isnan(single.energy()));
        QVERIFY(std::isnan(zoned.cost()));
    }
};

VTL_TEST_MAIN(TstVtl15CmstLiveCalculatorModel)
#include "tst_vtl15cmstlivecalculatormodel.moc"
