// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_application
// The main window's analyzer commands against a simulated OQT-R69P on loopback TCP, through the
// admiral and the transfer commander: Live mode reads the analyzer's settings and status first
// and then opens the live-mode screen; Disconnect ends the connection.
#include "AdmiralTasks.h"
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15Cps.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr int kPin = 472;

class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 0;
    }
    QList<int> asked;
};

Vtl15Cps& remoteSettings()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
}

} // namespace

class TstMainWindowAnalyzerCommands : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    VtlTest::FakeNetworkUnits m_units;
    ScriptedMessages m_messages;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

private slots:
    void initTestCase()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = quint16(kPin);
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_units.setUnits({VtlTest::FakeNetworkUnits::gsmUnit(
            kModule, kSerial, QStringLiteral("127.0.0.1"), port, QVariant(QString::number(kPin)))});
        m_units.setScanned(false, false);

        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15IdgMessages::setInstalled(&m_messages);
        Vtl15CagUnitsTransfer::instance()->attach();
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
    }

    void cleanupTestCase()
    {
        ui().closeLiveModeScreen();
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        m_simulator.reset();
    }

    void liveModeReadsTheAnalyzerFirstAndDisconnectEndsIt()
    {
        QVERIFY(connectAnalyzer());
        Vtl15CwsMain* window = ui().mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->action(QStringLiteral("actionDisconnect"))->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        remoteSettings().setLoaded(false);

        window->action(QStringLiteral("actionLiveMode"))->trigger();
        QVERIFY(remoteSettings().isLoaded());
        QVERIFY(ui().isScreenOpen(ScreenType_LiveMode));
        // The status answer reaches the screen and the wait cursor goes once both tasks are in.
        QTRY_VERIFY_WITH_TIMEOUT(ui().liveModeScreen()->isStatusReceived(),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), VtlTest::kWaitTimeoutMs);

        window->action(QStringLiteral("actionDisconnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->action(QStringLiteral("actionDisconnect"))->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY(m_messages.asked.isEmpty());
    }

    // The analyzer's status arrives after the connection moved on (no live controller for the
    // present unit any more, "unable to obtain controller"): the wait still ends and the wait
    // cursor goes.
    void aStatusWithoutItsControllerEndsTheWait()
    {
        // A live-mode screen left open would read the analyzer by itself on connection.
        ui().closeLiveModeScreen();
        QVERIFY(connectAnalyzer());
        Vtl15CwsMain* window = ui().mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->action(QStringLiteral("actionDisconnect"))->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        remoteSettings().setLoaded(false);
        Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
        const Vtl15CmgAnalyzerUnit connected = units->presentUnit();

        // Once the settings have been read, and before the status comes back, the present unit
        // names no analyzer any more.
        Vtl15CmgAnalyzerUnit gone = connected;
        Vtl15Imd medium = gone.medium();
        medium.clear();
        gone.setMedium(medium);
        const QMetaObject::Connection moveOn =
            connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted,
                    this, [units, gone](const Vtl15CmgTask& task) {
                        if (task.operation()
                            && task.operation()->type() == Vtl15Imo::Operation_SettingsReadRemote)
                            units->setPresentUnit(gone);
                    });
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain controller");
        window->action(QStringLiteral("actionLiveMode"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!units->presentUnit().isValid(), VtlTest::kWaitTimeoutMs);
        disconnect(moveOn);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), VtlTest::kWaitTimeoutMs);

        units->setPresentUnit(connected);
        window->action(QStringLiteral("actionDisconnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
    }

private:
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(kModule, Vtl15Imd::Medium_GSM, QVariant(kPin));
    }
};

QTEST_MAIN(TstMainWindowAnalyzerCommands)
#include "tst_mainwindowanalyzercommands.moc"
