// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_application
// The live-mode screen against a simulated OQT-R69P on loopback TCP, reached through the
// program's own module, the admiral and the transfer commander: once the analyzer's settings are
// read and a status answer has come, the screen polls every 400 ms and its measurements tab shows
// the simulator's values. The user-interface controller keeps one such screen.
#include "AdmiralTasks.h"
#include "CatalogueLookups.h"
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "ReadRemoteSettingsTelegram.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CalR26.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// The simulators, the listed units and connectAnalyzer() all use this name; they must agree for an
// analyzer to be found.
const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
// A second simulated analyzer whose firmware is below the model's 1.30.
const QString kOldSerial = QStringLiteral("WA0001");
// Used in three forms: a number of 16 bits for the simulator, text in the listed units and an int
// when connecting.
constexpr int kPin = 472;

// Answers 0 at once and notes the id, so no message box can halt the test while it waits for a
// user.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 0;
    }
    // Ids in the order they were asked. The list is emptied only at the start of the old-firmware
    // test, so the first test sees everything asked since the set-up.
    QList<int> asked;
};

} // namespace

// Qt Test runs the functions in the order of their declaration, and they share the controller's
// live-mode screen: the first opens it, the second shows it with another analyzer, and the last
// closes it. A new test placed between them has to disconnect its analyzer as they do.
class TstVtl15CwsLiveMode : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // A simulator of its own gives the old analyzer its own port and telegram counter, so traffic
    // to one analyzer never shows in the other's count.
    std::unique_ptr<Vtl::SimThread> m_oldSimulator;
    VtlTest::FakeNetworkUnits m_units;
    ScriptedMessages m_messages;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

