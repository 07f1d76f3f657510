// ctest-labels: gui
// ctest-links: vtl_testfakes vtl_models_catalogue
// The data removal dialog against a transfer commander that keeps its tasks: which buttons the
// ticked points and the model allow, the removal and format tasks it queues (or does not, when
// a question is declined or the analyzer records), the memory it shows, and which completions
// end its busy state with which notice.
#include "EraseDataScreens.h"
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "ReadRemoteSettingsTelegram.h"
#include "RecordedMessages.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15Cpi.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>

#include <limits>

using namespace Vtl15;

namespace {

using Operations = QList<int>;

// Everything but the model name is fixed, so tests that switch models differ in nothing else. It
// also builds the units of tasks that the dialog did not queue itself.
Vtl15CmgAnalyzerUnit unitOf(const QString& model)
{
    const Vtl15Imd medium(model, QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), model, QStringLiteral("/dev/null"),
                          Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// Gives a reference into the import presenter's singleton. What a test writes here is what the
// dialog displays at the next completed size request, and it outlives the test.
Vtl15CpiMemory& memory()
{
    return Vtl15CagPresenterImport::instance()->importModel()->memory();
}

// Also a reference into a singleton. The recording state set through it decides whether a
// confirmed removal is queued or refused.
Vtl15CplStatusData& status()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

// The main window's screens as the format's end asks them.
class Screens final : public EraseDataScreens
{
public:
    // Answers with whatever the test put in the field, which selects the two ways a format can
    // end: at once, or after a further settings reading.
    bool isRecordingSettingsOpen() const override { return recordingSettingsOpen; }
    void refreshRecordingSettings() override { ++refreshes; }
    void updateLiveModeTabs() override { ++tabUpdates; }

    bool recordingSettingsOpen = false;
    // Counters rather than flags, so that a call made twice for one format shows up as 2 and fails
    // the comparison with 1.
    int refreshes = 0;
    int tabUpdates = 0;
};

} // namespace

// The tests drive the dialog by clicks, look at what reached the fake commander's queue, and then
// complete those tasks by hand. Nothing finishes by itself, so the busy state between click and
// completion can be examined.
class TstVtl15CdeEraseData : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;

