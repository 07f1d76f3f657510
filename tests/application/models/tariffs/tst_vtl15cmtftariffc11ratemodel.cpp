// The single-zone rate model: an increment costs the increment in kWh times the price at any
// moment, the period is ignored, a missing increment books nothing, the tariff's all-day price is
// taken from the program configuration, and a year of 10-minute increments (52,560 of them, none
// exact in binary) adds up to the cent of the exact decimal sum.

#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CpcTariffSingleZone.h"

#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;

namespace {

Vtl15CmtDateTime at(int month, int day, int hour)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, quint8(month), quint8(day), quint8(hour), 0, 0);
    return t;
}

} // namespace

class TstVtl15CmtfTariffC11RateModel : public QObject
{
    Q_OBJECT

private slots:
    void priceAtEveryMoment()
    {
        Vtl15CpcTariffSingleZone tariff;
        tariff.setRate(Vtl15CetfTariffsSettings::TariffRateType_AllDay, 0.65);
        Vtl15CmtfTariffC11RateModel model;
        model.load(tariff);
        QCOMPARE(model.rate(), 0.65);
        model.setDateTimeRange(Vtl15CmtDateTimeRange(at(1, 1, 0), at(1, 2, 0)));

        QVERIFY(std::isnan(model.energy()));
        QVERIFY(std::isnan(model.cost()));
        // Inside and outside the period, day and night alike.
        QCOMPARE(model.cost(at(1, 1, 3), 2000.0), 1.3);
        QCOMPARE(model.cost(at(6, 1, 12), 1000.0), 0.65);
        QVERIFY(std::isnan(model.cost(at(6, 1, 13), std::nan(""))));
        model.addEnergy(QDateTime(QDate(2026, 6, 2), QTime(1, 0)), 500.0f);
        QCOMPARE(model.energy(), 3500.0);
        QCOMPARE(model.cost(), 3.5 * 0.65);

        model.reset();
        QVERIFY(std::isnan(model.energy()));
        QCOMPARE(model.cost(at(6, 1, 12), 0.0), 0.0);
        QCOMPARE(model.energy(), 0.0);
    }

    void aYearOfTenMinuteRowsKeepsItsCent()
    {
        // A 50 kW load: 8,333.3 Wh every 10 minutes at 0.6543 a kWh. Exactly, in tenths of a Wh
        // times ten-thousandths of the price: 52,560 x 83,333 x 6,543 / 10^8.
        constexpr qint64 kRows = 52560;
        const double exact = double(kRows * 83333 * 6543) / 1e8;
        Vtl15CmtfTariffC11RateModel model;
        model.setRate(0.6543);
        double perRowTotal = 0.0;
        const Vtl15CmtDateTime begin = at(1, 1, 0);
        for (qint64 row = 1; row <= kRows; ++row) {
            perRowTotal +=
                model.cost(begin + Vtl15CmtDateTimeSpan::fromMinutes(quint64(row) * 10), 8333.3);
        }
        QCOMPARE(std::round(model.cost() * 100.0), std::round(exact * 100.0));
        QVERIFY2(std::fabs(model.cost() - exact) < 1e-6,
                 qPrintable(QString::number(model.cost(), 'f', 9)));
        QVERIFY(std::fabs(model.energy() - kRows * 8333.3) < 1e-6);
        // The increments' own costs sum to the same cent.
        QCOMPARE(std::round(perRowTotal * 100.0), std::round(exact * 100.0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtfTariffC11RateModel)
#include "tst_vtl15cmtftariffc11ratemodel.moc"
