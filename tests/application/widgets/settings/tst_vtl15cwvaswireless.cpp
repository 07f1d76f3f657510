// ctest-labels: gui
// ctest-links: vtl_testfakes vtl_models_catalogue
// The wireless page over a transfer commander that only keeps its tasks: switching a module off
// asks first, every module write carries all three keys, switching off the module of the
// present link disconnects after the write, the SMS numbers both ways, the one confirmation.
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CwvasWireless.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Records each message the page asks for and returns the scripted answer at once, so questions and
// confirmations need no user.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return answer;
    }
    QList<int> asked;
    // With 1 the page goes ahead, with 0 it takes the question as declined. init() sets it back to
    // 1 before each test.
    int answer = 1;
};

// The medium is a parameter because the page compares the module being switched off with the link
// of the present unit.
Vtl15CmgAnalyzerUnit unitOf(const QString& model, Vtl15Imd::Medium medium)
{
    const Vtl15Imd descriptor(model, QStringLiteral("PA0123"), QStringLiteral("a"),
                              QStringLiteral("1.30"), model, QStringLiteral("/dev/null"), medium);
    return Vtl15CmgAnalyzerUnit(descriptor, QVariant(123));
}

// Gives null for an unknown name, and the callers use the result directly, so the names must match
// those in the page.
QToolButton* button(QWidget& page, const QString& name)
{
    return page.findChild<QToolButton*>(name);
}

} // namespace

