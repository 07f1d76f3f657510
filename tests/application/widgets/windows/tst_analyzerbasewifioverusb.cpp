// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The Wi-Fi settings of the connected analyzer changed from the analyzer database window: a
// simulated OQT-R64 on a pseudo-terminal, connected through the program's own module, the admiral
// and the transfer commander. The window reads the Wi-Fi configuration first and opens the page
// with it; accepting client settings writes them to the analyzer, reports the outcome and keeps
// the database values in the entry; the network key never reaches the log, not even with every
// debug category on.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmgR64ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "VtlTest.h"
#include "WiFiSettings.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

constexpr quint16 kPin = 123;
// Distinctive enough not to turn up in unrelated log output, since the log check looks for it as a
// substring.
const char kNetworkKey[] = "wpa-key-8642";

QStringList* g_logLines = nullptr;

// Recorded messages go to the list alone. The previous handler is not called, so they do not
// appear in the test output until a failed check prints one.
void recordLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logLines)
        g_logLines->append(message);
}

} // namespace

// The single test follows the settings both ways: opening the page costs one exchange with the
// analyzer and accepting it costs a second. The telegram counter therefore shows that the page was
// filled from the device and that the write went out exactly once.
class TstAnalyzerBaseWiFiOverUsb : public QObject
{
    Q_OBJECT

private slots:
    // The registry path is exported before the program's modules are installed, and the simulator
    // is already running when the transfer units attach.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        // The default simulated analyzer is replaced by this model because connectAnalyzer() looks
        // for the R64 module. Changing one without the other leaves nothing to connect to.
        options.analyzers.first().model = QStringLiteral("OQT-R64");
        options.analyzers.first().serialNumber = QStringLiteral("SA0123");
        options.analyzers.first().pin = kPin;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    void wifiSettingsGoToTheConnectedAnalyzer()
    {
        QVERIFY(connectAnalyzer());
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        Vtl15CagRegisteredDevices::instance()->clear();
        // Everything identifying the unit is copied from the connected one, except that the medium
        // stays undefined as in a plain database entry. The page must still open online, which
        // isOffline() confirms below.
        Vtl15CagRegisteredDevices::instance()->add(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(present.medium().name(), present.medium().serial(), QString(), QString(),
                     present.medium().module(), QString(), Vtl15Imd::Medium_Undefined),
            QVariant()));

        // Created before the window, so a question or error raised by any of the following steps
        // is recorded.
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(0);
        window.slotEdit();
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // Taken before the page is requested, because the request itself already makes one
        // exchange. Starting from 0, the count is 1 when the page opens and 2 after accepting.
        const int exchanges = counter.count(Consts::TelegramIdentifier_Settings_WiFiConfiguration);
        window.slotDialogWiFiSettings();
        QVERIFY(asked.ids().isEmpty());
        // The slot returns before the analyzer has answered. The page index changes only once the
        // configuration has arrived, so the child widgets must not be touched earlier.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return window.rightArea()->currentIndex()
                    == int(Vtl15CwiAnalyzerBase::RightPage_WiFiSettings);
            },
            VtlTest::kWaitTimeoutMs));
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_WiFiConfiguration),
                 exchanges + 1);
        Vtl::WiFiSettings* page = window.wifiSettingsPage();
        QVERIFY(!page->isOffline());

        // Client mode is chosen before the client page is filled in. The check on
        // isWifiAccessPointMode() at the end depends on this choice.
        page->findChild<QRadioButton*>(QStringLiteral("clientRadioButton"))->setChecked(true);
        Vtl15CdbWiFiSettings* client = page->clientPage();
        client->findChild<QLineEdit*>(QStringLiteral("le_ssid"))->setText(QStringLiteral("site"));
        client->findChild<QCheckBox*>(QStringLiteral("cb_key_refresh"))->setChecked(true);
        client->findChild<QLineEdit*>(QStringLiteral("le_key"))
            ->setText(QLatin1String(kNetworkKey));
        // Address and port are the part expected back in the database entry, where the test reads
        // the enabled flag and port 5005.
        client->setExternalAddress(true, QHostAddress(QStringLiteral("8.8.4.4")), 5005);
        QStringList lines;
        g_logLines = &lines;
        // Recording starts only after the fields are filled, so the captured lines belong to
        // accepting and writing the settings.
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        page->slotAccept();
        // Both conditions are needed: an empty task list alone does not show that the outcome has
        // been reported. The result is checked after the cleanup below, because a failing check
        // would return with the handler still pointing at the local list.
        const bool finished = QTest::qWaitFor(
            [&] { return window.pendingTaskIds().isEmpty() && !asked.ids().isEmpty(); },
            VtlTest::kWaitTimeoutMs);
        // An empty rule string drops the debug rule again, so later output is not flooded.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        g_logLines = nullptr;

        QVERIFY(finished);
        QCOMPARE(asked.ids(), QList<int>{Message_SettingSetCompleted});
        // One exchange for the read on opening and one for the write. A third would mean that the
        // settings were read or written again.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_WiFiConfiguration),
                 exchanges + 2);
        const Vtl15CmgAnalyzerAdditionalInfo info = window.editPage()->additionalInfo();
        QVERIFY(isWifiExternalEnabled(info));
        QCOMPARE(wifiExternalPort(info), quint16(5005));
        QVERIFY(!isWifiAccessPointMode(info));
        // Runs after the outcome checks, so the searched lines come from a write that is known to
        // have completed.
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1String(kNetworkKey)), qPrintable(line));
        // The unit is asked for again instead of reusing the copy taken before the settings were
        // changed.
        QCOMPARE(status(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                                     Vtl15CmotUnitDisconnect(false))),
                 Status_Ok);
    }

private:
    // Needs the simulator from initTestCase and presents the same code it was started with.
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR64ModuleId::name(), Vtl15Imd::Medium_Usb,
                                          int(kPin));
    }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    VtlTest::TemporaryUserFolders m_folders;
    // Outlives the simulator declared below it, because members are destroyed in reverse order.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN(TstAnalyzerBaseWiFiOverUsb)
#include "tst_analyzerbasewifioverusb.moc"
