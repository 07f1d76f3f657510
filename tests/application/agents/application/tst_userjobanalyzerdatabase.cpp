// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer database as the user keeps it from the main window, with a simulated OQT-R64 on a
// USB cable (a pseudo-terminal) connected: an entry added, edited and removed, the list read back
// as the next start reads it; the connected analyzer's access code, Wi-Fi and GSM settings
// changed from its entry. The analyzer's SIM card waits for its PIN: accepting the GSM settings
// opens the PIN dialog, a wrong PIN is refused by the card and reported, the right one lets the
// settings through; a card blocked by wrong PINs opens the unlock dialog, whose PUK and new PIN
// unblock it. Without a connection, an OQT-R26Kx entry keeps its GSM link's address in the
// database. No code ever reaches the log.
#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdbAddNew.h"
#include "Vtl15CdbDevicePin.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbGsmSettings.h"
#include "Vtl15CdbRemove.h"
#include "Vtl15CdbSimCardPinEnter.h"
#include "Vtl15CdbSimCardUnlock.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "Vtl15CwsAnalyzerBase.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"
#include "WiFiSettings.h"

#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

const QString kModel = QStringLiteral("OQT-R64");
constexpr quint16 kPin = 123;
const QString kSimPin = QStringLiteral("2468");
const QString kWrongSimPin = QStringLiteral("1357");
const QString kPuk = QStringLiteral("12345678");
const QString kNewSimPin = QStringLiteral("86420975");
const QString kNewAccessCode = QStringLiteral("456");
const QString kNetworkKey = QStringLiteral("site-key-1234");
// The entry the user adds next to the connected analyzer: another model's own serial number.
const QString kAddedModel = QStringLiteral("OQT-R35");

QStringList* g_logLines = nullptr;

void recordLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logLines)
        g_logLines->append(message);
}

// Every line the program logs while it lives.
class LogRecorder
{
public:
    LogRecorder()
        : m_previous(qInstallMessageHandler(recordLine))
    {
        g_logLines = &m_lines;
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        g_logLines = nullptr;
    }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QtMessageHandler m_previous;
};

} // namespace