// The tests click the page's buttons, read the queued tasks from the fake commander and complete
// them by hand. The present unit is not reset between tests, so each one sets the unit it needs
// before it builds the page.
class TstVtl15CwvasWireless : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    ScriptedMessages m_messages;

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // Kept as a plain pointer before ownership passes to the admiral, so the tests can still
        // reach the queue and emit the connection signal.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    // Removes the handler before the test object that holds it is destroyed.
    void cleanupTestCase() { Vtl15IdgMessages::setInstalled(nullptr); }

    void init()
    {
        m_commander->queued.clear();
        m_messages.asked.clear();
        m_messages.answer = 1;
    }

    // A disconnection is expected only if the module carries the present link: Wi-Fi over Wi-Fi,
    // GSM over GSM, XR-9 over radio. The model counts too, as the last row has the radio link but
    // a model without the module.
    void moduleSwitchedOff_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("writeStatus");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("Wi-Fi over Wi-Fi") << "OQT-R64" << int(Vtl15Imd::Medium_WiFi) << "tb_wifi"
                                          << int(Message_DisableWiFi) << int(Status_Ok) << true;
        // The disconnection follows the end of the write, not its success, so a failed write leads
        // to it as well.
        QTest::newRow("Wi-Fi over Wi-Fi, failed write")
            << "OQT-R64" << int(Vtl15Imd::Medium_WiFi) << "tb_wifi" << int(Message_DisableWiFi)
            << int(Status_OperationError) << true;
        QTest::newRow("Wi-Fi over USB") << "OQT-R64" << int(Vtl15Imd::Medium_Usb) << "tb_wifi"
                                        << int(Message_DisableWiFi) << int(Status_Ok) << false;
        QTest::newRow("XR-9 over GSM") << "OQT-R35" << int(Vtl15Imd::Medium_GSM) << "tb_xr9"
                                       << int(Message_DisableXr9) << int(Status_Ok) << false;
        QTest::newRow("GSM over GSM") << "OQT-R35" << int(Vtl15Imd::Medium_GSM) << "tb_gsm"
                                      << int(Message_DisableGsm) << int(Status_Ok) << true;
        QTest::newRow("XR-9 over radio") << "OQT-R35" << int(Vtl15Imd::Medium_Radio) << "tb_xr9"
                                         << int(Message_DisableXr9) << int(Status_Ok) << true;
        QTest::newRow("XR-9 over radio, model without it")
            << "OQT-R64" << int(Vtl15Imd::Medium_Radio) << "tb_xr9" << int(Message_DisableXr9)
            << int(Status_Ok) << false;
    }

    // Switches one module off, checks the question and the values written, then completes the
    // write and looks for the disconnection.
    void moduleSwitchedOff()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        QFETCH(QString, module);
        QFETCH(int, question);
        QFETCH(int, writeStatus);
        QFETCH(bool, disconnects);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(model, Vtl15Imd::Medium(medium)));
        Vtl15CwvasWireless page;
        // setChecked() does not emit clicked(), so this asks and sends nothing. With all three on,
        // the click below is a switching off whichever module the row names.
        for (const char* name : {"tb_xr9", "tb_gsm", "tb_wifi"})
            button(page, QLatin1String(name))->setChecked(true);
        button(page, module)->click();
        QCOMPARE(m_messages.asked, QList<int>{question});
        const QList<Vtl15CmgTask> writes =
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite);
        QCOMPARE(writes.size(), 1);
        const auto* write =
            static_cast<const Vtl15CmotAnalyzerSettingsWrite*>(writes.first().operation());
        // The keys are 1 for XR-9, 2 for GSM and 3 for Wi-Fi. All three are sent for one click,
        // and the value of the clicked module must be false.
        QCOMPARE(write->values().keys(), (QList<int>{1, 2, 3}));
        QCOMPARE(write->value(module == QLatin1String("tb_xr9")       ? 1
                                  : module == QLatin1String("tb_gsm") ? 2
                                                                      : 3),
                 QVariant(false));

        // The debug output of this category has to be on before the write completes: the message
        // announced below must really be emitted, or Qt Test fails the row.
        VtlTest::DebugOutputOn debug("vtl.widgets.settings");
        if (disconnects)
            QTest::ignoreMessage(QtDebugMsg,
                                 "Module required by active media disabled. Disconnecting...");
        m_commander->complete(writes.first(), Status(writeStatus));
        const QList<Vtl15CmgTask> disconnections =
            m_commander->queuedOf(Vtl15Imo::Operation_Disconnect);
        QCOMPARE(disconnections.size(), disconnects ? 1 : 0);
        // The disconnection is queued with priority 100.
        if (disconnects)
            QCOMPARE(disconnections.first().operation()->priority(), 100);
        // A successful write adds its confirmation to the question, which makes two; after a
        // failed write the question remains the only message.
        QCOMPARE(m_messages.asked.size(), writeStatus == Status_Ok ? 2 : 1);
        // The disconnect is not the page's: its completion is not taken.
        QVERIFY(page.pendingTaskIds().isEmpty());
    }

    // The click has already released the button when the question is asked, so a declined question
    // must check it again, and no task of any kind may be queued.
    void declinedQuestionRestoresTheButton()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        Vtl15CwvasWireless page;
        button(page, QStringLiteral("tb_gsm"))->setChecked(true);
        m_messages.answer = 0;
        button(page, QStringLiteral("tb_gsm"))->click();
        QVERIFY(button(page, QStringLiteral("tb_gsm"))->isChecked());
        QVERIFY(m_commander->queued.isEmpty());
    }

    // The button starts released, so this click switches the module on: the write goes out without
    // a question.
    void switchingOnAsksNothing()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        Vtl15CwvasWireless page;
        button(page, QStringLiteral("tb_xr9"))->click();
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite).size(), 1);
    }

    // A connection makes the page read the module states and the SMS numbers, and the answers
    // replace whatever it showed before.
    void readsAfterAConnection()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        Vtl15CwvasWireless page;
        page.setSmsAlarmSupported(true);
        // All four rows get old text, and the fourth is made active, so the empty rows found at
        // the end prove that the page cleared them.
        for (int row = 1; row <= 4; ++row)
            page.findChild<QLineEdit*>(QStringLiteral("le_number_%1").arg(row))
                ->setText(QStringLiteral("old"));
        button(page, QStringLiteral("tb_numberActive_4"))->setChecked(true);
        // Emitted by the commander, so the page is reached through its own connection to the
        // signal.
        emit m_commander->signalConnectionChanged(true);

        Vtl15CmotAnalyzerSettingsRead modules;
        // Only the GSM key is set in the answer, so the GSM button must be on and the XR-9 button
        // off.
        modules.valueRef(2) = true;
        m_commander->completeWith(
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsRead).first(), modules,
            Status_Ok);
        QVERIFY(button(page, QStringLiteral("tb_gsm"))->isChecked());
        QVERIFY(!button(page, QStringLiteral("tb_xr9"))->isChecked());

        // Two numbers for four rows: the first two are filled in order with their active state,
        // and rows 3 and 4 must become empty and inactive.
        Vtl15CmotSMSAlarmRead numbers;
        numbers.append(QStringLiteral("+48123"), true);
        numbers.append(QStringLiteral("+48456"), false);
        m_commander->completeWith(m_commander->queuedOf(Vtl15Imo::Operation_SMSAlarmRead).first(),
                                  numbers, Status_Ok);
        QStringList shown;
        QList<bool> active;
        for (int row = 1; row <= 4; ++row) {
            shown << page.findChild<QLineEdit*>(QStringLiteral("le_number_%1").arg(row))->text();
            active << button(page, QStringLiteral("tb_numberActive_%1").arg(row))->isChecked();
        }
        QCOMPARE(shown, (QStringList{"+48123", "+48456", "", ""}));
        QCOMPARE(active, (QList<bool>{true, false, false, false}));
    }

    void smsAlarmSend_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::newRow("supported") << true;
        QTest::newRow("not supported") << false;
    }

    // Without support for SMS alarms, the send button must queue nothing.
    void smsAlarmSend()
    {
        QFETCH(bool, supported);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        Vtl15CwvasWireless page;
        page.setSmsAlarmSupported(supported);
        // The spaces around the number are deliberate: the text must be sent exactly as typed.
        page.findChild<QLineEdit*>(QStringLiteral("le_number_2"))->setText(QStringLiteral(" 12 "));
        button(page, QStringLiteral("tb_sendNumbers"))->click();
        const QList<Vtl15CmgTask> writes = m_commander->queuedOf(Vtl15Imo::Operation_SMSAlarmWrite);
        QCOMPARE(writes.size(), supported ? 1 : 0);
        if (!supported)
            return;
        const auto* write = static_cast<const Vtl15CmotSMSAlarmWrite*>(writes.first().operation());
        // The write holds one entry per row, blank ones included, so positions are kept: row 2 of
        // the page is entry 1, and the untouched row 1 is sent as an empty string at entry 0.
        QCOMPARE(write->count(), 4);
        QCOMPARE(write->number(0), QString());
        QCOMPARE(write->number(1), QStringLiteral(" 12 "));
        m_commander->complete(writes.first(), Status_Ok);
        QCOMPARE(m_messages.asked, QList<int>{Message_SettingsWriteCompleted});
    }

    // A lost connection resets the module buttons and the numbers. Clearing the page must not
    // count as a change by the user, so neither a question's write nor a read may be queued.
    void disconnectionClearsThePage()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        Vtl15CwvasWireless page;
        button(page, QStringLiteral("tb_wifi"))->setChecked(true);
        page.findChild<QLineEdit*>(QStringLiteral("le_number_1"))->setText(QStringLiteral("1"));
        emit m_commander->signalConnectionChanged(false);
        QVERIFY(!button(page, QStringLiteral("tb_wifi"))->isChecked());
        QVERIFY(page.findChild<QLineEdit*>(QStringLiteral("le_number_1"))->text().isEmpty());
        QVERIFY(m_commander->queued.isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CwvasWireless)
#include "tst_vtl15cwvaswireless.moc"
