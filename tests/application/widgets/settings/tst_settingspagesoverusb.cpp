// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The analyzer-settings pages against a simulated OQT-R35 on a pseudo-terminal, through the
// program's own module, the admiral and the transfer commander: once connected the time page
// shows the analyzer's clock (read once a second while shown), and "Set" puts the analyzer's
// clock to the PC clock with the success message; the security settings, the display language,
// the heater and a flipped probe are written and come back when a page reads them again; a
// point that recognises its probes shows what the analyzer detected, asked for once a second.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "ReadSettingsTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Cps.h"
#include "Vtl15CwvasAdditional.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// Given to the simulated analyzer and used again in connectAnalyzer(); the two have to agree.
constexpr quint16 kPin = 123;
// The probe types of a measurement point: automatic recognition, and the first clamp model.
constexpr quint8 kAutomaticProbes = 16;
// A fixed type, the counterpart to automatic recognition: with it the page stops asking for
// detected probes.
constexpr quint8 kFirstClampModel = 1;
// Two clock polls and their answers on a loaded machine.
constexpr int kClockTimeoutMs = 20000;

// Takes the place of the message boxes. It answers at once, so no modal dialog halts a test, and
// it keeps the message numbers in order. The tests compare the whole list, so an extra message
// fails as well as a missing one.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 1;
    }
    QList<int> asked;
};

// The date in the program's own pattern 14. The tests use it as a prefix of the clock label,
// leaving the running time out of the comparison.
QString dateText(const QDate& date)
{
    return date.toString(Vtl15CegDateTimeFormater::formatPattern(14));
}

} // namespace