class TstUserJobAnalyzerDatabase : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobAnalyzerDatabase(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::MessageAnswers> m_messages;
    std::unique_ptr<LogRecorder> m_log;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }
    QString serial() const
    {
        return QString::fromLatin1(Vtl::simModel(kModel).defaultSerialNumber);
    }
    Vtl::SimR35Analyzer* analyzer() const { return m_simulator->analyzer(); }
    int count(Consts::TelegramIdentifier identifier) const
    {
        return m_simulator->counter()->count(identifier);
    }

    // The analyzer database from the main window's command; null when it does not show.
    Vtl15CwiAnalyzerBase* openDatabase()
    {
        ui()->mainWindow()->action(QStringLiteral("actionDatabase"))->trigger();
        Vtl15CwsAnalyzerBase* screen = ui()->analyzerBaseScreen();
        if (!screen || !QTest::qWaitForWindowExposed(screen))
            return nullptr;
        return screen->analyzerBaseWindow();
    }

    // The visible row whose serial-number cell reads serial; -1 when none does.
    static int rowOf(Vtl15CwiAnalyzerBase* window, const QString& serial)
    {
        const QAbstractItemModel* model = window->tableView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->index(row, column).data().toString() == serial)
                    return row;
            }
        }
        return -1;
    }

    static bool trigger(Vtl15CwiAnalyzerBase* window, const char* name)
    {
        QAction* action = window->findChild<QAction*>(QLatin1String(name));
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // Selects the entry and opens its edit page; false when the entry is not listed.
    static bool editEntry(Vtl15CwiAnalyzerBase* window, const QString& serial)
    {
        const int row = rowOf(window, serial);
        if (row < 0)
            return false;
        window->tableView()->selectRow(row);
        return trigger(window, "actionTB2") && window->leftArea()->isVisible()
            && window->leftArea()->currentIndex() == Vtl15CwiAnalyzerBase::LeftPage_Edit;
    }

    // Adds an entry through the add page; false when the page cannot be filled or accepted.
    static bool addEntry(Vtl15CwiAnalyzerBase* window, const QString& model, const QString& serial,
                         const QString& note)
    {
        if (!trigger(window, "actionTB1"))
            return false;
        Vtl15CdbAddNew* add = window->addPage();
        QComboBox* type = add->findChild<QComboBox*>(QStringLiteral("comboBox_type"));
        const int index = type->findText(model);
        if (index < 0)
            return false;
        type->setCurrentIndex(index);
        QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("lineEdit_serial")), serial);
        QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("lineEdit_note")), note);
        return VtlTest::clickButton(add, "toolButton_Ok") && rowOf(window, serial) >= 0;
    }

    bool waitForRightPage(Vtl15CwiAnalyzerBase* window, int page)
    {
        return QTest::qWaitFor([&] { return window->rightArea()->currentIndex() == page; },
                               VtlTest::kWaitTimeoutMs);
    }

    // What the status line last heard from the analyzer's SIM card.
    static int simCardRequest()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().simCardRequest();
    }

    // Opens the GSM page of the connected analyzer's entry as read from it, puts the modem's
    // server there and accepts it.
    bool acceptGsmSettings(Vtl15CwiAnalyzerBase* window, const QString& lastByte)
    {
        if (!editEntry(window, serial())
            || !VtlTest::clickButton(window->editPage(), "toolButton_gsm")
            || !waitForRightPage(window, Vtl15CwiAnalyzerBase::RightPage_GsmSettings))
            return false;
        Vtl15CdbGsmSettings* page = window->gsmSettingsPage();
        if (page->isOffline())
            return false;
        QLineEdit* last = page->findChild<QLineEdit*>(QStringLiteral("le_ip_3"));
        last->clear();
        QTest::keyClicks(last, lastByte);
        return VtlTest::clickButton(page, "tb_ok");
    }

    bool waitUntilIdle(Vtl15CwiAnalyzerBase* window)
    {
        return QTest::qWaitFor([&] { return window->pendingTaskIds().isEmpty(); },
                               VtlTest::kWaitTimeoutMs);
    }

    void closeEditPage(Vtl15CwiAnalyzerBase* window)
    {
        if (window->leftArea()->isVisible())
            VtlTest::clickButton(window->editPage(), "toolButton_Cancel");
    }

