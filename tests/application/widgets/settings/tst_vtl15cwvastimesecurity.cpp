// ctest-labels: gui
// ctest-links: vtl_testfakes vtl_models_catalogue
// The time-and-security page over a transfer commander that only keeps its tasks: the zone
// list and the analyzer's zone, what is sent for the clock, the zone and DST, the recording
// guard, the keyboard code per model family, the three security settings, the messages of the
// results and the GPS display.
#include "FakeTransferCommander.h"
#include "GetDateTimeTelegram.h"
#include "ModelModules.h"
#include "SetDateTimeTelegram.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimerEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Replaces the modal message boxes: each request is recorded and answered with 1 at once, so a
// page that asks or reports something goes on without waiting for a user.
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

// Builds a unit that differs from the others only in its model, since the page picks its keyboard
// code rule by model. The remaining identity values are fixed, and the link is USB.
Vtl15CmgAnalyzerUnit unitOf(const QString& model)
{
    const Vtl15Imd medium(model, QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), model, QStringLiteral("/dev/null"),
                          Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// The clock record belongs to the settings singleton, so it is shared by the page and the tests
// and keeps its values from one test to the next; init() does not reset it. A test that depends on
// a zone therefore sets it before it completes a read.
Vtl15CpsTimeDateTime& analyzerClock()
{
    return Vtl15CagPresenterSettings::instance()->timeDateTime();
}

// Finds a widget by its object name in the page. A name or type that does not match gives null,
// and the callers use the result directly, so a widget renamed in the page has to be renamed here
// too.
template <typename Widget>
Widget* child(QWidget* page, const char* name)
{
    return page->findChild<Widget*>(QLatin1String(name));
}

} // namespace

