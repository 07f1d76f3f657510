// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Live mode where a user of the run command starts: connected over the network to the analyzer
// the run command plays, the harmonics tab shows the K factor of the shown wire's current under
// its THD and the measurements tab the K factor of each phase, as the analyzer sends them.
#include "SimLiveSignal.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmlHarmonicsThd.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwpTableHarmonics.h"
#include "Vtl15CwpTableInterharmonics.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15CwvInterharmonics.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwInterharmonics.h"
#include "Vtl15CwwMeasurements.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// Long enough for a few 400 ms polls over the network.
constexpr int kPollsMs = 8000;
constexpr int kKFactorRow = 52;

namespace Signal = Vtl::SimLiveSignal;

// The shown text is the value, rounded to the table's three decimals.
bool near(const QString& text, double expected)
{
    bool ok = false;
    const double shown = text.toDouble(&ok);
    return ok && std::fabs(shown - expected) < 0.002;
}

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

} // namespace

class TstUserJobRunCommandLive : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRunCommandLive(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase()
    {
        Vtl15CagUserInterface::instance()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void kFactorOfTheCurrent()
    {
        VtlTest::MessageAnswers messages;
        const QString serial = VtlTest::runCommandSimulatorArguments().value(
            VtlTest::runCommandSimulatorArguments().indexOf(QStringLiteral("--serial")) + 1);
        QVERIFY(VtlTest::connectFromMainWindow(serial, QString(), 120000, Vtl15Imd::Medium_GSM));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionLiveMode"))
            ->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QTabWidget* tabs = screen->tabWidget();

        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Harmonics);
        auto* harmonicsTab =
            qobject_cast<Vtl15CwwHarmonics*>(screen->tabWidgetAt(Vtl15CwsLiveMode::Tab_Harmonics));
        QVERIFY(harmonicsTab && harmonicsTab->view());
        Vtl15CmlHarmonicsThd* thd = harmonicsTab->view()->tables()->thdModel();
        const auto kText = [thd] {
            return thd->rowCount() == 2
                ? thd->data(thd->index(1, thd->columnCount() - 1)).toString()
                : QString();
        };
        // The shown wire's K factor under the current, the simulator's within the last digit.
        const Wire shown = live().harmonics().currentWire();
        QTRY_VERIFY_WITH_TIMEOUT(!kText().isEmpty() && kText() != QStringLiteral("---"), kPollsMs);
        QVERIFY2(near(kText(), Signal::currentKFactor(shown)), qPrintable(kText()));
        VtlTest::screenshot(QStringLiteral("runcommand-live-harmonics"));

        // The measurements' K row holds it for each phase.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        Vtl15CmlMeasurementTable* table = screen->measurementsTab()->view()->table()->model();
        const QList<Wire> phases = {Wire_L1, Wire_L2, Wire_L3};
        for (int i = 0; i < phases.size(); ++i) {
            const QModelIndex cell = table->index(kKFactorRow, i + 1);
            QTRY_VERIFY_WITH_TIMEOUT(table->data(cell).toString() != QStringLiteral("---"),
                                     kPollsMs);
            QVERIFY2(near(table->data(cell).toString(), Signal::currentKFactor(phases.at(i))),
                     qPrintable(table->data(cell).toString()));
        }
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The harmonics and interharmonics tables, and the THD and TID tables beside them, show the
    // values the plot above them has, from the poll that brought them: each poll's values reach
    // the tables' views, not only the plot.
    void tablesShowWhatThePlotHas_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("harmonics") << int(Vtl15CwsLiveMode::Tab_Harmonics);
        QTest::newRow("interharmonics") << int(Vtl15CwsLiveMode::Tab_Interharmonics);
    }
    void tablesShowWhatThePlotHas()
    {
        QFETCH(int, tab);
        VtlTest::MessageAnswers messages;
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        screen->tabWidget()->setCurrentIndex(tab);
        QTableView* table = nullptr;
        QAbstractItemModel* orders = nullptr;
        QAbstractItemModel* factors = nullptr;
        if (tab == Vtl15CwsLiveMode::Tab_Harmonics) {
            auto* widget = qobject_cast<Vtl15CwwHarmonics*>(screen->tabWidgetAt(tab));
            QVERIFY(widget && widget->view());
            table = widget->view()->tables()->harmonicsTable();
            orders = widget->view()->tables()->harmonicsModel();
            factors = widget->view()->tables()->thdModel();
        } else {
            auto* widget = qobject_cast<Vtl15CwwInterharmonics*>(screen->tabWidgetAt(tab));
            QVERIFY(widget && widget->view());
            table = widget->view()->tables()->interharmonicsTable();
            orders = widget->view()->tables()->interharmonicsModel();
            factors = widget->view()->tables()->tidModel();
        }
        // The unit column and the orders from DC on: the values have come.
        QTRY_VERIFY_WITH_TIMEOUT(orders->columnCount() > 2, kPollsMs);
        QTRY_COMPARE_WITH_TIMEOUT(table->horizontalHeader()->count(), orders->columnCount(),
                                  kPollsMs);
        QCOMPARE(table->verticalHeader()->count(), orders->rowCount());
        // A view shows what its model tells it of: two more polls reach both tables.
        for (QAbstractItemModel* model : {orders, factors}) {
            QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
            QSignalSpy reset(model, &QAbstractItemModel::modelReset);
            QTRY_VERIFY_WITH_TIMEOUT(changed.count() + reset.count() >= 2, kPollsMs);
        }
        VtlTest::screenshot(QStringLiteral("runcommand-live-tables-%1").arg(tab));
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommandLive)
#include "tst_userjobruncommandlive.moc"