private slots:
    void initTestCase()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_program.portRegistry();
        Vtl::SimR35Identity identity;
        identity.model = kModel;
        identity.serialNumber = serial();
        identity.pin = kPin;
        identity.simCardPin = kSimPin;
        identity.simCardPuk = kPuk;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(VtlTest::connectFromMainWindow(serial(), QString::number(kPin)));
        // Every debug category of the program on: none may carry a code either.
        m_log = std::make_unique<LogRecorder>();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nvtl.simulator.debug=false"));
        m_messages = std::make_unique<VtlTest::MessageAnswers>();
    }

    void cleanupTestCase()
    {
        m_messages.reset();
        VtlTest::disconnectFromMainWindow();
        if (m_simulator)
            m_simulator->stop();
        QLoggingCategory::setFilterRules(QString());
        const QStringList lines = m_log ? m_log->lines() : QStringList();
        m_log.reset();
        QVERIFY(!lines.isEmpty());
        // A code shows as itself, not as a few digits inside a longer number (an object's
        // accessibility id) or among the hexadecimal digits of a pointer, which are left out.
        QList<QRegularExpression> shown;
        for (const QString& code : {kSimPin, kWrongSimPin, kPuk, kNewSimPin, kNetworkKey})
            shown << QRegularExpression(
                QStringLiteral("(?<![0-9])%1(?![0-9])").arg(QRegularExpression::escape(code)));
        const QRegularExpression pointer(QStringLiteral("\\b0x[0-9A-Fa-f]+\\b"));
        for (const QString& line : lines) {
            const QString text = QString(line).remove(pointer);
            for (const QRegularExpression& code : shown)
                QVERIFY2(!code.match(text).hasMatch(), qPrintable(line));
        }
    }

    // Added, edited and removed from the window; what the window saved is what the next start
    // reads.
    void entriesAreAddedEditedRemovedAndKept()
    {
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        const QString added = QString::fromLatin1(Vtl::simModel(kAddedModel).defaultSerialNumber);
        QCOMPARE(rowOf(window, serial()), -1);
        QCOMPARE(rowOf(window, added), -1);
        QVERIFY(addEntry(window, kModel, serial(), QStringLiteral("on the cable")));
        QVERIFY(addEntry(window, kAddedModel, added, QStringLiteral("spare")));
        QVERIFY(rowOf(window, serial()) >= 0);
        QVERIFY(rowOf(window, added) >= 0);
        QVERIFY(!window->leftArea()->isVisible());

        QVERIFY(editEntry(window, added));
        QLineEdit* note =
            window->editPage()->findChild<QLineEdit*>(QStringLiteral("lineEdit_note"));
        QCOMPARE(note->text(), QStringLiteral("spare"));
        note->clear();
        QTest::keyClicks(note, QStringLiteral("lab 2"));
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_Ok"));
        QVERIFY(rowOf(window, QStringLiteral("lab 2")) >= 0);

        // A cancelled edit changes nothing.
        QVERIFY(editEntry(window, added));
        note->clear();
        QTest::keyClicks(note, QStringLiteral("never kept"));
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_Cancel"));
        QCOMPARE(rowOf(window, QStringLiteral("never kept")), -1);

        // The next start reads the file the window saved.
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        devices->clear();
        QCOMPARE(devices->load(), Status_Ok);
        window->refresh();
        QVERIFY(rowOf(window, added) >= 0);
        QVERIFY(rowOf(window, QStringLiteral("lab 2")) >= 0);
        QVERIFY(rowOf(window, serial()) >= 0);

        window->tableView()->selectRow(rowOf(window, added));
        QVERIFY(trigger(window, "actionTB3"));
        QVERIFY(window->removePage()->isVisible());
        QVERIFY(VtlTest::clickButton(window->removePage(), "toolButton_remove"));
        QCOMPARE(rowOf(window, added), -1);
        devices->clear();
        QCOMPARE(devices->load(), Status_Ok);
        window->refresh();
        QCOMPARE(rowOf(window, added), -1);
        QVERIFY(rowOf(window, serial()) >= 0);
    }

    // The connected analyzer's access code goes to it and into its entry.
    void accessCodeGoesToTheAnalyzer()
    {
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        QVERIFY(editEntry(window, serial()));
        const int codes = count(Consts::TelegramIdentifier_Settings_AnalyzerCode);
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_pin"));
        QCOMPARE(window->rightArea()->currentIndex(),
                 int(Vtl15CwiAnalyzerBase::RightPage_DevicePin));
        Vtl15CdbDevicePin* page = window->devicePinPage();
        QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_new_pin")),
                         kNewAccessCode);
        QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_confirm")),
                         kNewAccessCode);
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(page, "toolButton_Ok"));
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_AnalyzerCode), codes + 1);
        QCOMPARE(window->editPage()->unit().code().toString(), kNewAccessCode);
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_Ok"));
        // Kept in the file the next start reads.
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        devices->clear();
        QCOMPARE(devices->load(), Status_Ok);
        const int row = devices->indexOf(kModel, serial());
        QVERIFY(row >= 0);
        QCOMPARE(devices->device(row).code().toString(), kNewAccessCode);
    }

    // Client settings read from the analyzer, changed and written back.
    void wifiSettingsGoToTheAnalyzer()
    {
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        QVERIFY(editEntry(window, serial()));
        const int exchanges = count(Consts::TelegramIdentifier_Settings_WiFiConfiguration);
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_wifi"));
        QVERIFY(waitForRightPage(window, Vtl15CwiAnalyzerBase::RightPage_WiFiSettings));
        Vtl::WiFiSettings* page = window->wifiSettingsPage();
        QVERIFY(!page->isOffline());
        QTest::mouseClick(page->findChild<QRadioButton*>(QStringLiteral("clientRadioButton")),
                          Qt::LeftButton);
        Vtl15CdbWiFiSettings* client = page->clientPage();
        QLineEdit* ssid = client->findChild<QLineEdit*>(QStringLiteral("le_ssid"));
        ssid->clear();
        QTest::keyClicks(ssid, QStringLiteral("substation"));
        QTest::mouseClick(client->findChild<QCheckBox*>(QStringLiteral("cb_key_refresh")),
                          Qt::LeftButton);
        QTest::keyClicks(client->findChild<QLineEdit*>(QStringLiteral("le_key")), kNetworkKey);
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(page, "tb_ok"));
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_WiFiConfiguration), exchanges + 2);

        // Opened again, the page shows what the analyzer now holds.
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_wifi"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return count(Consts::TelegramIdentifier_Settings_WiFiConfiguration) == exchanges + 3
                    && window->pendingTaskIds().isEmpty();
            },
            VtlTest::kWaitTimeoutMs));
        QCOMPARE(ssid->text(), QStringLiteral("substation"));
        QVERIFY(VtlTest::clickButton(page, "tb_cancel"));
        closeEditPage(window);
    }

    // The card waits for its PIN: the GSM settings ask for it; a wrong PIN is refused and
    // reported, the right one lets the settings through.
    void simCardPinIsAskedForTheGsmSettings()
    {
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(simCardRequest(), int(Vtl15CplStatusData::SimCardRequest_Pin),
                                  VtlTest::kWaitTimeoutMs);
        const int pins = count(Consts::TelegramIdentifier_Settings_SimCardPinCode);
        const int writes = count(Consts::TelegramIdentifier_Settings_GsmConfiguration);
        Vtl15CdbSimCardPinEnter* dialog = window->simCardPinDialog();

        QVERIFY(acceptGsmSettings(window, QStringLiteral("41")));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QLineEdit* pin = dialog->findChild<QLineEdit*>(QStringLiteral("le_pin"));
        QCOMPARE(pin->echoMode(), QLineEdit::Password);
        QTest::keyClicks(pin, kWrongSimPin);
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(dialog, "toolButton_Ok"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetFailed},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_SimCardPinCode), pins + 1);
        QCOMPARE(int(analyzer()->simCardState()), int(Vtl::SimSubscriberCard::State_WaitsForPin));
        // Read once for the page; nothing written.
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_GsmConfiguration), writes + 1);

        closeEditPage(window);
        QVERIFY(acceptGsmSettings(window, QStringLiteral("42")));
        QVERIFY(dialog->isVisible());
        QVERIFY(pin->text().isEmpty());
        QTest::keyClicks(pin, kSimPin);
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(dialog, "toolButton_Ok"));
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(int(analyzer()->simCardState()), int(Vtl::SimSubscriberCard::State_Ready));
        // A second read for the page, then the write.
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_GsmConfiguration), writes + 3);
        QTRY_COMPARE_WITH_TIMEOUT(simCardRequest(), int(Vtl15CplStatusData::SimCardRequest_Ready),
                                  VtlTest::kWaitTimeoutMs);

        // The card is ready: the settings go at once.
        m_messages->clear();
        closeEditPage(window);
        QVERIFY(acceptGsmSettings(window, QStringLiteral("43")));
        QVERIFY(!dialog->isVisible());
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_SimCardPinCode), pins + 2);
        closeEditPage(window);
    }

    // A card blocked by wrong PINs asks for its PUK: the unlock dialog takes it with a new PIN.
    void blockedSimCardIsUnlocked()
    {
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        analyzer()->setSimCardState(Vtl::SimSubscriberCard::State_WaitsForPuk);
        QTRY_COMPARE_WITH_TIMEOUT(simCardRequest(), int(Vtl15CplStatusData::SimCardRequest_Puk),
                                  VtlTest::kWaitTimeoutMs);
        const int unlocks = count(Consts::TelegramIdentifier_Settings_SimCardPukCode);
        Vtl15CdbSimCardUnlock* dialog = window->simCardUnlockDialog();

        // Cancelled: nothing goes to the analyzer.
        QVERIFY(acceptGsmSettings(window, QStringLiteral("44")));
        QVERIFY(dialog->isVisible());
        QVERIFY(!window->simCardPinDialog()->isVisible());
        QVERIFY(VtlTest::clickButton(dialog, "toolButton_Cancel"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(window->pendingTaskIds().isEmpty());
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_SimCardPukCode), unlocks);

        closeEditPage(window);
        QVERIFY(acceptGsmSettings(window, QStringLiteral("45")));
        QVERIFY(dialog->isVisible());
        QLineEdit* puk = dialog->findChild<QLineEdit*>(QStringLiteral("le_puk"));
        QLineEdit* pin = dialog->findChild<QLineEdit*>(QStringLiteral("le_pin"));
        QVERIFY(puk->text().isEmpty());
        QTest::keyClicks(puk, kPuk);
        QTest::keyClicks(pin, kNewSimPin);
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(dialog, "toolButton_Ok"));
        QVERIFY(waitUntilIdle(window));
        QTRY_COMPARE_WITH_TIMEOUT(m_messages->asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(count(Consts::TelegramIdentifier_Settings_SimCardPukCode), unlocks + 1);
        QCOMPARE(int(analyzer()->simCardState()), int(Vtl::SimSubscriberCard::State_Ready));
        QCOMPARE(analyzer()->simCardPin(), kNewSimPin);
        closeEditPage(window);
    }

    // An OQT-R26Kx has no modem of its own: the address and port of its GSM link are kept in its
    // entry only. With no analyzer connected its GSM page opens at once, without the connection
    // wizard or a message, and what the user puts there is what the next start reads.
    void r26kxGsmSettingsAreKeptInTheDatabase()
    {
        QVERIFY(VtlTest::disconnectFromMainWindow());
        Vtl15CwiAnalyzerBase* window = openDatabase();
        QVERIFY(window);
        const QString model = QStringLiteral("OQT-R26Kx");
        const QString kx = QStringLiteral("280042");
        QVERIFY(addEntry(window, model, kx, QStringLiteral("modem on site")));
        QVERIFY(editEntry(window, kx));
        m_messages->clear();
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_gsm"));
        QCOMPARE(window->rightArea()->currentIndex(),
                 int(Vtl15CwiAnalyzerBase::RightPage_GsmSettings));
        Vtl15CdbGsmSettings* page = window->gsmSettingsPage();
        QVERIFY(page->isVisible());
        QVERIFY(page->isOffline());
        const QStringList octets{"10", "20", "30", "40"};
        for (int i = 0; i < octets.size(); ++i) {
            QLineEdit* field = page->findChild<QLineEdit*>(QStringLiteral("le_ip_%1").arg(i));
            field->clear();
            QTest::keyClicks(field, octets.at(i));
        }
        QLineEdit* port = page->findChild<QLineEdit*>(QStringLiteral("le_ip_port"));
        port->clear();
        QTest::keyClicks(port, QStringLiteral("5001"));
        QVERIFY(VtlTest::clickButton(page, "tb_ok"));
        QVERIFY(VtlTest::clickButton(window->editPage(), "toolButton_Ok"));
        QVERIFY(m_messages->asked().isEmpty());
        QVERIFY(window->pendingTaskIds().isEmpty());

        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        devices->clear();
        QCOMPARE(devices->load(), Status_Ok);
        const int row = devices->indexOf(model, kx);
        QVERIFY(row >= 0);
        const Vtl15CmgAnalyzerAdditionalInfo info = devices->device(row).additionalInfo();
        QCOMPARE(info.text(QStringLiteral("ip")), QStringLiteral("10.20.30.40"));
        QCOMPARE(info.text(QStringLiteral("port")), QStringLiteral("5001"));
    }
};

VTL_JOURNEY_MAIN(TstUserJobAnalyzerDatabase)
#include "tst_userjobanalyzerdatabase.moc"