// The slots run in the order written and share one simulator and its connection. The first
// connects, the next ones reuse the connection, and the last two disconnect at their end. The
// check at the start of the later slots lets each of them run alone too.
class TstSettingsPagesOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        // The simulator and the environment variable get the same registry path. It is set before
        // the program's modules are installed.
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().pin = kPin;
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        // The simulator has to be running before a test looks for an analyzer; if it does not
        // start, none of the tests are run.
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        // Only the address of the member is installed, so cleanupTestCase() takes it out again
        // before the test object goes.
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    void cleanupTestCase()
    {
        // The admiral goes first, while the simulator can still answer and the messages and
        // documents are still installed; the simulator is stopped last.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        // The pointer is null when initTestCase() gave up at the folder check.
        if (m_simulator)
            m_simulator->stop();
    }

    // The page is shown before the analyzer is connected, so it has to notice an analyzer that
    // appears later.
    void clockReadAndSetToThePcClock()
    {
        Vtl15CwvasTimeSecurity page;
        page.setTimeZoneAvailable(true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(connectAnalyzer());

        // Move the analyzer's clock three days ahead (after the card log's last recording).
        Vtl15CpsTimeDateTime& clock = Vtl15CagPresenterSettings::instance()->timeDateTime();
        clock.setRequestedTimeZone(0);
        clock.setRequestedDst(false);
        // Three days make the date alone tell the moved clock from the PC clock.
        const QDateTime ahead = QDateTime::currentDateTime().addDays(3);
        clock.setSendDateTime(ahead);
        // Sent as a task of its own, past the page, so the label can show the new date only by
        // reading the analyzer.
        QCOMPARE(status(Vtl15CmgTask(present(), SetDateTimeTelegram())), Status_Ok);

        auto* shown = page.findChild<QLabel*>(QStringLiteral("analyzer_date"));
        // The label changes with one of the page's polls, so the check is repeated until the
        // timeout.
        QTRY_VERIFY_WITH_TIMEOUT(shown->text().startsWith(dateText(ahead.date())), kClockTimeoutMs);
        QVERIFY(page.findChild<QComboBox*>(QStringLiteral("timeZone_comboBox"))->currentIndex()
                >= 0);

        // Cleared so that the list holds only what the click causes.
        m_messages.asked.clear();
        page.findChild<QToolButton*>(QStringLiteral("toolButton_systemTime"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.asked, QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        // The label must go back from the date three days ahead to today's, which takes another
        // poll after the write.
        QTRY_VERIFY_WITH_TIMEOUT(
            shown->text().startsWith(dateText(QDateTime::currentDateTime().date())),
            kClockTimeoutMs);
        const QDateTime analyzer = clock.analyzerDateTime();
        // The label was compared by date only; this checks the time. secsTo() is signed, so the
        // absolute value allows an analyzer that is ahead or behind, by less than a minute.
        QVERIFY(qAbs(analyzer.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void securitySettingsReadBack()
    {
        // A connection left by an earlier slot is used again; connecting happens only when no unit
        // is present.
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(connectAnalyzer());
        // The settings are written by a task, not by clicking in a page, so the boxes below show
        // values that were read back.
        Vtl15CmotAnalyzerSettingsWrite write;
        // The values are mixed: boxes left unchecked would fail on the sleep mode and the
        // anti-theft setting, boxes all checked on the keyboard lock.
        write.valueRef(Vtl15CwvasTimeSecurity::kSleepModeKey) = true;
        write.valueRef(Vtl15CwvasTimeSecurity::kKeyboardLockKey) = false;
        write.valueRef(Vtl15CwvasTimeSecurity::kAntiTheftKey) = true;
        QCOMPARE(status(Vtl15CmgTask(present(), write)), Status_Ok);

        Vtl15CwvasTimeSecurity page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Only this box is waited for; the other two are checked right after it and must be filled
        // by the same read.
        QTRY_VERIFY_WITH_TIMEOUT(
            page.findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isChecked(),
            VtlTest::kWaitTimeoutMs);
        QVERIFY(page.findChild<QCheckBox*>(QStringLiteral("checkBox_antiTheft"))->isChecked());
        QVERIFY(!page.findChild<QCheckBox*>(QStringLiteral("checkBox_keyLocked"))->isChecked());
    }

    // The first page writes and is destroyed at the end of the inner block. A second page, built
    // anew, then has to get both values from the analyzer.
    void languageAndHeaterWrittenAndReadBack()
    {
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(connectAnalyzer());
        m_messages.asked.clear();
        {
            Vtl15CwvasAdditional page;
            page.setLanguageSupported(true);
            page.setSettingsSupported(true);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            auto* language = page.findChild<QComboBox*>(QStringLiteral("cb_language"));
            // The page's own read of the analyzer must be in before the test changes anything.
            QTRY_VERIFY_WITH_TIMEOUT(page.pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
            // An index of -1 means that no language is selected yet.
            QTRY_VERIFY_WITH_TIMEOUT(language->currentIndex() >= 0, VtlTest::kWaitTimeoutMs);
            // Picks an entry that is not the current one: 2 becomes 3, anything else becomes 2.
            // Selecting the current entry again would signal no change, and no write would follow.
            // The selection itself starts the write; there is no button to press.
            language->setCurrentIndex(language->currentIndex() == 2 ? 3 : 2);
            QTRY_COMPARE_WITH_TIMEOUT(m_messages.asked, QList<int>{Message_SettingsWriteCompleted},
                                      VtlTest::kWaitTimeoutMs);
            m_wantedLanguage = language->currentIndex();
            auto* heater = page.findChild<QToolButton*>(QStringLiteral("tb_heater"));
            // Taken before the click, which toggles the button.
            m_wantedHeater = !heater->isChecked();
            heater->click();
            // The list is not cleared after the language, so the heater's message is the second of
            // two equal entries.
            QTRY_COMPARE_WITH_TIMEOUT(
                m_messages.asked,
                (QList<int>{Message_SettingsWriteCompleted, Message_SettingsWriteCompleted}),
                VtlTest::kWaitTimeoutMs);
        }
        Vtl15CwvasAdditional again;
        again.setLanguageSupported(true);
        again.setSettingsSupported(true);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE_WITH_TIMEOUT(
            again.findChild<QComboBox*>(QStringLiteral("cb_language"))->currentIndex(),
            m_wantedLanguage, VtlTest::kWaitTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            again.findChild<QToolButton*>(QStringLiteral("tb_heater"))->isChecked(), m_wantedHeater,
            VtlTest::kWaitTimeoutMs);
    }

    void flippedProbeWrittenAndReadBack()
    {
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(connectAnalyzer());
        m_messages.asked.clear();
        // Declared outside the block because the second page is compared with it after the first
        // is gone.
        bool reversed = false;
        {
            Vtl15CwvasClamps page;
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            auto* l2 = page.findChild<QToolButton*>(QStringLiteral("tb_l2"));
            // The second line of the text holds the direction, which is not known here, so only
            // the fixed first line is matched.
            QTRY_VERIFY_WITH_TIMEOUT(l2->text().startsWith(QLatin1String("L2/B\n")),
                                     VtlTest::kWaitTimeoutMs);
            // A read still under way could set the button again after the click, so the page must
            // be idle before the wanted state is worked out.
            QTRY_VERIFY_WITH_TIMEOUT(page.pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
            reversed = !l2->isChecked();
            l2->click();
            QTRY_COMPARE_WITH_TIMEOUT(m_messages.asked, QList<int>{Message_ProbesSetCompleted},
                                      VtlTest::kWaitTimeoutMs);
            // The success message may come before the page's remaining tasks end; the button must
            // keep its state through those too.
            QTRY_VERIFY_WITH_TIMEOUT(page.pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
            QCOMPARE(l2->isChecked(), reversed);
        }
        // What the analyzer holds, read into the edited document by a page shown anew.
        Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
            .clampsOrientation()
            .setOpposite(Wire_L2, !reversed);
        // The edited document now holds the opposite of what was written, so the right state on
        // this page can only come from its own read of the analyzer.
        Vtl15CwvasClamps again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_VERIFY_WITH_TIMEOUT(again.pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(again.findChild<QToolButton*>(QStringLiteral("tb_l2"))->isChecked(), reversed);
        QCOMPARE(again.findChild<QToolButton*>(QStringLiteral("tb_l2"))->text(),
                 reversed ? QStringLiteral("L2/B\nReversed") : QStringLiteral("L2/B\nDefault"));
        // Ends the connection, so the next slot starts with a new one.
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    // A current point that recognises its probes by itself: once the page's read of the
    // analyzer's settings is in, the four labels name what the analyzer detected on its inputs,
    // marked "(Auto)", and the detected probes are asked for once a second; a point with a fixed
    // probe type, written afterwards, stops that at the page's next read and shows the type "from
    // settings".
    void automaticProbesPolledOnceASecond()
    {
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(connectAnalyzer());
        // Sets one probe type on all four points, so it does not matter which of them the page
        // shows. A failed QCOMPARE in here leaves only the lambda; the failure is recorded, but
        // the slot goes on.
        const auto configureProbes = [this](quint8 clampsType) {
            // Read first, so that the write afterwards sends the analyzer's own settings back with
            // only the probe type changed.
            QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
            Vtl15Cps& edited = Vtl15CagPresenterSettings::instance()->settings(
                Vtl15CagPresenterSettings::SettingsSource_Local);
            for (int number = 1; number <= 4; ++number)
                edited.measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number))
                    .general()
                    .setClampsType(clampsType);
            QCOMPARE(status(Vtl15CmgTask(present(), WriteSettingsTelegram())), Status_Ok);
        };
        configureProbes(kAutomaticProbes);
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // The count before the page is shown. The simulator counts over its whole run, so only the
        // difference belongs to this page.
        const int asked =
            counter.count(Consts::TelegramIdentifier_Settings_AutomaticAccessoriesInfo);

        Vtl15CwvasClamps page;
        QElapsedTimer polling;
        // Started before show(), so the time measured includes the whole span from the first
        // request to the third.
        polling.start();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE_WITH_TIMEOUT(int(page.currentClampsType()), int(kAutomaticProbes),
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY(page.isAccessoryPolling());
        // Three requests span two intervals. With a timer 5 % early that is 2 * 950 = 1900 ms,
        // above the 1800 ms asked for below; requests sent without a pause would arrive far
        // sooner.
        QTRY_VERIFY_WITH_TIMEOUT(
            counter.count(Consts::TelegramIdentifier_Settings_AutomaticAccessoriesInfo)
                >= asked + 3,
            kClockTimeoutMs);
        // The first at once, then one per second (a coarse timer may fire 5 % early).
        QVERIFY2(polling.elapsed() >= 1800, qPrintable(QString::number(polling.elapsed())));
        // Polling goes on, so the names are compared at a moment when no task of the page is
        // pending.
        QTRY_VERIFY_WITH_TIMEOUT(page.pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
        // What the analyzer detected is kept with the remote settings, not with the local ones
        // edited above.
        const Vtl::AutomaticAccessoriesInfoDataContainer& detected =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                .automaticAccessories();
        // In the order of the analyzer's inputs: index 0 to 2 are L1 to L3 and index 3 is N.
        const char* const labels[] = {"probe_l1_label", "probe_l2_label", "probe_l3_label",
                                      "probe_n_label"};
        for (int input = 0; input < 4; ++input) {
            const QString name = detected.accessoryName(input);
            // An empty name would still match a label reading only " (Auto)", so it is ruled out
            // first.
            QVERIFY(!name.isEmpty());
            QCOMPARE(page.findChild<QLabel*>(QLatin1String(labels[input]))->text(),
                     name + QStringLiteral(" (Auto)"));
        }

        configureProbes(kFirstClampModel);
        // Writing the type by a task does not reach the page: it goes on polling with what it last
        // read. Hiding and showing it starts the new read that ends the polling.
        QVERIFY(page.isAccessoryPolling());
        page.hide();
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(!page.isAccessoryPolling(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(int(page.currentClampsType()), int(kFirstClampModel));
        // The name of the clamp model stands on the line before, so only the ending is compared.
        QVERIFY(page.findChild<QLabel*>(QStringLiteral("probe_l1_label"))
                    ->text()
                    .endsWith(QStringLiteral("\n(from settings)")));
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

private:
    // Looks for the analyzer by module name on USB and connects with the PIN given to the
    // simulator. The result has to be checked by the caller, which each slot does with QVERIFY.
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb, kPin);
    }

    // Asked anew for each task, because the present unit changes when a slot connects or
    // disconnects.
    static Vtl15CmgAnalyzerUnit present() { return VtlTest::presentUnit(); }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    // The folder is deleted with this member. It is declared before the simulator, so it is
    // destroyed after it, and the registry and card files last as long as the simulator does.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    ScriptedMessages m_messages;
    // -1 is the index of an empty selection, so a language that was not stored here cannot match a
    // page that has read one.
    int m_wantedLanguage = -1;
    bool m_wantedHeater = false;
};

VTL_TEST_MAIN(TstSettingsPagesOverUsb)
#include "tst_settingspagesoverusb.moc"
