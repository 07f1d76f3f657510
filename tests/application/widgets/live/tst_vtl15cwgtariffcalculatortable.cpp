// ctest-labels: gui
// The tariff calculator of the live measurements view: the energy booked from the live counter
// and its cost under each tariff, the colours of the most expensive and the cheapest tariff, the
// requests for fresh data around the tariff zone boundaries (across midnight too), the reset
// when the analyzer goes, the currency that follows the settings and the precision mode.
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmstLiveCalculatorModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgTariffCalculatorTable.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15IwvLiveScreens.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

// What the tariff calculator knows of the live-mode screen: a slot that collects the tariff data
// and a signal that tells they came.
class FakeLiveScreen : public QObject
{
    Q_OBJECT

public:
    int collections = 0;

signals:
    void signalTariffDataCollected();

public slots:
    void slotCollectTariffData() { ++collections; }
};

namespace {

constexpr int kCounterRow = Vtl15CmstLiveCalculatorModel::kCounterRow;
constexpr int kCounterColumn = Vtl15CmstLiveCalculatorModel::kCounterColumn;
const QString kHighest = QStringLiteral("#e8d1d1");
const QString kLowest = QStringLiteral("#d1e8d1");

class Screens final : public Vtl15IwvLiveScreens
{
public:
    void showProbesSetup() override { }
    QObject* openLiveModeScreen() override { return screen; }
    QObject* screen = nullptr;
};

Vtl15CpcTariffs& tariffs()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
}

Vtl15CplMeasurementsData& measurements()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
}

void setCounter(float wattHours)
{
    measurements().setValue(kCounterRow, kCounterColumn, wattHours);
}

void setPresent(bool present)
{
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(
        present ? Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("OQT-R69"), QStringLiteral("WA0000"),
                                                QStringLiteral("1"), QStringLiteral("1.40"),
                                                QStringLiteral("OQT-R69"), QString(),
                                                Vtl15Imd::Medium_Usb),
                                       QVariant(QStringLiteral("472")))
                : Vtl15CmgAnalyzerUnit());
}

// Every rate of the tariff at one price, so its cost does not depend on the time of day.
void setFlatPrice(Vtl15IpcTariff& tariff, double price)
{
    for (const Settings::TariffRateType type : tariff.rateTypes())
        tariff.setRate(type, price);
}

// Every zone of the multi-zone and the annual tariff with the morning peak from..to and no
// evening peak: the only boundaries are from and to.
void setPeaks(const QTime& from, const QTime& to)
{
    for (Vtl15IpcTariff* tariff : {static_cast<Vtl15IpcTariff*>(&tariffs().multiZone()),
                                   static_cast<Vtl15IpcTariff*>(&tariffs().annual())}) {
        for (const Settings::ZoneType type : tariff->zoneTypes()) {
            Vtl15CpcBillingZone& zone = tariff->billingZone(type);
            zone.setEnabled(false);
            zone.setTime(Settings::TimeType_FromMorning, from);
            zone.setTime(Settings::TimeType_ToMorning, to);
        }
    }
}

QString background(const QTableWidget* table, int row, int column)
{
    const QBrush brush = table->item(row, column)->background();
    return brush.style() == Qt::NoBrush ? QString() : brush.color().name();
}

QString text(const QTableWidget* table, int row, int column)
{
    return table->item(row, column)->text();
}

// The digits of a number text: the formatter's precision counts significant digits.
int digitsOf(const QString& number)
{
    return int(std::count_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }));
}

} // namespace

class TstVtl15CwgTariffCalculatorTable : public QObject
{
    Q_OBJECT

private:
    QDateTime m_now = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
    Screens m_screens;
    FakeLiveScreen m_screen;

    Vtl15CwgTariffCalculatorTable::Clock clock()
    {
        return [this] { return Vtl15CmtDateTime::fromQDateTime(m_now); };
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_screens.screen = &m_screen;
        Vtl15IwvLiveScreens::setInstalled(&m_screens);
    }

    void cleanupTestCase() { Vtl15IwvLiveScreens::setInstalled(nullptr); }