// Each test builds its own page, works its widgets by object name, then looks at the tasks the
// fake commander has queued and completes them by hand. No analyzer is involved, so a result
// reaches the page exactly when a test calls complete() or completeWith().
class TstVtl15CwvasTimeSecurity : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    // Installed by address for the whole run, so the tests can read which messages the page asked
    // for and in what order.
    ScriptedMessages m_messages;

    // The page's last get-date-time task completed.
    void completeClock(Vtl15CwvasTimeSecurity& page)
    {
        // The last read is the one to complete, because a connection, a shown page and timer ticks
        // may have queued several. A failed check here returns only from this helper; the calling
        // test runs on to its own checks.
        const QList<Vtl15CmgTask> reads = m_commander->queuedOf(Vtl15Imo::Operation_DateTimeGet);
        QVERIFY(!reads.isEmpty());
        m_commander->complete(reads.last(), Status_Ok);
        Q_UNUSED(page)
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // The plain pointer is taken before the move, as the admiral owns the commander
        // afterwards. It is valid only while the admiral keeps that commander.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    // The installed handler is a member of this test object, so it is taken out before the object
    // goes away.
    void cleanupTestCase() { Vtl15IdgMessages::setInstalled(nullptr); }

    // Runs before every test function and every data row. It resets the shared state the tests
    // change: the task queue, the recorded messages, the present unit and the recording state.
    void init()
    {
        m_commander->queued.clear();
        m_messages.asked.clear();
        // The R35 is the default model, which accepts the three-digit code used in
        // resultMessages(); keyboardCode() replaces it with the model of its row.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(QStringLiteral("OQT-R35")));
        // clockRefusedWhileRecording() leaves the shared status in progress. Without this reset, a
        // later test that clicks the clock button would get the refusal instead of a queued task.
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().setRecordingState(
            Vtl15CplStatusData::AnalyzerState_Stopped);
        Vtl15Iwvas::setConnectionWizard(nullptr);
    }

    // Offsets are minutes from UTC, and the position in this list is also the index in the combo
    // box. The other tests rely on the two positions checked here: 15 for UTC and 24 for 345
    // minutes, which is 5 * 60 + 45, or UTC+05:45.
    void zoneList()
    {
        const QList<int>& offsets = Vtl15CwvasTimeSecurity::timeZoneOffsets();
        QCOMPARE(offsets.size(), 40);
        QCOMPARE(offsets.at(15), 0);
        QCOMPARE(offsets.at(24), 345);
        QCOMPARE(Vtl15CwvasTimeSecurity::timeZoneText(offsets.first()),
                 QStringLiteral("UTC-12:00"));
        // A negative offset with a part of an hour: 210 minutes are 3 h 30 min, and the sign must
        // appear once, in front of the hours, not again on the minutes.
        QCOMPARE(Vtl15CwvasTimeSecurity::timeZoneText(-210), QStringLiteral("UTC-03:30"));
        // Zero has a sign of its own, which is not ASCII, hence the conversion from UTF-8.
        QCOMPARE(Vtl15CwvasTimeSecurity::timeZoneText(0), QString::fromUtf8("UTC±00:00"));
        QCOMPARE(Vtl15CwvasTimeSecurity::timeZoneText(offsets.last()), QStringLiteral("UTC+14:00"));
    }

    void analyzerZoneSelected_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<int>("index");
        QTest::newRow("UTC+05:45 with DST") << 345 << true << 24;
        // 570 minutes are 9 h 30 min, so the fourth entry of the list is expected.
        QTest::newRow("UTC-09:30") << -570 << false << 3;
        // 75 minutes would be UTC+01:15, which the list does not hold; -1 is the combo box index
        // for no selection.
        QTest::newRow("not in the list") << 75 << false << -1;
    }

    // Follows one clock result into the page: zone, DST box and date label are all filled from the
    // shared clock record.
    void analyzerZoneSelected()
    {
        QFETCH(int, zone);
        QFETCH(bool, dst);
        QFETCH(int, index);
        Vtl15CwvasTimeSecurity page;
        page.setTimeZoneAvailable(true);
        page.onConnectionChanged(true);
        // Completing the read carries no data of its own here, so the analyzer's values have to be
        // in the shared record before completeClock() makes the page look at them.
        analyzerClock().setTimeZone(zone);
        analyzerClock().setDst(dst);
        analyzerClock().setAnalyzerDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 5, 9)));
        // The expectation must be set before the result is handled. Qt Test also fails the row if
        // the announced warning does not come, so this checks that the page reports the unknown
        // offset.
        if (index < 0)
            QTest::ignoreMessage(QtWarningMsg, "invalid time zone offset: 75");
        completeClock(page);
        auto* combo = child<QComboBox>(&page, "timeZone_comboBox");
        // An unknown zone affects only the selection; the list itself is still filled with all 40
        // entries.
        QCOMPARE(combo->count(), 40);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(child<QCheckBox>(&page, "timeZone_checkBox")->isChecked(), dst);
        // The expected text is put together with the formater's own patterns, so the check holds
        // whichever date and time format is in use: the date, one space, the time.
        QCOMPARE(child<QLabel>(&page, "analyzer_date")->text(),
                 QDate(2026, 3, 2).toString(Vtl15CegDateTimeFormater::formatPattern(14))
                     + QLatin1Char(' ')
                     + QTime(8, 5, 9).toString(Vtl15CegDateTimeFormater::formatPattern(15)));
        // Changing the zone by program stores it and sends nothing.
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).isEmpty());
        // For the offset 75 the page stores 0 as the requested zone. In a full run this is no
        // leftover, as the row before stores -570.
        QCOMPARE(analyzerClock().requestedTimeZone(), index < 0 ? 0 : zone);
    }

    // The list is rebuilt and the analyzer's zone selected only on the first clock result after
    // a connection or a clock set, and only while the model has zones; in between, a change of
    // the capability empties the list, and later results leave the user's selection alone.
    void zoneListFollowsThePendingResult()
    {
        Vtl15CwvasTimeSecurity page;
        auto* combo = child<QComboBox>(&page, "timeZone_comboBox");
        // Delivers a timer event straight to the page, which makes it queue the next clock read
        // without waiting for a real interval.
        const auto poll = [&page] {
            QTimerEvent tick(0);
            QCoreApplication::sendEvent(&page, &tick);
        };
        // The analyzer already reports a zone, but the model has none, so the first result must
        // leave the list empty.
        page.setTimeZoneAvailable(false);
        analyzerClock().setTimeZone(345);
        page.show();
        completeClock(page);
        QCOMPARE(combo->count(), 0);

        // The result above did not use up the pending selection. With zones available, the next
        // result fills the list and selects 345, at index 24.
        page.setTimeZoneAvailable(true);
        poll();
        completeClock(page);
        QCOMPARE(combo->count(), 40);
        QCOMPARE(combo->currentIndex(), 24);

        // -720 is UTC-12:00, the first entry. As the selection is no longer pending, this result
        // moves neither the combo box from 24 to 0 nor the requested zone from 345.
        analyzerClock().setTimeZone(-720);
        poll();
        completeClock(page);
        QCOMPARE(combo->currentIndex(), 24);
        QCOMPARE(analyzerClock().requestedTimeZone(), 345);

        // The value was true already; the call empties the list all the same, and nothing fills it
        // until a selection is pending again.
        page.setTimeZoneAvailable(true);
        QCOMPARE(combo->count(), 0);

        // A completed clock set makes the selection pending once more. The set alone does not fill
        // the list: the read after it does, and now -720 is taken over at index 0.
        child<QToolButton>(&page, "toolButton_systemTime")->click();
        m_commander->complete(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).last(),
                              Status_Ok);
        poll();
        completeClock(page);
        QCOMPARE(combo->count(), 40);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(analyzerClock().requestedTimeZone(), -720);
    }

    // A change of zone or DST alone must not move the analyzer's clock, so the task goes out with
    // a null date and time next to the requested zone or DST.
    void zoneAndDstChangesSendANullClock()
    {
        Vtl15CwvasTimeSecurity page;
        page.setTimeZoneAvailable(true);
        page.onConnectionChanged(true);
        analyzerClock().setTimeZone(0);
        completeClock(page);
        auto* combo = child<QComboBox>(&page, "timeZone_comboBox");
        QCOMPARE(combo->currentIndex(), 15);
        // A valid time is stored first, so that the null found below can only come from the page
        // clearing it.
        analyzerClock().setSendDateTime(QDateTime::currentDateTime());
        // Qt emits activated() for a choice by the user and not for setCurrentIndex(), so the
        // signal is emitted by hand. Signal and index change together must give a single task.
        emit combo->activated(24);
        combo->setCurrentIndex(24);
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).size(), 1);
        QVERIFY(analyzerClock().sendDateTime().isNull());
        QCOMPARE(analyzerClock().requestedTimeZone(), 345);
        // The first task has not been completed and still counts, so the click on the DST box
        // brings the number to two.
        child<QCheckBox>(&page, "timeZone_checkBox")->click();
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).size(), 2);
        QVERIFY(analyzerClock().requestedDst());
    }

    // The exact time sent cannot be known, so it is checked against the PC clock read before and
    // after the click.
    void clockSetToThePcClock()
    {
        Vtl15CwvasTimeSecurity page;
        const QDateTime before = QDateTime::currentDateTime();
        child<QToolButton>(&page, "toolButton_systemTime")->click();
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).size(), 1);
        // One second of tolerance allows for a clock cut to whole seconds: with 10:00:00.700 read
        // before the click, a stored 10:00:00.000 still passes.
        QVERIFY(analyzerClock().sendDateTime() >= before.addSecs(-1));
        QVERIFY(analyzerClock().sendDateTime() <= QDateTime::currentDateTime());
    }

    // The refusal has two sides: exactly one message is shown, and no clock task is queued.
    void clockRefusedWhileRecording()
    {
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().setRecordingState(
            Vtl15CplStatusData::AnalyzerState_InProgress);
        Vtl15CwvasTimeSecurity page;
        child<QToolButton>(&page, "toolButton_systemTime")->click();
        QCOMPARE(m_messages.asked, QList<int>{Message_SettingWhileRecording});
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_DateTimeSet).isEmpty());
    }

    // The enumerators are cast to int because Qt Test requires the type of every value in a row to
    // match the type of its column.
    void resultMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("message");
        QTest::newRow("clock set") << int(Vtl15Imo::Operation_DateTimeSet) << int(Status_Ok)
                                   << int(Message_SettingSetCompleted);
        // This status alone, among the failures of a clock set listed here, has its own message;
        // the two rows for other failures below share a general one.
        QTest::newRow("clock forbidden")
            << int(Vtl15Imo::Operation_DateTimeSet) << int(Status_Analyzer_TimeChangeForbidden)
            << int(Message_EarlierTimeForbidden);
        // A failed clock set has its own message; the security setting's is for the code.
        QTest::newRow("clock failed") << int(Vtl15Imo::Operation_DateTimeSet)
                                      << int(Status_OperationError) << int(Message_ClockSetFailed);
        QTest::newRow("clock without the log")
            << int(Vtl15Imo::Operation_DateTimeSet) << int(Status_Analyzer_FileMissing)
            << int(Message_ClockSetFailed);
        QTest::newRow("keyboard code failed")
            << int(Vtl15Imo::Operation_KeyboardCodeWrite) << int(Status_OperationError)
            << int(Message_SettingSetFailed);
        QTest::newRow("settings written") << int(Vtl15Imo::Operation_AnalyzerSettingsWrite)
                                          << int(Status_Ok) << int(Message_SettingsWriteCompleted);
        QTest::newRow("settings failed")
            << int(Vtl15Imo::Operation_AnalyzerSettingsWrite) << int(Status_OperationError)
            << int(Message_SettingsWriteFailed);
    }

    // Starts each operation through the page's own controls, so that the completed task is one the
    // page is waiting for, then checks that its result gives exactly one message.
    void resultMessages()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(int, message);
        Vtl15CwvasTimeSecurity page;
        if (type == Vtl15Imo::Operation_DateTimeSet) {
            child<QToolButton>(&page, "toolButton_systemTime")->click();
        } else if (type == Vtl15Imo::Operation_KeyboardCodeWrite) {
            // The code has to pass the page's checks or nothing would be queued: 123 suits the R35
            // set by init(), and both fields hold the same text.
            page.setKeyboardCodeAvailable(true);
            child<QToolButton>(&page, "tb_change")->click();
            child<QLineEdit>(&page, "le_code")->setText(QStringLiteral("123"));
            child<QLineEdit>(&page, "le_confirm")->setText(QStringLiteral("123"));
            child<QToolButton>(&page, "tb_set")->click();
        } else {
            // A click on one security box is enough to queue a settings write.
            child<QCheckBox>(&page, "checkBox_sleepMode")->click();
        }
        const QList<Vtl15CmgTask> sent = m_commander->queuedOf(Vtl15Imo::Operation(type));
        QCOMPARE(sent.size(), 1);
        m_commander->complete(sent.first(), Status(status));
        QCOMPARE(m_messages.asked, QList<int>{message});
    }

    // Covers both directions: a click writes the three settings, and a read after a connection
    // fills the boxes and the stored remote settings.
    void securitySettings()
    {
        Vtl15CwvasTimeSecurity page;
        child<QCheckBox>(&page, "checkBox_keyLocked")->click();
        const QList<Vtl15CmgTask> writes =
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite);
        QCOMPARE(writes.size(), 1);
        const auto* write =
            static_cast<const Vtl15CmotAnalyzerSettingsWrite*>(writes.first().operation());
        // One click sends all three keys, not only the changed one. Key 6 is the keyboard lock and
        // carries the new state; key 7 goes along with the unchecked state of its box.
        QCOMPARE(write->values().keys(), (QList<int>{0, 6, 7}));
        QCOMPARE(write->value(6), QVariant(true));
        QCOMPARE(write->value(7), QVariant(false));

        // A connection queues the settings read that is completed below.
        page.onConnectionChanged(true);
        // The answer sets keys 7 and 0 but not 6. The lock box, checked by the click above, must
        // end up unchecked, which shows that the page follows the analyzer's answer and not its
        // earlier state.
        Vtl15CmotAnalyzerSettingsRead read;
        read.valueRef(7) = true;
        read.valueRef(0) = true;
        m_commander->completeWith(
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsRead).last(), read,
            Status_Ok);
        QVERIFY(child<QCheckBox>(&page, "checkBox_sleepMode")->isChecked());
        QVERIFY(!child<QCheckBox>(&page, "checkBox_keyLocked")->isChecked());
        QVERIFY(child<QCheckBox>(&page, "checkBox_antiTheft")->isChecked());
        // The answer has to reach the remote settings of the presenter as well, not just the check
        // boxes.
        const Vtl15CpsTimeSecurity& remote =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                .time()
                .security();
        QVERIFY(remote.sleepMode().value());
        QVERIFY(!remote.keyboardLock().value());

        // A disconnection unchecks the three and leaves the dates shown.
        const QString shown = child<QLabel>(&page, "analyzer_date")->text();
        page.onConnectionChanged(false);
        QVERIFY(!child<QCheckBox>(&page, "checkBox_sleepMode")->isChecked());
        QVERIFY(!child<QCheckBox>(&page, "checkBox_antiTheft")->isChecked());
        QCOMPARE(child<QLabel>(&page, "analyzer_date")->text(), shown);
    }

    // A row expects either a task with an empty status or a status text with no task. The valid
    // length depends on the model: two digits are refused for the R35 and accepted for the R57.
    void keyboardCode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("R35 three digits") << "OQT-R35"
                                          << "123"
                                          << "123"
                                          << "" << true;
        // Both entries have the length the R35 accepts, so the difference between them is the only
        // reason to refuse.
        QTest::newRow("mismatch") << "OQT-R35"
                                  << "123"
                                  << "124"
                                  << "Keyboard code mismatch" << false;
        QTest::newRow("R35 two digits") << "OQT-R35"
                                        << "12"
                                        << "12"
                                        << "Invalid keyboard code" << false;
        QTest::newRow("R57 two digits") << "OQT-R57"
                                        << "12"
                                        << "12"
                                        << "" << true;
        // The same code passes for the R35, so here the refusal comes from the model name alone.
        QTest::newRow("no model") << "NO-MODEL"
                                  << "123"
                                  << "123"
                                  << "Invalid keyboard code" << false;
    }

    // Enters a code twice and sets it, then follows either the refusal or the write up to its
    // completion.
    void keyboardCode()
    {
        QFETCH(QString, model);
        QFETCH(QString, code);
        QFETCH(QString, confirm);
        QFETCH(QString, status);
        QFETCH(bool, sent);
        // Replaces the unit from init() before the page is built, so the page works with the model
        // of the row from the start.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(model));
        Vtl15CwvasTimeSecurity page;
        page.setKeyboardCodeAvailable(true);
        // The change button opens the editor by switching the stacked widget to its edit page.
        child<QToolButton>(&page, "tb_change")->click();
        QCOMPARE(child<QStackedWidget>(&page, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_editLock"));
        child<QLineEdit>(&page, "le_code")->setText(code);
        child<QLineEdit>(&page, "le_confirm")->setText(confirm);
        child<QToolButton>(&page, "tb_set")->click();
        QCOMPARE(child<QLabel>(&page, "label_status")->text(), status);
        const QList<Vtl15CmgTask> writes =
            m_commander->queuedOf(Vtl15Imo::Operation_KeyboardCodeWrite);
        QCOMPARE(writes.size(), sent ? 1 : 0);
        // A refused code is removed from its field, so the user starts again with an empty one.
        if (!sent) {
            QVERIFY(child<QLineEdit>(&page, "le_code")->text().isEmpty());
            return;
        }
        // The cast relies on queuedOf() having filtered by operation type.
        QCOMPARE(static_cast<const Vtl15CmotKeyboardCodeWrite*>(writes.first().operation())->code(),
                 code);
        // The fields stay filled until the write completes, then both and the status clear.
        QCOMPARE(child<QLineEdit>(&page, "le_code")->text(), code);
        m_commander->complete(writes.first(), Status_Ok);
        QVERIFY(child<QLineEdit>(&page, "le_code")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&page, "le_confirm")->text().isEmpty());
        QCOMPARE(m_messages.asked, QList<int>{Message_SettingSetCompleted});
    }

    // Losing the capability while a code is half entered must release the change button, go back
    // to the empty page and drop the typed digits.
    void lostKeyboardCodeCapabilityClosesTheEditor()
    {
        Vtl15CwvasTimeSecurity page;
        page.setKeyboardCodeAvailable(true);
        child<QToolButton>(&page, "tb_change")->click();
        child<QLineEdit>(&page, "le_code")->setText(QStringLiteral("12"));
        page.setKeyboardCodeAvailable(false);
        QVERIFY(!child<QToolButton>(&page, "tb_change")->isChecked());
        QCOMPARE(child<QStackedWidget>(&page, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_empty"));
        QVERIFY(child<QLineEdit>(&page, "le_code")->text().isEmpty());
    }

    // Moving to a field after a refusal removes the old message, so it does not stay beside a new
    // entry.
    void focusClearsTheCodeMessage()
    {
        Vtl15CwvasTimeSecurity page;
        page.setKeyboardCodeAvailable(true);
        page.show();
        // Focus events need a window that is really on screen, so the test waits for it before it
        // works the widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        child<QToolButton>(&page, "tb_change")->click();
        child<QLineEdit>(&page, "le_code")->setText(QStringLiteral("1"));
        child<QToolButton>(&page, "tb_set")->click();
        QVERIFY(!child<QLabel>(&page, "label_status")->text().isEmpty());
        // The focus change may arrive only through the event loop, hence the retrying check after
        // it.
        child<QLineEdit>(&page, "le_confirm")->setFocus();
        QTRY_VERIFY(child<QLabel>(&page, "label_status")->text().isEmpty());
    }

    // The signal picture starts empty and shows a picture only once a status answer came, also
    // when the page is shown: the picture of the level, or the one of no signal for level 0.
    void gpsPicture_data()
    {
        // With held set, the answer is in the status data before the page exists; otherwise it
        // comes while the page is shown. Level -1 stands for no answer at all.
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("picture");
        QTest::newRow("no answer yet") << false << -1 << "";
        QTest::newRow("an answer of level 0 comes") << false << 0 << "graph_gps_signal_none.png";
        QTest::newRow("an answer of level 4 comes") << false << 4 << "graph_gps_signal_4.png";
        QTest::newRow("the answer held when shown, level 3")
            << true << 3 << "graph_gps_signal_3.png";
    }
    void gpsPicture()
    {
        QFETCH(bool, held);
        QFETCH(int, level);
        QFETCH(QString, picture);
        Vtl15CplStatusData& data = Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        // What an analyzer's status answer does to the live status data.
        const auto answer = [&data](int signalLevel) {
            data.clear();
            data.setGpsSignalLevel(quint8(signalLevel));
            data.setText(Vtl15CplStatusData::Field_State, QStringLiteral("Recording stopped"));
        };
        // The status data is shared, so the answer of the row before is cleared first; otherwise
        // the new page would find it held.
        data.clear();
        if (held)
            answer(level);
        Vtl15CwvasTimeSecurity page;
        page.setGpsAvailable(true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The level is tested as well because the row without an answer has -1, which the cast to
        // quint8 would turn into 255.
        if (!held && level >= 0)
            answer(level);
        const QPixmap shown =
            child<QLabel>(&page, "label_gpsSignalIcon")->pixmap(Qt::ReturnByValue);
        if (picture.isEmpty()) {
            QVERIFY(shown.isNull());
            return;
        }
        // Checked before the comparison because two null pictures would compare equal and hide a
        // picture that did not load.
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(),
                 QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/") + picture).toImage());
    }

    // The background depends on the time alone: green (0, 255, 0) whenever timeFix is set, orange
    // (255, 145, 0) otherwise, so 2D without time looks the same as no signal. The text tells all
    // four cases apart.
    void gps_data()
    {
        QTest::addColumn<bool>("fix2D");
        QTest::addColumn<bool>("timeFix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::newRow("2D") << true << false << "YES (2D)"
                            << "color:rgb(0, 0, 0); background-color:rgb(255, 145, 0)";
        QTest::newRow("time") << false << true << "YES (Time)"
                              << "color:rgb(0, 0, 0); background-color:rgb(0, 255, 0)";
        QTest::newRow("both") << true << true << "YES (2D+Time)"
                              << "color:rgb(0, 0, 0); background-color:rgb(0, 255, 0)";
        QTest::newRow("none") << false << false << "NO SIGNAL"
                              << "color:rgb(0, 0, 0); background-color:rgb(255, 145, 0)";
    }

    void gps()
    {
        QFETCH(bool, fix2D);
        QFETCH(bool, timeFix);
        QFETCH(QString, text);
        QFETCH(QString, style);
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        // Both flags start as the opposite of the row and get their real values only after the
        // page is built. For "both", the page starts from no signal and must follow two changes,
        // so a page that read the status only once would not pass.
        status.setGps2dFix(!fix2D);
        status.setGpsTimeFix(!timeFix);
        Vtl15CwvasTimeSecurity page;
        status.setGps2dFix(fix2D);
        status.setGpsTimeFix(timeFix);
        QCOMPARE(child<QLabel>(&page, "label_gpsSignalText")->text(), text);
        // The colours are set on the analyzer's date label, not on the GPS text.
        QCOMPARE(child<QLabel>(&page, "analyzer_date")->styleSheet(), style);
    }
};

// The test class is declared with Q_OBJECT in a .cpp file, so the generated moc file has to be
// included here.
VTL_TEST_MAIN(TstVtl15CwvasTimeSecurity)
#include "tst_vtl15cwvastimesecurity.moc"