    // Keeps the order of queueing. Comparing the whole list therefore also proves that no further
    // task was queued.
    Operations queuedTypes() const
    {
        Operations types;
        for (const Vtl15CmgTask& task : m_commander->queued)
            types.append(task.operationType());
        return types;
    }
    // The name has to be the object name from the dialog's form. findChild returns null for an
    // unknown one, and the callers use the result directly.
    QToolButton* button(const Vtl15CdeEraseData& dialog, const char* name)
    {
        return dialog.findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // The order is remove, format, close. {false, true, true} is an idle dialog without a ticked
    // point, and three times false is a dialog waiting for a result.
    QList<bool> buttonStates(const Vtl15CdeEraseData& dialog)
    {
        return {button(dialog, "toolButton_remove")->isEnabled(),
                button(dialog, "toolButton_format")->isEnabled(),
                button(dialog, "toolButton_close")->isEnabled()};
    }
    // The norm flag of a point in the settings read from the analyzer.
    static void setNormFlag(int number, bool on)
    {
        // Takes the point's number, counted from 1, whereas the dialog's check boxes go by an
        // index from 0. Point 3 here is pointCheckBox(2) there.
        Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number))
            .general()
            .setEn50160(on);
    }
    // Plays the analyzer's answer to the most recent task of that type. A failed QVERIFY leaves
    // this helper but not the calling test, which goes on with the test already marked as failed.
    void completeLast(Vtl15Imo::Operation type, Status result = Status_Ok)
    {
        const QList<Vtl15CmgTask> tasks = m_commander->queuedOf(type);
        QVERIFY(!tasks.isEmpty());
        m_commander->complete(tasks.last(), result);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // The plain pointer has to be taken before the move in the next statement, after which the
        // unique_ptr is empty and the task admiral holds the commander.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
    }

    // Runs before every data row, so each one starts with an empty queue, an R35 as the present
    // analyzer and no recording in progress. The queue comparisons and the removal tests rely on
    // all three.
    void init()
    {
        m_commander->queued.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(QStringLiteral("OQT-R35")));
        // The "recording" row leaves the singleton in the in-progress state. Without this reset
        // the removals of later tests would be refused.
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_Stopped);
    }

    // The unit and the norm flags are held by singletons. Clearing them keeps one row's flags out
    // of the next. The loop includes kPointCount because it runs over point numbers, not indexes.
    void cleanup()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        for (int number = 1; number <= Vtl15CdeEraseData::kPointCount; ++number)
            setNormFlag(number, false);
    }

    void formAndShow()
    {
        Vtl15CdeEraseData dialog;
        QCOMPARE(dialog.objectName(), QString("Vtl15CdeEraseData"));
        QCOMPARE(dialog.windowTitle(), QString("Data removal"));
        QCOMPARE(button(dialog, "toolButton_remove")->text(), QString("Remove data"));
        QCOMPARE(dialog.helpPage(), QString("qthelp://oqt/doc/html/analyzer_remote_control.html"));
        // The index starts at 0 and the object name at 1, so index 0 is checkBox_1.
        for (int index = 0; index < Vtl15CdeEraseData::kPointCount; ++index) {
            QVERIFY(dialog.pointCheckBox(index)->isEnabled());
            QCOMPARE(dialog.pointCheckBox(index)->objectName(),
                     QString("checkBox_%1").arg(index + 1));
        }
        // Ticked before showing, so that the check after it proves the dialog unticked the point
        // and did not merely start empty.
        dialog.pointCheckBox(1)->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Showing asks for the sizes and unticks every point.
        QCOMPARE(queuedTypes(), Operations{Vtl15Imo::Operation_PointSize});
        QVERIFY(!dialog.pointCheckBox(1)->isChecked());
        // With the ticks gone there is nothing to remove, so Remove is off while formatting and
        // closing remain possible.
        QCOMPARE(buttonStates(dialog), (QList<bool>{false, true, true}));
    }

    // The clicks are check box indexes, and each click toggles its box. For {0, 3, 0} box 0 goes
    // on, box 3 goes on and box 0 goes off again: one tick remains and Remove stays enabled. For
    // {2, 2} none remains.
    void removeFollowsTheTickedPoints_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("remove");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("one") << QList<int>{2} << true;
        QTest::newRow("one ticked and unticked") << QList<int>{2, 2} << false;
        QTest::newRow("two, one unticked") << QList<int>{0, 3, 0} << true;
    }
    void removeFollowsTheTickedPoints()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, remove);
        Vtl15CdeEraseData dialog;
        for (int index : clicks)
            dialog.pointCheckBox(index)->click();
        QCOMPARE(button(dialog, "toolButton_remove")->isEnabled(), remove);
    }

    // The R57-family meters' cards are out of reach: only Close, and no size request.
    void linuxMetersOnlyClose()
    {
        // Replaces the R35 that init() has set, before the dialog is created.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(QStringLiteral("OQT-R57")));
        Vtl15CdeEraseData dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(buttonStates(dialog), (QList<bool>{false, false, true}));
        for (int index = 0; index < Vtl15CdeEraseData::kPointCount; ++index) {
            QVERIFY(!dialog.pointCheckBox(index)->isEnabled());
            QVERIFY(!dialog.pointProgressBar(index)->isEnabled());
        }
        QVERIFY(m_commander->queued.isEmpty());
    }

    // Each reading replaces the last: the bar takes the share truncated to whole per cent (none
    // for a share that is not a number, at most 100), the label the size in its binary unit.
    void memoryOfThePoints_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("unit");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // 42.9 is cut to 42, not rounded to 43. The size is 3 * 1024 * 1024 / 2 = 1572864 bytes,
        // which is 1.5 when divided by 1024 twice.
        QTest::newRow("1.5 MB") << 42.9 << quint64(3 * 1024 * 1024 / 2) << 42 << 1.5 << "MB";
        QTest::newRow("empty") << 0.0 << quint64(0) << 0 << 0.0 << "B";
        // Truncation at its most visible: 99.99 gives 99, so a card that is not quite full does
        // not show 100. 1024 bytes is the first size shown in KB; 1023 in the next row is still in
        // bytes.
        QTest::newRow("one kilobyte") << 99.99 << quint64(1024) << 99 << 1.0 << "KB";
        QTest::newRow("below a kilobyte") << 100.0 << quint64(1023) << 100 << 1023.0 << "B";
        // 2^64 - 1 bytes divided by 2^60 is a hair under 16 and prints as 16.00, so the units have
        // to reach as far as EB.
        QTest::newRow("largest size")
            << 100.0 << std::numeric_limits<quint64>::max() << 100 << 16.0 << "EB";
        // Converting NaN to an integer is undefined in C++, so it has to be caught before the
        // cast. The rows after it hold the bar within 0 to 100 from both sides.
        QTest::newRow("share not a number") << nan << quint64(10) << 0 << 10.0 << "B";
        QTest::newRow("share over the card") << 250.0 << quint64(10) << 100 << 10.0 << "B";
        QTest::newRow("negative share") << -3.0 << quint64(10) << 0 << 10.0 << "B";
    }
    void memoryOfThePoints()
    {
        QFETCH(double, share);
        QFETCH(quint64, bytes);
        QFETCH(int, bar);
        QFETCH(double, number);
        QFETCH(QString, unit);
        const auto point = [](int pointNumber) {
            return Vtl15CmgMeasurementPointNumber::fromNumber(pointNumber);
        };
        // A first reading that differs from the row's bar value, so the second comparison shows a
        // real replacement.
        memory().setSpaceUtilization(point(1), 50.0);
        memory().setDataSize(point(1), 1);
        Vtl15CdeEraseData dialog;
        // Creating the dialog asks for nothing. The size request comes with showing it, which is
        // why the test has to show the window before it can complete one.
        QVERIFY(m_commander->queued.isEmpty());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        completeLast(Vtl15Imo::Operation_PointSize);
        QCOMPARE(dialog.pointProgressBar(0)->value(), 50);
        // Changing the memory is not enough by itself: the test then completes a size request,
        // which is the dialog's cue to read the values again.
        memory().setSpaceUtilization(point(1), share);
        memory().setDataSize(point(1), bytes);
        completeLast(Vtl15Imo::Operation_PointSize);
        QCOMPARE(dialog.pointProgressBar(0)->value(), bar);
        // A leading space, the number with two decimals in the default locale, then the unit
        // without a gap: 1.5 and MB give " 1.50MB" where the decimal sign is a point. Using
        // QLocale here keeps the test independent of the machine's language.
        QCOMPARE(dialog.pointUsageLabel(0)->text(),
                 QLocale().toString(number, 'f', 2).prepend(' ') + unit);
    }

    // The removal of points 1 and 3 is one task holding exactly those points, each with the norm
    // flag of its own point in the settings read from the analyzer.
    void removalQueuesTheTickedPoints_data()
    {
        // The answer given to each question: 1 confirms and 0 declines.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<Operations>("queued");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("confirmed")
            << 1 << int(Vtl15CplStatusData::AnalyzerState_Stopped)
            << Operations{Vtl15Imo::Operation_PointRemove} << QList<int>{Message_ConfirmRemoveData};
        QTest::newRow("declined") << 0 << int(Vtl15CplStatusData::AnalyzerState_Stopped)
                                  << Operations{} << QList<int>{Message_ConfirmRemoveData};
        // Both messages are expected in this order: the question comes first, and the refusal
        // because of the recording follows the confirmation.
        QTest::newRow("recording")
            << 1 << int(Vtl15CplStatusData::AnalyzerState_InProgress) << Operations{}
            << QList<int>{Message_ConfirmRemoveData, Message_RemoveWhileRecording};
    }
    void removalQueuesTheTickedPoints()
    {
        QFETCH(int, answer);
        QFETCH(int, state);
        QFETCH(Operations, queued);
        QFETCH(QList<int>, messages);
        status().setRecordingState(quint32(state));
        // Points 1 and 2 evaluate a norm, 3 does not; 2 is not removed.
        const QMap<int, bool> norms{{1, true}, {2, true}, {3, false}};
        for (auto it = norms.cbegin(); it != norms.cend(); ++it)
            setNormFlag(it.key(), it.value());
        // Has to exist before the click, since it records the messages and answers the question
        // with the row's value.
        VtlTest::RecordedMessages recorded(answer);
        Vtl15CdeEraseData dialog;
        dialog.pointCheckBox(0)->click();
        dialog.pointCheckBox(2)->click();
        button(dialog, "toolButton_remove")->click();
        QCOMPARE(queuedTypes(), queued);
        QCOMPARE(recorded.ids(), messages);
        QCOMPARE(dialog.isAwaitingResult(), !queued.isEmpty());
        // When nothing was queued the ticks are kept, so Remove stays enabled. While a removal is
        // pending even Close is off.
        QCOMPARE(buttonStates(dialog),
                 queued.isEmpty() ? (QList<bool>{true, true, true})
                                  : (QList<bool>{false, false, false}));
        if (queued.isEmpty())
            return;
        // The cast yields null for any other operation, which the next check turns into a plain
        // failure instead of a crash.
        const auto* removal =
            dynamic_cast<const Vtl15CmoiPointRemove*>(m_commander->queued.first().operation());
        QVERIFY(removal);
        // Point 2 has its flag set but was not ticked, so it must be absent. Points 1 and 3 carry
        // different flags, which would expose one flag being used for all of them.
        QCOMPARE(removal->config().points(),
                 (QMap<Vtl15CmgMeasurementPointNumber, bool>{
                     {Vtl15CmgMeasurementPointNumber::fromNumber(1), true},
                     {Vtl15CmgMeasurementPointNumber::fromNumber(3), false}}));
        // Its completion asks for the sizes again and announces the removal once.
        completeLast(Vtl15Imo::Operation_PointRemove);
        QCOMPARE(queuedTypes().last(), int(Vtl15Imo::Operation_PointSize));
        QCOMPARE(recorded.ids().last(), Message_DataRemoved);
        QVERIFY(!dialog.isAwaitingResult());
        // The points are still ticked after a successful removal, hence Remove is enabled again.
        QCOMPARE(buttonStates(dialog), (QList<bool>{true, true, true}));
    }

    // The format notice stays up until the format has ended; with the recording-settings screen
    // open the end waits for the settings read after the format.
    void formatEndsWithItsNotice_data()
    {
        QTest::addColumn<bool>("settingsOpen");
        QTest::newRow("recording settings closed") << false;
        QTest::newRow("recording settings open") << true;
    }
    void formatEndsWithItsNotice()
    {
        QFETCH(bool, settingsOpen);
        VtlTest::RecordedMessages recorded(1);
        Screens screens;
        screens.recordingSettingsOpen = settingsOpen;
        QWidget window;
        // Declared last and so destroyed first: the dialog is gone before its parent window, which
        // would otherwise delete a child that lives on the stack, and before the screens it refers
        // to.
        Vtl15CdeEraseData dialog(&window, &screens);
        button(dialog, "toolButton_format")->click();
        QCOMPARE(queuedTypes(), Operations{Vtl15Imo::Operation_DiskFormat});
        // The static cast is justified by the comparison just before it, which ends the test
        // unless the one queued task is a disk format.
        QVERIFY(static_cast<const Vtl15CmotDiskFormat*>(m_commander->queued.first().operation())
                    ->backupNorms());
        QVERIFY(dialog.formatProgressDialog());
        QVERIFY(dialog.formatProgressDialog()->isVisible());
        QCOMPARE(dialog.formatProgressDialog()->windowTitle(), QString("Card formatting"));
        QVERIFY(dialog.isAwaitingResult());
        completeLast(Vtl15Imo::Operation_DiskFormat);
        // With the screen open the completed format is only half the work. The dialog queues a
        // settings reading and refreshes the screen, while the notice stays and no end message has
        // appeared. Completing that reading leads to the same end as the closed case.
        if (settingsOpen) {
            QCOMPARE(queuedTypes().last(), int(Vtl15Imo::Operation_SettingsReadRemote));
            QCOMPARE(screens.refreshes, 1);
            QVERIFY(dialog.formatProgressDialog()->isVisible());
            QCOMPARE(recorded.ids(), QList<int>{Message_ConfirmFormatCard});
            completeLast(Vtl15Imo::Operation_SettingsReadRemote);
        }
        // The notice is hidden and not destroyed, as the dialog still returns it here.
        QVERIFY(!dialog.formatProgressDialog()->isVisible());
        QCOMPARE(recorded.ids(), (QList<int>{Message_ConfirmFormatCard, Message_CardFormatted}));
        // One update whichever way the format ended, so the longer way must not count it twice.
        QCOMPARE(screens.tabUpdates, 1);
        QCOMPARE(queuedTypes().last(), int(Vtl15Imo::Operation_PointSize));
        QVERIFY(!dialog.isAwaitingResult());
        QCOMPARE(buttonStates(dialog), (QList<bool>{false, true, true}));
    }

    // Every window's completions reach the dialog: a settings reading or a removal that another
    // window queued, or another operation's failure, does not announce this dialog's pending
    // work.
    void foreignCompletionsLeaveTheWorkPending()
    {
        VtlTest::RecordedMessages recorded(1);
        Vtl15CdeEraseData dialog;
        dialog.pointCheckBox(1)->click();
        button(dialog, "toolButton_remove")->click();
        // These tasks are built here and handed straight to the commander, so the dialog sees
        // completions it did not ask for: first a reading that succeeds, then one that fails.
        // Neither may end the removal or add a message.
        m_commander->complete(
            Vtl15CmgTask(unitOf(QStringLiteral("OQT-R35")), ReadRemoteSettingsTelegram()),
            Status_Ok);
        m_commander->complete(
            Vtl15CmgTask(unitOf(QStringLiteral("OQT-R35")), ReadRemoteSettingsTelegram()),
            Status_OperationError);
        QVERIFY(dialog.isAwaitingResult());
        QCOMPARE(recorded.ids(), QList<int>{Message_ConfirmRemoveData});
        completeLast(Vtl15Imo::Operation_PointRemove);
        QVERIFY(!dialog.isAwaitingResult());
        QCOMPARE(recorded.ids(), (QList<int>{Message_ConfirmRemoveData, Message_DataRemoved}));

        // The same the other way round: with a format pending, a successful removal from elsewhere
        // must neither end the wait nor announce removed data. The last message is still the
        // format's question.
        button(dialog, "toolButton_format")->click();
        m_commander->complete(Vtl15CmgTask(unitOf(QStringLiteral("OQT-R35")),
                                           Vtl15CmoiPointRemove(Vtl15CmdRemoveConfig())),
                              Status_Ok);
        QVERIFY(dialog.isAwaitingResult());
        QCOMPARE(recorded.ids().last(), Message_ConfirmFormatCard);
    }

    // The main window may have queued a settings reading of its own before the dialog opened:
    // while the format itself runs, neither its success nor its failure is the format's end.
    void settingsReadingBeforeTheFormatEndedIsNotItsEnd_data()
    {
        // Both states of the screen are crossed with success and failure. The open screen is the
        // delicate case, because there a settings reading does end the format, though not before
        // the format task itself has completed.
        QTest::addColumn<bool>("settingsOpen");
        QTest::addColumn<int>("result");
        QTest::newRow("read, screen closed") << false << int(Status_Ok);
        QTest::newRow("read, screen open") << true << int(Status_Ok);
        QTest::newRow("failed, screen closed") << false << int(Status_TimedOut);
        QTest::newRow("failed, screen open") << true << int(Status_TimedOut);
    }
    void settingsReadingBeforeTheFormatEndedIsNotItsEnd()
    {
        QFETCH(bool, settingsOpen);
        QFETCH(int, result);
        VtlTest::RecordedMessages recorded(1);
        Screens screens;
        screens.recordingSettingsOpen = settingsOpen;
        QWidget window;
        Vtl15CdeEraseData dialog(&window, &screens);
        button(dialog, "toolButton_format")->click();
        // Comes before the disk format completes. A dialog that went by the operation type alone
        // would take this for its end and drop the notice while the card is still being formatted.
        m_commander->complete(
            Vtl15CmgTask(unitOf(QStringLiteral("OQT-R35")), ReadRemoteSettingsTelegram()),
            Status(result));
        QVERIFY(dialog.isAwaitingResult());
        QVERIFY(dialog.formatProgressDialog()->isVisible());
        QCOMPARE(recorded.ids(), QList<int>{Message_ConfirmFormatCard});
        QCOMPARE(buttonStates(dialog), (QList<bool>{false, false, false}));

        // Now the real end. With the screen open, the reading completed next is the one queued in
        // answer to the finished format.
        completeLast(Vtl15Imo::Operation_DiskFormat);
        if (settingsOpen)
            completeLast(Vtl15Imo::Operation_SettingsReadRemote);
        QVERIFY(!dialog.isAwaitingResult());
        QVERIFY(!dialog.formatProgressDialog()->isVisible());
        // Exactly two messages: the foreign reading, even when it failed, left no trace.
        QCOMPARE(recorded.ids(), (QList<int>{Message_ConfirmFormatCard, Message_CardFormatted}));
    }

    void failedWorkSaysSoAndEnds_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("type");
        QTest::newRow("removal") << "toolButton_remove" << int(Vtl15Imo::Operation_PointRemove);
        QTest::newRow("format") << "toolButton_format" << int(Vtl15Imo::Operation_DiskFormat);
    }

    // A removal or a format that fails ends the wait with the operation error; the format's
    // notice goes, and the dialog is ready again.
    void failedWorkSaysSoAndEnds()
    {
        QFETCH(QString, clicked);
        QFETCH(int, type);
        VtlTest::RecordedMessages recorded(1);
        Vtl15CdeEraseData dialog;
        // Removal needs a ticked point and format does not. Ticking it for both rows lets them
        // share the final state, in which Remove is enabled because a failure keeps the tick.
        dialog.pointCheckBox(1)->click();
        button(dialog, qPrintable(clicked))->click();
        QVERIFY(dialog.isAwaitingResult());
        completeLast(Vtl15Imo::Operation(type), Status_TimedOut);
        QVERIFY(!dialog.isAwaitingResult());
        QCOMPARE(recorded.ids().last(), int(Message_OperationError));
        // In the removal row no format was started, so there may be no notice to look at.
        if (dialog.formatProgressDialog())
            QVERIFY(!dialog.formatProgressDialog()->isVisible());
        QCOMPARE(buttonStates(dialog), (QList<bool>{true, true, true}));
    }

    // Goes through the three actions that queue work when an analyzer is present, namely removing,
    // formatting and showing, and expects an empty queue after all of them. click() on a disabled
    // button does nothing, so the test holds whether the dialog disables its buttons or ignores
    // them.
    void withoutAnAnalyzerNothingIsQueued()
    {
        // Undoes the unit set by init(): a default-constructed unit stands for no analyzer.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        VtlTest::RecordedMessages recorded(1);
        Vtl15CdeEraseData dialog;
        dialog.pointCheckBox(0)->click();
        button(dialog, "toolButton_remove")->click();
        button(dialog, "toolButton_format")->click();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(m_commander->queued.isEmpty());
        QVERIFY(!dialog.isAwaitingResult());
        // Stricter than in the other tests: the format notice must not even have been created,
        // since no format was begun.
        QVERIFY(!dialog.formatProgressDialog());
    }
};

QTEST_MAIN(TstVtl15CdeEraseData)
#include "tst_vtl15cdeerasedata.moc"