    void init()
    {
        tariffs().setCurrency(QStringLiteral("EUR"));
        setFlatPrice(tariffs().singleZone(), 1.0);
        setFlatPrice(tariffs().multiZone(), 1.0);
        setFlatPrice(tariffs().annual(), 1.0);
        setPeaks(QTime(6, 0), QTime(13, 0));
        measurements().clear();
        setPresent(false);
        m_screen.collections = 0;
        *Vtl15CagPresenterAppState::instance()->applicationState() =
            Vtl15CpgApplicationState(QStringList{QStringLiteral("vantrel")});
    }

    // The form: the three tariffs' names head their columns, the table is read-only, and before
    // any energy every figure reads as none.
    void showsTheTariffsByName()
    {
        tariffs().singleZone().setName(QStringLiteral("Flat"));
        tariffs().multiZone().setName(QStringLiteral("Day and night"));
        tariffs().annual().setName(QStringLiteral("Seasons"));
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        QTableWidget* table = calculator.table();
        QCOMPARE(table->objectName(), QStringLiteral("tableWidget_1"));
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Unit"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Flat"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Day and night"));
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Seasons"));
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Consumption in session"));
        QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("Cost in session"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        calculator.updateTable();
        for (int column = 1; column < 4; ++column)
            QCOMPARE(text(table, 1, column), QStringLiteral("---"));
    }

    void coloursTheMostExpensiveAndTheCheapest_data()
    {
        QTest::addColumn<float>("counter");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QStringList>("costs");
        QTest::newRow("one most expensive, two cheapest")
            << 1000.0f << QList<double>{3.0, 1.0, 1.0} << QStringList{kHighest, kLowest, kLowest}
            << QStringList{QStringLiteral("3.00"), QStringLiteral("1.00"), QStringLiteral("1.00")};
        QTest::newRow("cheapest in the middle")
            << 1000.0f << QList<double>{2.0, 0.5, 4.0} << QStringList{QString(), kLowest, kHighest}
            << QStringList{QStringLiteral("2.00"), QStringLiteral("0.50"), QStringLiteral("4.00")};
        QTest::newRow("the most expensive shared")
            << 1000.0f << QList<double>{2.0, 2.0, 1.0}
            << QStringList{QString(), QString(), QString()}
            << QStringList{QStringLiteral("2.00"), QStringLiteral("2.00"), QStringLiteral("1.00")};
        QTest::newRow("all equal")
            << 1000.0f << QList<double>{1.5, 1.5, 1.5}
            << QStringList{QString(), QString(), QString()}
            << QStringList{QStringLiteral("1.50"), QStringLiteral("1.50"), QStringLiteral("1.50")};
        const QString none = QStringLiteral("---");
        QTest::newRow("no counter: all undefined")
            << float(qQNaN()) << QList<double>{3.0, 1.0, 1.0}
            << QStringList{QString(), QString(), QString()} << QStringList{none, none, none};
    }

    void coloursTheMostExpensiveAndTheCheapest()
    {
        QFETCH(float, counter);
        QFETCH(QList<double>, prices);
        QFETCH(QStringList, colours);
        QFETCH(QStringList, costs);
        setFlatPrice(tariffs().singleZone(), prices.at(0));
        setFlatPrice(tariffs().multiZone(), prices.at(1));
        setFlatPrice(tariffs().annual(), prices.at(2));
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        setCounter(counter);
        calculator.updateTable();
        QTableWidget* table = calculator.table();
        QCOMPARE(text(table, 1, 0), QStringLiteral("[EUR]"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(text(table, 1, i + 1), costs.at(i));
            QCOMPARE(background(table, 0, i + 1), colours.at(i));
            QCOMPARE(background(table, 1, i + 1), colours.at(i));
        }
        // A later update without costs takes the colours back.
        setCounter(float(qQNaN()));
        calculator.updateTable();
        for (int column = 1; column < 4; ++column) {
            QCOMPARE(background(table, 0, column), QString());
            QCOMPARE(background(table, 1, column), QString());
        }
    }

    // The energy of the session in one unit for all tariffs; the counter's increase since the
    // last reading is booked once, however often the view refreshes.
    void booksEachIncreaseOnce()
    {
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        setCounter(1500.0f);
        calculator.updateTable();
        calculator.updateTable();
        setCounter(2500.0f);
        calculator.updateTable();
        QTableWidget* table = calculator.table();
        // The kilo prefix is the catalogue's ("short_kiloWh" without one).
        QVERIFY2(text(table, 0, 0).endsWith(QStringLiteral("kiloWh]")),
                 qPrintable(text(table, 0, 0)));
        for (int column = 1; column < 4; ++column) {
            QCOMPARE(text(table, 0, column), QStringLiteral("2.500"));
            QCOMPARE(text(table, 1, column), QStringLiteral("2.50"));
        }
    }

    void precisionModeShowsEightDigits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("digits");
        QTest::newRow("normal") << QStringList{QStringLiteral("vantrel")} << 4;
        QTest::newRow("-m") << QStringList{QStringLiteral("vantrel"), QStringLiteral("-m")} << 8;
    }

    void precisionModeShowsEightDigits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, digits);
        *Vtl15CagPresenterAppState::instance()->applicationState() =
            Vtl15CpgApplicationState(arguments);
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        setCounter(1234.5f);
        calculator.updateTable();
        for (int column = 1; column < 4; ++column)
            QCOMPARE(digitsOf(text(calculator.table(), 0, column)), digits);
    }

    // A currency edited in the settings shows from the next update on, not at once.
    void currencyChangeShowsAtTheNextUpdate()
    {
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        setCounter(1000.0f);
        calculator.updateTable();
        QTableWidget* table = calculator.table();
        QCOMPARE(text(table, 1, 0), QStringLiteral("[EUR]"));
        emit tariffs().signalCurrencyChanged(QStringLiteral("PLN"));
        QCOMPARE(text(table, 1, 0), QStringLiteral("[EUR]"));
        calculator.updateTable();
        QCOMPARE(text(table, 1, 0), QStringLiteral("[PLN]"));
        QCOMPARE(text(table, 1, 1), QStringLiteral("1.00"));
        // A language change takes the configured currency again.
        calculator.retranslateUi();
        calculator.updateTable();
        QCOMPARE(text(table, 1, 0), QStringLiteral("[EUR]"));
    }

    void collectsTheZoneBoundaries()
    {
        setPeaks(QTime(7, 0), QTime(13, 0));
        Vtl15CpcBillingZone& second = tariffs().multiZone().billingZone(Settings::ZoneType_Multi2);
        second.setTime(Settings::TimeType_FromMorning, QTime(6, 0));
        second.setTime(Settings::TimeType_FromEvening, QTime(18, 0));
        second.setTime(Settings::TimeType_ToEvening, QTime(21, 0));
        // An evening peak counts only when switched on.
        QCOMPARE(Vtl15CwgTariffCalculatorTable::zoneBoundaries(tariffs()),
                 (QList<QTime>{QTime(6, 0), QTime(7, 0), QTime(13, 0)}));
        second.setEnabled(true);
        tariffs()
            .annual()
            .billingZone(Settings::ZoneType_Month5)
            .setTime(Settings::TimeType_ToMorning, QTime(0, 0, 5));
        QCOMPARE(Vtl15CwgTariffCalculatorTable::zoneBoundaries(tariffs()),
                 (QList<QTime>{QTime(0, 0, 5), QTime(6, 0), QTime(7, 0), QTime(13, 0), QTime(18, 0),
                               QTime(21, 0)}));
    }

    // After the first tick with the analyzer (which asks at once), data are asked for on every
    // tick within 10 s of a boundary, also where that window crosses midnight.
    void requestsDataAroundTheBoundaries_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("requested");
        QTest::newRow("11 s before") << QTime(23, 59, 54) << false;
        QTest::newRow("10 s before, the day before") << QTime(23, 59, 55) << true;
        QTest::newRow("7 s before, the day before") << QTime(23, 59, 58) << true;
        QTest::newRow("5 s after") << QTime(0, 0, 10) << true;
        QTest::newRow("10 s after") << QTime(0, 0, 15) << true;
        QTest::newRow("11 s after") << QTime(0, 0, 16) << false;
        QTest::newRow("midday") << QTime(12, 0) << false;
        // Around the second boundary, 06:00, whose window stays within the day.
        QTest::newRow("second boundary, 11 s before") << QTime(5, 59, 49) << false;
        QTest::newRow("second boundary, 10 s before") << QTime(5, 59, 50) << true;
        QTest::newRow("second boundary, 10 s after") << QTime(6, 0, 10) << true;
        QTest::newRow("second boundary, 11 s after") << QTime(6, 0, 11) << false;
    }

    void requestsDataAroundTheBoundaries()
    {
        QFETCH(QTime, now);
        QFETCH(bool, requested);
        setPeaks(QTime(0, 0, 5), QTime(6, 0));
        m_now.setTime(QTime(12, 0));
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        QCOMPARE(calculator.boundaryTimes(), (QList<QTime>{QTime(0, 0, 5), QTime(6, 0)}));
        calculator.poll();
        QCoreApplication::processEvents();
        QCOMPARE(m_screen.collections, 0);
        setPresent(true);
        calculator.poll();
        QTRY_COMPARE(m_screen.collections, 1);
        calculator.poll();
        QCoreApplication::processEvents();
        QCOMPARE(m_screen.collections, 1);

        m_now.setTime(now);
        calculator.poll();
        calculator.poll();
        QCoreApplication::processEvents();
        QCOMPARE(m_screen.collections, requested ? 3 : 1);
    }

    // The analyzer goes: what was booked is gone; it comes back: data are asked for at once and a
    // new session is booked from nothing.
    void disconnectingResetsTheSession()
    {
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        setPresent(true);
        calculator.poll();
        setCounter(2000.0f);
        calculator.updateTable();
        QTableWidget* table = calculator.table();
        QCOMPARE(text(table, 1, 1), QStringLiteral("2.00"));

        setPresent(false);
        calculator.poll();
        QVERIFY(!calculator.isAnalyzerPresent());
        measurements().clear();
        setCounter(500.0f);
        calculator.updateTable();
        QCOMPARE(text(table, 0, 1), QStringLiteral("500.0"));
        QCOMPARE(text(table, 1, 1), QStringLiteral("0.50"));

        QTRY_COMPARE(m_screen.collections, 1);
        setPresent(true);
        calculator.poll();
        QVERIFY(calculator.isAnalyzerPresent());
        QTRY_COMPARE(m_screen.collections, 2);
    }

    // Once the event loop runs, the open live-mode screen's data feed the calculator; without an
    // open screen nothing is asked or connected.
    void theScreensDataFeedTheCalculator()
    {
        Vtl15CwgTariffCalculatorTable calculator(nullptr, clock());
        QCoreApplication::processEvents();
        setCounter(3000.0f);
        emit m_screen.signalTariffDataCollected();
        QCOMPARE(calculator.calculatorModel().rateModels().first()->energy(), 3000.0);

        m_screens.screen = nullptr;
        Vtl15CwgTariffCalculatorTable closed(nullptr, clock());
        QCoreApplication::processEvents();
        setPresent(true);
        closed.poll();
        QCoreApplication::processEvents();
        m_screens.screen = &m_screen;
        QCOMPARE(m_screen.collections, 0);
        QVERIFY(closed.isAnalyzerPresent());
        emit m_screen.signalTariffDataCollected();
        // Nothing booked: the closed screen's table never heard the signal.
        QVERIFY(std::isnan(closed.calculatorModel().rateModels().first()->energy()));
    }

    // The live measurements view holds the calculator under the table as
    // "frame_tariffCalculator", shown until the user switches it off with "Energy cost
    // calculator".
    void theMeasurementsViewHoldsTheCalculator()
    {
        Vtl15CwvMeasurements view;
        auto* calculator = view.findChild<Vtl15CwgTariffCalculatorTable*>(
            QStringLiteral("frame_tariffCalculator"));
        QVERIFY(calculator);
        QCOMPARE(view.tariffCalculator(), calculator);
        auto* button = view.findChild<QToolButton*>(QStringLiteral("toolButton"));
        QVERIFY(button && button->isChecked());
        QCOMPARE(button->text(), QStringLiteral("Energy cost calculator"));
        view.show();
        QVERIFY(calculator->isVisible());
        button->click();
        QVERIFY(!calculator->isVisible());
        button->click();
        QVERIFY(calculator->isVisible());
    }
};

QTEST_MAIN(TstVtl15CwgTariffCalculatorTable)
#include "tst_vtl15cwgtariffcalculatortable.moc"
