// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The tariff calculator of live mode, from the main window against the registered simulated
// OQT-R69P: with the user's three tariffs saved in the options, the measurements tab shows below
// its table the energy the analyzer has counted since live mode started and what it costs under
// each tariff, the most expensive tariff in red and the cheapest in green; the figures grow with
// the analyzer's counter, and the "Energy cost calculator" button hides and shows the box. A
// tariff edited in the options while live mode runs is priced at once: its new name heads its
// column, the energy booked so far costs the new price and the colours follow.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CmstLiveCalculatorModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgTariffCalculatorTable.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15ImtfTariffRateModel.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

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

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// The tariffs entry of the options' data analysis tree and its single-zone child.
constexpr int kTariffsRow = 4;
constexpr int kSingleZoneChild = 0;
// The single-zone tariff's new price: below the other two, so that it becomes the cheapest.
constexpr double kEditedSingleZonePrice = 0.5;

// The program options from the main window on the single-zone tariff page of the data analysis
// page; null when they did not open.
Vtl15CdfEnergyCostCalculatorSingleZone* openSingleZoneTariffOptions()
{
    ui()->mainWindow()->action(QStringLiteral("actionConfiguration"))->trigger();
    Vtl15CwsConfig* screen = nullptr;
    if (!QTest::qWaitFor(
            [&screen] {
                screen = qobject_cast<Vtl15CwsConfig*>(ui()->existingScreen(ScreenType_Config));
                return screen && screen->isVisible();
            },
            VtlTest::kWaitTimeoutMs))
        return nullptr;
    screen->configuration()->findChild<QAction*>(QStringLiteral("actionTB5"))->trigger();
    Vtl15CdfImport* page = screen->configuration()->importPage();
    if (!QTest::qWaitFor([page] { return page->hasChildObjects() && page->isVisible(); },
                         VtlTest::kWaitTimeoutMs))
        return nullptr;
    auto* tree = page->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    QTreeWidgetItem* item = tree->topLevelItem(kTariffsRow);
    item->setExpanded(true);
    item = item->child(kSingleZoneChild);
    tree->scrollToItem(item);
    if (!QTest::qWaitFor(
            [tree, item] {
                const QRect rect = tree->visualItemRect(item);
                return rect.isValid() && tree->viewport()->rect().contains(rect.center());
            },
            VtlTest::kWaitTimeoutMs))
        return nullptr;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    if (!QTest::qWaitFor(
            [page] { return page->currentStackPage() == kTariffsRow + 1 + kSingleZoneChild; },
            VtlTest::kWaitTimeoutMs))
        return nullptr;
    return page->singleZonePage();
}

void typeText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void typePrice(QWidget* row, double price)
{
    auto* box = row->findChild<QDoubleSpinBox*>(QStringLiteral("value"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QLocale().toString(price, 'f', 4));
    QTest::keyClick(box, Qt::Key_Return);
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

    void editedTariffIsPricedAtOnce()
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwsLiveMode* screen = ui()->liveModeScreen();
        QVERIFY(screen);
        QPointer<Vtl15CwgTariffCalculatorTable> calculator =
            screen->measurementsTab()->view()->findChild<Vtl15CwgTariffCalculatorTable*>(
                QStringLiteral("frame_tariffCalculator"));
        QVERIFY(calculator);
        const QTableWidget* table = calculator->table();
        constexpr int kCostRow = Vtl15CwgTariffCalculatorTable::kCostRow;
        QTRY_VERIFY_WITH_TIMEOUT(numberOf(table, kCostRow, 1) > 0.0, kPollsMs);

        // The user makes the single-zone tariff the cheapest and renames it, and saves.
        Vtl15CdfEnergyCostCalculatorSingleZone* single = openSingleZoneTariffOptions();
        QVERIFY(single);
        typePrice(single->findChild<QWidget*>(QStringLiteral("rateHourRate")),
                  kEditedSingleZonePrice);
        typeText(single->findChild<QLineEdit*>(QStringLiteral("tariffSymbol")),
                 QStringLiteral("Night saver"));
        auto* save = ui()->configScreen()->configuration()->findChild<QToolButton*>(
            QStringLiteral("toolButton_save"));
        QVERIFY(save && save->isEnabled());
        save->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);
        QCOMPARE(tariffs().singleZone().rate(Settings::TariffRateType_AllDay),
                 kEditedSingleZonePrice);

        // Back in live mode the same table prices the whole session at the new rate.
        ui()->mainWindow()->action(QStringLiteral("actionLiveMode"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(calculator && calculator->isVisible(), VtlTest::kWaitTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(table->horizontalHeaderItem(1)->text(),
                                  QStringLiteral("Night saver"), kPollsMs);
        QTRY_COMPARE_WITH_TIMEOUT(backgroundOf(table, 1), QStringLiteral("#d1e8d1"), kPollsMs);
        QCOMPARE(backgroundOf(table, 2), QString());
        QCOMPARE(backgroundOf(table, 3), QStringLiteral("#e8d1d1"));
        // What was booked before the edit costs the new price too.
        const Vtl15ImtfTariffRateModel* singleZone =
            calculator->calculatorModel().rateModels().first();
        QVERIFY(singleZone->energy() > 0.0);
        QCOMPARE(singleZone->cost(), singleZone->energy() / 1000.0 * kEditedSingleZonePrice);
        VtlTest::screenshot(QStringLiteral("live-tariff-edited"));
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobLiveTariffs)
#include "tst_userjoblivetariffs.moc"
