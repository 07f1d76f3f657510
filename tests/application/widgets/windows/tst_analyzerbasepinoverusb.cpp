// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The access code of the connected analyzer changed from the analyzer database window: a
// simulated OQT-R35 on a pseudo-terminal, connected through the program's own module, the admiral
// and the transfer commander; the edited entry of that analyzer opens the device PIN page online,
// the code goes to the analyzer as one telegram, the window reports the outcome, and the code
// never reaches the log, not even with every debug category on.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbDevicePin.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "VtlTest.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// The simulator starts with this code and connectAnalyzer() presents the same one, so the
// connection is accepted before the test changes it.
constexpr quint16 kPin = 123;
// Differs from kPin, so a window that sent or kept the old code would be noticed. The log check
// searches for these digits as a plain substring, so a longer number containing 468 in a log line
// counts as a leak too.
const char kNewPin[] = "468";

// Set only while a test records. It is global because a Qt message handler is a plain function and
// cannot capture the test's local list.
QStringList* g_logLines = nullptr;

void recordLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logLines)
        g_logLines->append(message);
}

} // namespace

// The fixture starts the simulator once. The test connects to it, registers the connected unit as
// a database entry, edits the code through the window's own slots and disconnects again, so the
// shared singletons hold no open connection at shutdown.
class TstAnalyzerBasePinOverUsb : public QObject
{
    Q_OBJECT

private slots:
    // The simulator and the environment variable get the same registry path, which is how the
    // program's side learns of the pseudo-terminal. The simulator runs before the models are
    // installed and the transfer units attached.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        // first() needs a non-empty list, so default options must already describe one analyzer.
        options.analyzers.first().pin = kPin;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    // The admiral shuts down first, while the other end of the connection still exists. The
    // simulator pointer is null when initTestCase failed before creating it.
    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    void pinGoesToTheConnectedAnalyzer()
    {
        QVERIFY(connectAnalyzer());
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        Vtl15CagRegisteredDevices::instance()->clear();
        // The entry keeps name, serial number and module but has Medium_Undefined, so the window
        // has to recognise the connected analyzer without the medium. Clearing the registry first
        // makes this entry row 0, which is selected below.
        Vtl15CagRegisteredDevices::instance()->add(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(present.medium().name(), present.medium().serial(), QString(), QString(),
                     present.medium().module(), QString(), Vtl15Imd::Medium_Undefined),
            QVariant()));

        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(0);
        window.slotEdit();
        window.slotDialogDevicePin();
        QVERIFY(asked.ids().isEmpty());
        QCOMPARE(window.rightArea()->currentIndex(),
                 int(Vtl15CwiAnalyzerBase::RightPage_DevicePin));

        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // Taken before the change, so only the difference counts, whatever was sent while
        // connecting.
        const int codes = counter.count(Consts::TelegramIdentifier_Settings_AnalyzerCode);
        QStringList lines;
        g_logLines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        window.devicePinPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_new_pin"))
            ->setText(QLatin1String(kNewPin));
        window.devicePinPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_confirm"))
            ->setText(QLatin1String(kNewPin));
        window.devicePinPage()->slotChangePin();
        // The result is kept and checked only after the handler is restored. A failing QVERIFY
        // returns at once and would leave g_logLines pointing to a destroyed list.
        const bool finished = QTest::qWaitFor([&] { return window.pendingTaskIds().isEmpty(); },
                                              VtlTest::kWaitTimeoutMs);
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        g_logLines = nullptr;

        QVERIFY(finished);
        QCOMPARE(asked.ids(), QList<int>{Message_SettingSetCompleted});
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_AnalyzerCode), codes + 1);
        QCOMPARE(window.editPage()->unit().code().toString(), QLatin1String(kNewPin));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1String(kNewPin)), qPrintable(line));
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

    VtlTest::TemporaryUserFolders m_folders;
    // Declared before the simulator and therefore destroyed after it, so the registry file's
    // folder outlives its user.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN(TstAnalyzerBasePinOverUsb)
#include "tst_analyzerbasepinoverusb.moc"