private slots:
    void initTestCase()
    {
        // The live adapters, as the start-up installs them.
        Vtl15CalR35::installForProgram();
        Vtl15CalR26::installForProgram();
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // With port 0 the system picks a free port, so parallel runs do not collide; the real port
        // is read back from the endpoint after the start.
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = quint16(kPin);
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        // A check that fails in initTestCase() makes Qt Test skip the test functions, so none of
        // them waits for a simulator that is not running.
        QVERIFY(m_simulator->start());
        // The identity is reused: model and PIN stay as they are, and only the serial number and
        // the firmware change for the second simulator.
        identity.serialNumber = kOldSerial;
        identity.firmwareVersion = QStringLiteral("1.29");
        options.analyzers = {identity};
        m_oldSimulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_oldSimulator->start());
        // Takes the text after the last colon, so an endpoint ending in ":50321" gives 50321. Text
        // that is no number gives 0.
        auto portOf = [](const Vtl::SimThread& simulator) {
            return quint16(simulator.endpoint().section(QLatin1Char(':'), -1).toUInt());
        };
        const QString host = QStringLiteral("127.0.0.1");
        const QVariant pin(QString::number(kPin));
        // Both entries share model, host and PIN; the serial number and the port tell them apart.
        m_units.setUnits(
            {VtlTest::FakeNetworkUnits::gsmUnit(kModule, kSerial, host, portOf(*m_simulator), pin),
             VtlTest::FakeNetworkUnits::gsmUnit(kModule, kOldSerial, host, portOf(*m_oldSimulator),
                                                pin)});
        m_units.setScanned(false, false);

        QVERIFY(installProgramModels(false));
        // The firmware each model needs, as the start-up installs it.
        installCatalogueLookups();
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15IdgMessages::setInstalled(&m_messages);
        Vtl15CagUnitsTransfer::instance()->attach();
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
        // The window's status line asks the analyzer for its status every 3 s while shown; the
        // counts of what the simulators received here are the live-mode screen's alone.
        ui().mainWindow()->statusLine()->hide();
    }

    // The screen goes first, so that it queues no more requests, and then the admiral that carries
    // them out. The installed interfaces are taken back while m_messages still exists, and the
    // simulators end last, when nothing talks to them any longer.
    void cleanupTestCase()
    {
        ui().closeLiveModeScreen();
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        m_simulator.reset();
        m_oldSimulator.reset();
    }

    void pollsTheAnalyzerAndShowsItsMeasurements()
    {
        QVERIFY(connectAnalyzer(kSerial));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        // The settings are read before the screen opens, and the isLoaded() check makes sure that
        // the later steps work on the analyzer's own settings.
        QCOMPARE(status(Vtl15CmgTask(present, ReadRemoteSettingsTelegram())), Status_Ok);
        QVERIFY(Vtl15CagPresenterSettings::instance()
                    ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                    .isLoaded());

        ui().showScreen(ScreenType_LiveMode);
        Vtl15CwsLiveMode* screen = ui().liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(screen->tabWidget()->count(), 6);
        // The screen opens on its first tab; the user picks the measurements.
        QCOMPARE(screen->tabWidget()->currentIndex(), int(Vtl15CwsLiveMode::Tab_Waveforms));
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        // The literal 2 is deliberate in effect: a tab moved to another place fails here even if
        // the enumeration moves with it.
        QCOMPARE(screen->tabWidget()->tabText(2), QStringLiteral("Measurements"));
        QVERIFY(screen->tabWidget()->isTabEnabled(Vtl15CwsLiveMode::Tab_Measurements));
        QVERIFY(screen->tabWidget()->isTabEnabled(Vtl15CwsLiveMode::Tab_Harmonics));
        QVERIFY(screen->tabWidget()->isTabEnabled(Vtl15CwsLiveMode::Tab_Interharmonics));

        // Before a status answer the ticks queue requests but adapt nothing.
        const Vtl15CplMeasurementsData& values =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // The total already holds the telegrams of connecting and reading the settings, so only a
        // rise above it shows that a tick has sent something.
        const int before = counter.total();
        QTRY_VERIFY_WITH_TIMEOUT(counter.total() > before, VtlTest::kWaitTimeoutMs);
        QVERIFY(!screen->isStatusReceived());
        // NaN stands for a value that has not come. Both places the voltage can appear in are
        // checked.
        QVERIFY(std::isnan(values.value(0, 0)) && std::isnan(values.value(0, 4)));

        QCOMPARE(status(Vtl15CmgTask(present, Vtl15CmotAnalyzerStatus())), Status_Ok);
        // Checked without a wait: the screen must have taken the answer by the time the task
        // reports its status.
        QVERIFY(screen->isStatusReceived());
        // The voltage is at index 0 or, when that is NaN, at index 4. The values are held by
        // reference, so each retry of the wait reads the current ones; with both missing the
        // result stays NaN.
        auto voltage = [&] {
            return std::isnan(values.value(0, 0)) ? values.value(0, 4) : values.value(0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()), VtlTest::kWaitTimeoutMs);
        // Passes strictly between 200 and 260: 228.5 is 1.5 away and passes, 195 is 35 away and
        // fails. NaN fails as well, since comparisons with it are false.
        QVERIFY2(std::fabs(voltage() - 230.0f) < 30.0f, qPrintable(QString::number(voltage())));

        // The table shows the formatted value with its unit.
        Vtl15CmlMeasurementTable* table = screen->measurementsTab()->view()->table()->model();
        // Column 0 of the table holds the unit, so a value sits one column to the right of its
        // index: index 0 in column 1, index 4 in column 5.
        const int column = std::isnan(values.value(0, 0)) ? 5 : 1;
        QTRY_VERIFY_WITH_TIMEOUT(!table->data(table->index(0, column)).toString().isEmpty(),
                                 VtlTest::kWaitTimeoutMs);
        const QString text = table->data(table->index(0, column)).toString();
        // Dashes are not empty, so they would have ended the wait above without a number being
        // shown.
        QVERIFY2(text != QStringLiteral("---"), qPrintable(text));
        // Follows from the band checked above: a voltage between 200 and 260, such as 231.4,
        // starts with a 2.
        QVERIFY2(text.startsWith(QStringLiteral("2")), qPrintable(text));
        QCOMPARE(table->data(table->index(0, 0)).toString(), QStringLiteral("[V]"));
        // The title names the point, and ends at its number where the settings name none.
        Vtl15CpsAdditional& named =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                .measurementPoint(
                    Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().currentPoint())
                .additional();
        // The name is changed in the program's settings themselves, through a reference, so the
        // original is kept and put back after the title checks.
        const QString name = named.pointName();
        named.setPointName(QStringLiteral("Feeder 2"));
        // Called directly so that the title is built again from the changed name, with no language
        // switch needed.
        screen->retranslate();
        QCOMPARE(screen->windowTitle(),
                 QStringLiteral("Live mode: Configuration No. 1 - Feeder 2"));
        named.setPointName(QString());
        screen->retranslate();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Live mode: Configuration No. 1"));
        named.setPointName(name);
        // Covers everything since the set-up: connecting, reading the settings and polling an
        // analyzer with sufficient firmware must raise no message.
        QVERIFY(m_messages.asked.isEmpty());

        // The harmonics and interharmonics tabs show the spectrum of the wire they offer first.
        Vtl15Cpl& live = *Vtl15CagPresenterLiveMode::instance()->liveMode();
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Harmonics);
        // The fundamental is order 1, so the list needs at least two entries. A shorter one gives
        // invalidFloat(), which has to be NaN for the wait below to go on.
        auto fundamental = [&] {
            const QVector<float> orders =
                live.harmonics().data(live.harmonics().currentWire()).voltageHarmonics(0, 0);
            return orders.size() > 1 ? orders.at(1) : invalidFloat();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(fundamental()), VtlTest::kWaitTimeoutMs);
        // The same band as for the voltage, because a wave with little distortion has nearly its
        // whole effective value in the fundamental.
        QVERIFY2(std::fabs(fundamental() - 230.0f) < 30.0f,
                 qPrintable(QString::number(fundamental())));
        QCOMPARE(live.harmonics().currentWire(), Wire_L1);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Interharmonics);
        auto interharmonic = [&] {
            const QVector<float> orders = live.interharmonics()
                                              .data(live.interharmonics().currentWire())
                                              .voltageInterharmonics(0, 0);
            return orders.isEmpty() ? invalidFloat() : orders.at(0);
        };
        // Only the arrival of a value is checked here, not its size.
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(interharmonic()), VtlTest::kWaitTimeoutMs);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);

        // The polling goes on.
        const int polled = counter.total();
        // At least three more telegrams are needed, from 40 to 43 for instance, so a single
        // request already under way cannot satisfy the check.
        QTRY_VERIFY_WITH_TIMEOUT(counter.total() > polled + 2, VtlTest::kWaitTimeoutMs);

        screen->setLiveModeActive(false);
        // Switching live mode off must clear the values at once, hence no wait; old readings would
        // otherwise look current.
        QVERIFY(std::isnan(values.value(0, 0)) && std::isnan(values.value(0, 4)));
        // Ends the connection so that the next test can connect to the other simulator.
        QCOMPARE(status(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    void oldFirmwareGetsOneNoticeAndNoPolling()
    {
        m_messages.asked.clear();
        QVERIFY(connectAnalyzer(kOldSerial));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        // Both units have the same model and host, so the serial number proves that the old
        // analyzer was reached.
        QCOMPARE(present.medium().serial(), kOldSerial);
        QCOMPARE(status(Vtl15CmgTask(present, ReadRemoteSettingsTelegram())), Status_Ok);
        ui().showScreen(ScreenType_LiveMode);
        Vtl15CwsLiveMode* screen = ui().liveModeScreen();
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(status(Vtl15CmgTask(present, Vtl15CmotAnalyzerStatus())), Status_Ok);
        // The whole list is compared, so a second notice or a different message fails just like a
        // missing one.
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.asked, QList<int>{Message_AnalyzerNeedsUpdate},
                                  VtlTest::kWaitTimeoutMs);
        // Further ticks stay silent and queue nothing (a check that nothing happens: a watch of
        // several ticks).
        const int received = m_oldSimulator->counter()->total();
        // Four intervals of 400 ms make 1.6 s. The count was taken after the notice, so the
        // telegrams of connecting, reading the settings and the status are already in it and any
        // increase comes from later traffic.
        QTest::qWait(4 * Vtl15CwsLiveMode::kPollIntervalMs);
        QCOMPARE(m_messages.asked.size(), 1);
        QCOMPARE(m_oldSimulator->counter()->total(), received);
        QCOMPARE(status(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    void controllerKeepsOneScreen()
    {
        ui().showScreen(ScreenType_LiveMode);
        Vtl15CwsLiveMode* screen = ui().liveModeScreen();
        ui().showScreen(ScreenType_LiveMode);
        // The same pointer means the second request found the open screen and built no new one.
        QCOMPARE(ui().liveModeScreen(), screen);
        // Counts the sub-windows that hold this very screen: 2 would mean it was wrapped twice, 0
        // that it stands outside the area.
        int windows = 0;
        for (QMdiSubWindow* window : ui().mdiArea()->subWindowList())
            windows += window->widget() == screen ? 1 : 0;
        QCOMPARE(windows, 1);
        QVERIFY(ui().isScreenOpen(ScreenType_LiveMode));
        ui().closeLiveModeScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!ui().isScreenOpen(ScreenType_LiveMode), VtlTest::kWaitTimeoutMs);
        // The controller may forget the screen before its sub-window is deleted, so the empty area
        // is awaited separately.
        QTRY_COMPARE_WITH_TIMEOUT(ui().mdiArea()->subWindowList().size(), 0,
                                  VtlTest::kWaitTimeoutMs);
    }

private:
    // The medium is GSM although the link is loopback TCP, because the units were listed as GSM
    // units; the serial number chooses between the two.
    bool connectAnalyzer(const QString& serial)
    {
        return VtlTest::connectFirstFound(kModule, Vtl15Imd::Medium_GSM, QVariant(kPin), serial);
    }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }
};

QTEST_MAIN(TstVtl15CwsLiveMode)
#include "tst_vtl15cwslivemode.moc"
