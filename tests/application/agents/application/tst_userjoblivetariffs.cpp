// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The tariff calculator of live mode, from the main window against the registered simulated
// OQT-R69P: with the user's three tariffs saved in the options, the measurements tab shows below
// its table the energy the analyzer has counted since live mode started and what it costs under
// each tariff, the most expensive tariff in red and the cheapest in green; the figures grow with
// the analyzer's counter, and the "Energy cost calculator" button hides and shows the box.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmstLiveCalculatorModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgTariffCalculatorTable.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwMeasurements.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <memory>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
// Long enough for a few 400 ms polls over a slow link.
constexpr int kPollsMs = 8000;
const QString kCurrency = QStringLiteral("EUR");
// Prices of a kWh: the single-zone tariff the dearest, the multi-zone the cheapest.
constexpr double kSingleZonePrice = 3.0;
constexpr double kMultiZonePrice = 1.0;
constexpr double kAnnualPrice = 2.0;

Vtl15CpcTariffs& tariffs()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
}

void setFlatPrice(Vtl15IpcTariff& tariff, const QString& name, double price)
{
    tariff.setName(name);
    for (const Settings::TariffRateType type : tariff.rateTypes())
        tariff.setRate(type, price);
}

// The number a cell shows; NaN for "---" or an empty cell.
double numberOf(const QTableWidget* table, int row, int column)
{
    bool ok = false;
    const double value = table->item(row, column)->text().toDouble(&ok);
    return ok ? value : qQNaN();
}

QString backgroundOf(const QTableWidget* table, int column)
{
    const QBrush brush = table->item(Vtl15CwgTariffCalculatorTable::kCostRow, column)->background();
    return brush.style() == Qt::NoBrush ? QString() : brush.color().name();
}

} // namespace

class TstUserJobLiveTariffs : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobLiveTariffs(VtlTest::JourneyProgram&) { }

private:
    std::unique_ptr<Vtl::SimThread> m_simulator;

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRegisteredSimulator(kModule, kSerial, kCode);
        QVERIFY(m_simulator);
        // The tariffs as the user saved them in the options (their pages have their own journey).
        for (const QLocale::Country country : tariffs().currencies().keys())
            tariffs().setCurrencyFor(country, kCurrency);
        QCOMPARE(tariffs().currency(), kCurrency);
        setFlatPrice(tariffs().singleZone(), QStringLiteral("Flat rate"), kSingleZonePrice);
        setFlatPrice(tariffs().multiZone(), QStringLiteral("Day and night"), kMultiZonePrice);
        setFlatPrice(tariffs().annual(), QStringLiteral("Seasons"), kAnnualPrice);
    }

    void cleanupTestCase()
    {
        Vtl15CagUserInterface::instance()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void measurementsTabShowsTheCostOfTheSession()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionLiveMode"))
            ->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        Vtl15CwvMeasurements* view = screen->measurementsTab()->view();
        QVERIFY(view);
        auto* calculator = view->findChild<Vtl15CwgTariffCalculatorTable*>(
            QStringLiteral("frame_tariffCalculator"));
        QVERIFY(calculator);
        QTRY_VERIFY_WITH_TIMEOUT(calculator->isVisible(), VtlTest::kWaitTimeoutMs);
        // The screen's collected data reach the calculator through its connection by name.
        QSignalSpy collected(&calculator->calculatorModel(),
                             &Vtl15CmstLiveCalculatorModel::signalDataModelChanged);
        const QTableWidget* table = calculator->table();
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Flat rate"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Day and night"));
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Seasons"));

        // The analyzer's counter runs at about 3 kW; once it has counted, every tariff shows the
        // same energy and a cost.
        constexpr int kEnergyRow = Vtl15CwgTariffCalculatorTable::kEnergyRow;
        constexpr int kCostRow = Vtl15CwgTariffCalculatorTable::kCostRow;
        QTRY_VERIFY_WITH_TIMEOUT(numberOf(table, kEnergyRow, 1) > 0.0, kPollsMs);
        QVERIFY2(table->item(kEnergyRow, 0)->text().contains(QStringLiteral("Wh")),
                 qPrintable(table->item(kEnergyRow, 0)->text()));
        QCOMPARE(table->item(kCostRow, 0)->text(), QStringLiteral("[EUR]"));
        const QString energy = table->item(kEnergyRow, 1)->text();
        QCOMPARE(table->item(kEnergyRow, 2)->text(), energy);
        QCOMPARE(table->item(kEnergyRow, 3)->text(), energy);
        for (int column = 1; column <= 3; ++column)
            QVERIFY2(!std::isnan(numberOf(table, kCostRow, column)),
                     qPrintable(table->item(kCostRow, column)->text()));
        QCOMPARE(backgroundOf(table, 1), QStringLiteral("#e8d1d1"));
        QCOMPARE(backgroundOf(table, 2), QStringLiteral("#d1e8d1"));
        QCOMPARE(backgroundOf(table, 3), QString());

        QVERIFY(collected.count() > 0);

        // Later polls book what the counter added since.
        const double first = numberOf(table, kEnergyRow, 1);
        QTRY_VERIFY_WITH_TIMEOUT(numberOf(table, kEnergyRow, 1) > first, kPollsMs);
        VtlTest::screenshot(QStringLiteral("live-tariff-calculator"));

        // The user hides the box and shows it again.
        auto* button = view->findChild<QToolButton*>(QStringLiteral("toolButton"));
        QVERIFY(button && button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!calculator->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(calculator->isVisible());
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobLiveTariffs)
#include "tst_userjoblivetariffs.moc"
