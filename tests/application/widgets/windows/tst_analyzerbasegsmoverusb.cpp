// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The GSM settings of the connected analyzer changed from the analyzer database window: a
// simulated OQT-R35 on a pseudo-terminal, connected through the program's own module, the admiral
// and the transfer commander. The window reads the modem settings first and opens the page with
// them; accepting while the analyzer's SIM card waits for its PIN asks for it, sends it, then
// writes the settings; the entry keeps the address; neither the PIN nor the APN password ever
// reaches the log, not even with every debug category on.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbGsmSettings.h"
#include "Vtl15CdbSimCardPinEnter.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "VtlTest.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// This PIN belongs to the analyzer itself: the simulator is configured with it and
// connectAnalyzer() presents it. It is unrelated to the SIM card's PIN below.
constexpr quint16 kPin = 123;
// Searched for verbatim in the captured log, as is the APN password, so both texts must be ones
// that ordinary log output would not contain by chance.
const char kSimPin[] = "97531864";
const char kApnPassword[] = "apn-secret-42";

// A Qt message handler is a plain function without a context argument, so the destination list has
// to be reachable globally. It points to a local list of the test and must be null again before
// that list goes out of scope.
QStringList* g_logLines = nullptr;

// Messages are stored and not forwarded to the previous handler, so nothing logged during the
// capture reaches the usual output.
void recordLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logLines)
        g_logLines->append(message);
}

} // namespace

class TstAnalyzerBaseGsmOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        // The variable and the simulator options below must name the same registry file.
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().pin = kPin;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    // Qt Test also runs this after a failed initTestCase(), when the simulator may not have been
    // created yet, hence the null check.
    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    void gsmSettingsGoToTheConnectedAnalyzer()
    {
        QVERIFY(connectAnalyzer());
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        Vtl15CagRegisteredDevices::instance()->clear();
        // After the clear this is the sole registered device, so row 0 selected below is this
        // entry. It takes name, serial and module from the connected unit but leaves the medium
        // undefined.
        Vtl15CagRegisteredDevices::instance()->add(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(present.medium().name(), present.medium().serial(), QString(), QString(),
                     present.medium().module(), QString(), Vtl15Imd::Medium_Undefined),
            QVariant()));

        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(0);
        window.slotEdit();
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // Telegram counts accumulate over the simulator's life, including the connection phase, so
        // the checks compare against a baseline taken just before each action.
        const int reads = counter.count(Consts::TelegramIdentifier_Settings_GsmConfiguration);
        window.slotDialogGsmSettings();
        QVERIFY(asked.ids().isEmpty());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return window.rightArea()->currentIndex()
                    == int(Vtl15CwiAnalyzerBase::RightPage_GsmSettings);
            },
            VtlTest::kWaitTimeoutMs));
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_GsmConfiguration), reads + 1);
        Vtl15CdbGsmSettings* page = window.gsmSettingsPage();
        QVERIFY(!page->isOffline());
        QVERIFY(!window.leftArea()->isEnabled());

        // The card waits for its PIN: accepting asks for it before anything is written.
        Vtl15CplStatusData& liveStatus =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        // The request is set directly in the live status and stays in force until it is reset
        // after the capture.
        liveStatus.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Pin);
        page->setValues(QHostAddress(QStringLiteral("10.20.30.40")), page->port(),
                        QStringLiteral("internet.sim"), QStringLiteral("vantrel"));
        page->findChild<QLineEdit*>(QStringLiteral("le_password"))
            ->setText(QLatin1String(kApnPassword));
        const int pins = counter.count(Consts::TelegramIdentifier_Settings_SimCardPinCode);
        const int passwords = counter.count(Consts::TelegramIdentifier_Settings_ApnPassword);
        QStringList lines;
        // From here until the handler is restored there must be no QVERIFY or QCOMPARE: a failing
        // one returns from the function at once, leaving the handler installed and g_logLines
        // pointing to a destroyed list. Results are therefore kept in variables and checked
        // afterwards.
        g_logLines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        page->slotAccept();
        const bool asksPin = window.simCardPinDialog()->isVisible();
        // Sampled before the PIN is entered, because the dialog's OK button starts the work and
        // the queue would no longer be empty.
        const bool nothingQueued = window.pendingTaskIds().isEmpty();
        window.simCardPinDialog()
            ->findChild<QLineEdit*>(QStringLiteral("le_pin"))
            ->setText(QLatin1String(kSimPin));
        QTest::mouseClick(
            window.simCardPinDialog()->findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
            Qt::LeftButton);
        // An empty queue alone is not enough, since it is also empty before any task is queued;
        // the recorded message shows that the run reached its end.
        const bool finished = QTest::qWaitFor(
            [&] { return window.pendingTaskIds().isEmpty() && !asked.ids().isEmpty(); },
            VtlTest::kWaitTimeoutMs);
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        g_logLines = nullptr;
        liveStatus.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_None);

        QVERIFY(asksPin);
        QVERIFY(nothingQueued);
        QVERIFY(finished);
        // Comparing the whole list also rejects an additional message, such as an error shown
        // beside the completion.
        QCOMPARE(asked.ids(), QList<int>{Message_SettingSetCompleted});
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_SimCardPinCode), pins + 1);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_ApnPassword), passwords + 1);
        QCOMPARE(window.editPage()->additionalInfo().text(QStringLiteral("ip")),
                 QStringLiteral("10.20.30.40"));
        for (const QString& line : lines) {
            QVERIFY2(!line.contains(QLatin1String(kSimPin)), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String(kApnPassword)), qPrintable(line));
        }

        // The analyzer answers what was written.
        const int before = counter.count(Consts::TelegramIdentifier_Settings_GsmConfiguration);
        window.slotDialogGsmSettings();
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The count rises when the telegram is seen, which can be before the window has
                // handled the answer, so the wait also needs the queue to be empty. With 3
                // telegrams before, it needs exactly 4; a second read would make it time out.
                return counter.count(Consts::TelegramIdentifier_Settings_GsmConfiguration)
                    == before + 1
                    && window.pendingTaskIds().isEmpty();
            },
            VtlTest::kWaitTimeoutMs));
        QCOMPARE(page->apn(), QStringLiteral("internet.sim"));
        QCOMPARE(page->address(), QHostAddress(QStringLiteral("10.20.30.40")));
        QCOMPARE(status(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                                     Vtl15CmotUnitDisconnect(false))),
                 Status_Ok);
    }

private:
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                          int(kPin));
    }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    // Members are destroyed in reverse order, so the simulator goes before the temporary folder
    // that holds its registry file.
    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
VTL_TEST_MAIN(TstAnalyzerBaseGsmOverUsb)
#include "tst_analyzerbasegsmoverusb.moc"
