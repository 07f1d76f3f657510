// The zone tariff rate model over billing zones of the program configuration: each increment is
// priced by the rate of its time stamp (peaks (from, to], week days, the part of the year, a peak
// wrapping past midnight, a zone period wrapping past New Year), only zones in use count for the
// multi-zone tariff while the annual tariff uses every month, the totals are the per-rate energy
// priced once, a missing increment books nothing, and a longer period keeps what was booked.

#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcTariffAnnual.h"
#include "Vtl15CpcTariffMultiZone.h"

#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;
using RateType = Settings::TariffRateType;

const RateType kMorning = Settings::TariffRateType_Morning;
const RateType kEvening = Settings::TariffRateType_Evening;
const RateType kOffPeak = Settings::TariffRateType_OffPeak;

constexpr double kMorningPrice = 0.8;
constexpr double kEveningPrice = 1.2;
constexpr double kOffPeakPrice = 0.4;

Vtl15CmtDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(quint16(year), quint8(month), quint8(day), quint8(hour), quint8(minute), 0);
    return t;
}

Vtl15CmtDateTimeRange days(int year, int month, int day, int count)
{
    const Vtl15CmtDateTime begin = at(year, month, day, 0);
    return Vtl15CmtDateTimeRange(begin, begin + Vtl15CmtDateTimeSpan::fromDays(quint64(count)));
}

void setZone(Vtl15CpcBillingZone& zone, const QDate& from, const QDate& to,
             const QSet<Qt::DayOfWeek>& weekDays, const QTime& morningFrom, const QTime& morningTo,
             const QTime& eveningFrom = QTime(), const QTime& eveningTo = QTime())
{
    zone.setDates(from, to);
    zone.setDays(weekDays);
    zone.setTime(Settings::TimeType_FromMorning, morningFrom);
    zone.setTime(Settings::TimeType_ToMorning, morningTo);
    if (eveningFrom.isValid()) {
        zone.setEnabled(true);
        zone.setTime(Settings::TimeType_FromEvening, eveningFrom);
        zone.setTime(Settings::TimeType_ToEvening, eveningTo);
    }
}

const QSet<Qt::DayOfWeek> kWorkDays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                    Qt::Friday};
const QSet<Qt::DayOfWeek> kWeekend{Qt::Saturday, Qt::Sunday};

// Zone I: the whole year, working days, morning 06:00 to 13:00, evening 17:00 to 21:00.
// Zone II: the whole year, weekends, morning 08:00 to 12:00. Zone III: unused, every day.
void setUpMultiZone(Vtl15CpcTariffMultiZone& tariff, int visibleZones)
{
    tariff.setRate(kMorning, kMorningPrice);
    tariff.setRate(kEvening, kEveningPrice);
    tariff.setRate(kOffPeak, kOffPeakPrice);
    setZone(tariff.billingZone(Settings::ZoneType_Multi1), QDate(2026, 1, 1), QDate(2026, 12, 31),
            kWorkDays, QTime(6, 0), QTime(13, 0), QTime(17, 0), QTime(21, 0));
    setZone(tariff.billingZone(Settings::ZoneType_Multi2), QDate(2026, 1, 1), QDate(2026, 12, 31),
            kWeekend, QTime(8, 0), QTime(12, 0));
    setZone(tariff.billingZone(Settings::ZoneType_Multi3), QDate(2026, 1, 1), QDate(2026, 12, 31),
            kWorkDays + kWeekend, QTime(0, 0), QTime(23, 0));
    tariff.setVisibleBillingZoneCount(visibleZones);
}

} // namespace

Q_DECLARE_METATYPE(Vtl15CetfTariffsSettings::TariffRateType)

class TstVtl15CmtfTariffRateModel : public QObject
{
    Q_OBJECT

private slots:
    void pricesByTheTimeStamp_data()
    {
        QTest::addColumn<Vtl15CmtDateTime>("stamp");
        QTest::addColumn<RateType>("rate");

        // 2026-01-05 is a Monday; 2026-01-10 a Saturday.
        QTest::newRow("end of the interval before the morning peak")
            << at(2026, 1, 5, 6, 0) << kOffPeak;
        QTest::newRow("first interval of the morning peak") << at(2026, 1, 5, 6, 10) << kMorning;
        QTest::newRow("end of the morning peak") << at(2026, 1, 5, 13, 0) << kMorning;
        QTest::newRow("just after the morning peak") << at(2026, 1, 5, 13, 10) << kOffPeak;
        QTest::newRow("evening peak") << at(2026, 1, 5, 20, 0) << kEvening;
        QTest::newRow("Friday evening") << at(2026, 1, 9, 21, 0) << kEvening;
        QTest::newRow("Saturday at the working days' morning hour")
            << at(2026, 1, 10, 7, 0) << kOffPeak;
        QTest::newRow("Saturday morning of the weekend zone") << at(2026, 1, 10, 9, 0) << kMorning;
        QTest::newRow("Saturday at the working days' evening hour")
            << at(2026, 1, 10, 18, 0) << kOffPeak;
        QTest::newRow("Monday after the weekend") << at(2026, 1, 12, 6, 10) << kMorning;
        QTest::newRow("night") << at(2026, 1, 12, 23, 50) << kOffPeak;
        QTest::newRow("after the period") << at(2026, 1, 20, 9, 0) << kOffPeak;
    }

    void pricesByTheTimeStamp()
    {
        QFETCH(Vtl15CmtDateTime, stamp);
        QFETCH(RateType, rate);

        Vtl15CpcTariffMultiZone tariff;
        setUpMultiZone(tariff, 2);
        Vtl15CmtfTariffRateModel model;
        model.load(tariff, true);
        model.setDateTimeRange(days(2026, 1, 5, 14));

        const double prices[] = {kMorningPrice, kEveningPrice, kOffPeakPrice};
        QCOMPARE(model.cost(stamp, 2500.0), 2.5 * prices[rate]);
        QCOMPARE(model.energy(rate), 2500.0);
        QCOMPARE(model.energy(), 2500.0);
        QCOMPARE(model.cost(), 2.5 * prices[rate]);
    }

    void onlyZonesInUseCount()
    {
        Vtl15CpcTariffMultiZone tariff;
        setUpMultiZone(tariff, 1);
        Vtl15CmtfTariffRateModel model;
        model.load(tariff, true);
        model.setDateTimeRange(days(2026, 1, 5, 7));
        // The weekend zone is hidden, so is the every-day zone III.
        QCOMPARE(model.cost(at(2026, 1, 10, 9, 0), 1000.0), kOffPeakPrice);
        QCOMPARE(model.cost(at(2026, 1, 5, 9, 0), 1000.0), kMorningPrice);

        // All three in use: zone III's all-day peak on Saturday night.
        Vtl15CmtfTariffRateModel everyZone;
        everyZone.load(tariff, false);
        everyZone.setDateTimeRange(days(2026, 1, 5, 7));
        QCOMPARE(everyZone.cost(at(2026, 1, 10, 22, 0), 1000.0), kMorningPrice);
    }

    // A tariff changed while values arrive (the live calculator follows the configuration):
    // the next value is priced by the new peaks, not by the peak the model found last.
    void reloadedZonesPriceByTheNewPeaks()
    {
        Vtl15CpcTariffMultiZone tariff;
        setUpMultiZone(tariff, 1);
        Vtl15CmtfTariffRateModel model;
        model.load(tariff, true);
        model.setDateTimeRange(days(2026, 1, 5, 7));
        QCOMPARE(model.cost(at(2026, 1, 5, 7, 0), 1000.0), kMorningPrice);

        tariff.billingZone(Settings::ZoneType_Multi1)
            .setTime(Settings::TimeType_FromMorning, QTime(8, 0));
        model.load(tariff, true);
        QCOMPARE(model.cost(at(2026, 1, 5, 7, 10), 1000.0), kOffPeakPrice);
        QCOMPARE(model.cost(at(2026, 1, 5, 8, 10), 1000.0), kMorningPrice);
    }

    void yearBoundaryAndWrappingZones()
    {
        // The annual tariff: December's evening peak runs 22:00 to 02:00 every day, January has
        // a morning peak 07:00 to 09:00 on working days; the other months are empty.
        Vtl15CpcTariffAnnual tariff;
        tariff.setRate(kMorning, kMorningPrice);
        tariff.setRate(kEvening, kEveningPrice);
        tariff.setRate(kOffPeak, kOffPeakPrice);
        Vtl15CpcBillingZone& december = tariff.billingZone(Settings::ZoneType_Month12);
        setZone(december, QDate(2025, 12, 1), QDate(2025, 12, 31), kWorkDays + kWeekend, QTime(),
                QTime(), QTime(22, 0), QTime(2, 0));
        setZone(tariff.billingZone(Settings::ZoneType_Month1), QDate(2026, 1, 1),
                QDate(2026, 1, 31), kWorkDays, QTime(7, 0), QTime(9, 0));
        december.setVisible(false);

        Vtl15CmtfTariffRateModel model;
        model.load(tariff, false);
        model.setDateTimeRange(days(2025, 12, 31, 3));
        // New Year's Eve (a Wednesday) 23:00: December's evening peak, also hidden.
        QCOMPARE(model.cost(at(2025, 12, 31, 23, 0), 1000.0), kEveningPrice);
        // After midnight the peak that started on the 31st goes on into the new year.
        QCOMPARE(model.cost(at(2026, 1, 1, 1, 30), 1000.0), kEveningPrice);
        QCOMPARE(model.cost(at(2026, 1, 1, 2, 10), 1000.0), kOffPeakPrice);
        // January 1st is a Thursday: the morning peak of January.
        QCOMPARE(model.cost(at(2026, 1, 1, 8, 0), 1000.0), kMorningPrice);
        // January 1st 22:00 belongs to no December evening.
        QCOMPARE(model.cost(at(2026, 1, 1, 23, 0), 1000.0), kOffPeakPrice);
        QCOMPARE(model.energy(), 5000.0);
        QCOMPARE(model.cost(), 2 * kEveningPrice + 2 * kOffPeakPrice + kMorningPrice);

        // A zone from November to February wraps past New Year.
        Vtl15CpcBillingZone winter;
        setZone(winter, QDate(2025, 11, 1), QDate(2026, 2, 28), kWorkDays + kWeekend, QTime(6, 0),
                QTime(8, 0));
        const Vtl15CmtfTariffZoneData data(winter);
        for (const QDate& day : {QDate(2025, 11, 1), QDate(2025, 12, 31), QDate(2026, 2, 28)})
            QVERIFY2(data.appliesOn(day), qPrintable(day.toString()));
        for (const QDate& day : {QDate(2025, 10, 31), QDate(2026, 3, 1), QDate(2026, 7, 1)})
            QVERIFY2(!data.appliesOn(day), qPrintable(day.toString()));
    }

    void missingIncrementsAndResets()
    {
        Vtl15CpcTariffMultiZone tariff;
        setUpMultiZone(tariff, 2);
        Vtl15CmtfTariffRateModel model;
        model.load(tariff, true);
        model.setDateTimeRange(days(2026, 1, 5, 1));
        QVERIFY(std::isnan(model.energy()));
        QVERIFY(std::isnan(model.cost()));

        QVERIFY(std::isnan(model.cost(at(2026, 1, 5, 9, 0), std::nan(""))));
        QVERIFY(std::isnan(model.energy()));
        QCOMPARE(model.cost(at(2026, 1, 5, 9, 0), 500.0), 0.5 * kMorningPrice);

        // The live calculator lengthens the period as time goes on: the booked energy stays and
        // the new day is priced by its zones.
        model.setDateTimeRange(days(2026, 1, 5, 2));
        QCOMPARE(model.cost(at(2026, 1, 6, 18, 0), 500.0), 0.5 * kEveningPrice);
        QCOMPARE(model.energy(), 1000.0);
        QCOMPARE(model.cost(), 0.5 * kMorningPrice + 0.5 * kEveningPrice);

        // A new price applies to the total at once.
        model.setRate(kEvening, 2.0);
        QCOMPARE(model.cost(), 0.5 * kMorningPrice + 0.5 * 2.0);

        model.reset();
        QVERIFY(std::isnan(model.energy()));
        QVERIFY(std::isnan(model.energy(kMorning)));
        QVERIFY(std::isnan(model.cost()));
        model.addEnergy(QDateTime(QDate(2026, 1, 5), QTime(23, 0)), 250.0f);
        QCOMPARE(model.cost(), 0.25 * kOffPeakPrice);

        // Energy under a rate without a price gives no total rather than a total too low.
        Vtl15CmtfTariffRateModel unpriced;
        unpriced.setRate(kMorning, kMorningPrice);
        QVERIFY(std::isnan(unpriced.cost(at(2026, 1, 5, 23, 0), 100.0)));
        QVERIFY(std::isnan(unpriced.cost()));
        QCOMPARE(unpriced.energy(), 100.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtfTariffRateModel)
#include "tst_vtl15cmtftariffratemodel.moc"
