// ctest-labels: gui
// ctest-links: vtl_testfakes
// The data retrieval page against a transfer commander that keeps its tasks: which points can be
// chosen for the sizes the memory model holds, the chain of tasks a reading sends one at a time
// (clock, download, log import, the removal only when asked and confirmed) up to the one
// signalAccepted, a completion of another task left alone, and how a failure or a refused task
// gives the page back to the user, and the switch to mass storage only above 1 MiB of chosen data.
#include "FakeCapabilities.h"
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdaImportProgress.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15Cpi.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>

#include <cmath>

using namespace Vtl15;

namespace {

using Sizes = QList<quint64>;
using Operations = QList<int>;

// Serves both as the present unit set in init() and as the unit of the foreign task in
// readingSendsOneTaskAtATime(). That task therefore differs from the page's own by being another
// task, not by naming another analyzer.
Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), QStringLiteral("OQT-R35"),
                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// The memory model belongs to the import presenter's singleton, so a size written here outlives
// the test that wrote it. init() sets the four sizes back to 0 for that reason.
Vtl15CpiMemory& memory()
{
    return Vtl15CagPresenterImport::instance()->importModel()->memory();
}

// Entry i of the list goes to point number i + 1, so {9300, 0, 5000, 0} gives data to points 1 and
// 3. A point beyond the end of a shorter list would keep its former size, hence the four values in
// each call.
void setSizes(const Sizes& sizes)
{
    for (int i = 0; i < sizes.size(); ++i)
        memory().setDataSize(Vtl15CmgMeasurementPointNumber::fromNumber(i + 1), sizes.at(i));
}

// Entry 0 of the result belongs to point 1, the same order that setSizes() takes, so the sizes and
// the expected flags of a row line up.
QList<bool> enabledBoxes(const Vtl15CwvDataRetrieval& view)
{
    QList<bool> enabled;
    for (int i = 0; i < Vtl15CwvDataRetrieval::kPointCount; ++i)
        enabled.append(view.pointCheckBox(i)->isEnabled());
    return enabled;
}

// Looked up by object name: if the button is renamed in the view this gives null, and the tests
// use the result without a check.
QToolButton* readButton(const Vtl15CwvDataRetrieval& view)
{
    return view.findChild<QToolButton*>(QStringLiteral("readDataButton"));
}

// The screens of the user interface as far as a download asks them: whether one that talks to
// the analyzer online is open.
class OnlineScreens final : public Vtl15IwvAnalysisWindows
{
public:
    // Installs itself on construction and takes the installation back on destruction, so it must
    // be created before the download is started and live until the view is done with it.
    // massStorageAboveOneMebibyte() declares it ahead of the view, which makes it go after the
    // view.
    explicit OnlineScreens(bool open)
        : m_open(open)
    {
        setInstalled(this);
    }
    ~OnlineScreens() override { setInstalled(nullptr); }
    void closeAllPlotWindows() override { }
    void closeAllReportWindows() override { }
    void closeAnalysisScreen() override { }
    bool isOnlineScreenOpen() const override { return m_open; }
    void runAnalyzeAction() override { }
    QString chooseRecordingFile(QWidget*, const QString&) override { return QString(); }

private:
    bool m_open;
};

} // namespace

// The commander, the presenters and their models are shared by the whole run, and each test builds
// its own view on top of them. What a test leaves in the shared objects is reset either by init()
// or by the test itself, as with the recording and mass storage states.
class TstVtl15CwvDataRetrieval : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    // Two media for the capabilities lookup: the USB one is the default, the card one is chosen by
    // the row whose chain has no clock task.
    VtlTest::FakeCapabilities m_usb{Vtl15Imd::Medium_Usb};
    VtlTest::FakeCapabilities m_card{Vtl15Imd::Medium_SDCard};
    // The lookup installed in initTestCase() reads this pointer at each call, so a test changes
    // the medium by redirecting it, without installing another lookup.
    const Vtl15ImtcCapabilities* m_capabilities = &m_usb;

    // Starts a reading of points 1 and 3 and gives the operation types sent so far.
    Operations startReading(Vtl15CwvDataRetrieval& view, bool erase)
    {
        // Point 2 holds 500 bytes but is never ticked. A download that names points 1 and 3 thus
        // shows that the choice counts, not merely the presence of data.
        setSizes({9300, 500, 5000, 0});
        // The boxes are enabled from the sizes here. The second update, after the ticks, lets the
        // rest of the page follow the choice before the button is pressed.
        view.updateView();
        view.pointCheckBox(0)->setChecked(true);
        view.pointCheckBox(2)->setChecked(true);
        view.updateView();
        // setChecked() also works on a disabled box, which is how the recording test gets a tick
        // into the locked choice.
        view.findChild<QCheckBox*>(QStringLiteral("checkBox_delete"))->setChecked(erase);
        // click() does nothing on a disabled button, so the sizes, the updates and the ticks have
        // to come first; otherwise no task would be sent.
        readButton(view)->click();
        return sentTypes();
    }

    // Completed tasks stay in the commander's list, so this is the history of what was sent, in
    // order, and the last entry is the one still to be answered.
    Operations sentTypes() const
    {
        Operations types;
        for (const Vtl15CmgTask& task : m_commander->queued)
            types.append(task.operationType());
        return types;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. From then
        // on the admiral owns the commander and the tests just look into it.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        // The free-space check looks at the configuration folder's volume.
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
        // The lookup is static and captures this test object, so cleanupTestCase() clears it
        // before the object goes away.
        Vtl15CwvDataRetrieval::setCapabilitiesLookup(
            [this](const Vtl15Imd&) { return m_capabilities; });
    }

    void cleanupTestCase() { Vtl15CwvDataRetrieval::setCapabilitiesLookup(nullptr); }

    // Qt Test runs this before each test function and again before each data row, so a row never
    // sees the tasks, the refusal, the medium, the unit or the sizes left by the one before.
    void init()
    {
        m_commander->queued.clear();
        m_commander->refuseTasks = false;
        m_capabilities = &m_usb;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        // No view exists yet at this point, so a new view starts from four empty points.
        setSizes({0, 0, 0, 0});
    }

    void pointsFollowTheirSizes_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("no data") << Sizes{0, 0, 0, 0} << QList<bool>{false, false, false, false}
                                 << false;
        // Data in two points that are not neighbours shows that each box follows its own size, and
        // that "select all" needs some data, not data in each point.
        QTest::newRow("points 1 and 3")
            << Sizes{9300, 0, 5000, 0} << QList<bool>{true, false, true, false} << true;
    }

    void pointsFollowTheirSizes()
    {
        QFETCH(Sizes, sizes);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, selectAll);
        Vtl15CwvDataRetrieval view;
        // The usage label still holds the placeholder of its form, as no update has run yet.
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("usage_1"))->text(), QString("##TEXT##"));
        setSizes(sizes);
        view.updateView();
        // One update enables the boxes; the bars and usage labels need the second to catch up with
        // them.
        view.updateView();
        QCOMPARE(enabledBoxes(view), enabled);
        // The bars and usage texts follow their box one update later.
        for (int i = 0; i < Vtl15CwvDataRetrieval::kPointCount; ++i) {
            const QString suffix = QString::number(i + 1);
            QCOMPARE(view.findChild<QProgressBar*>("progressBar_" + suffix)->isEnabled(),
                     enabled.at(i));
            QCOMPARE(view.findChild<QLabel*>("usage_" + suffix)->isEnabled(), enabled.at(i));
        }
        QCOMPARE(view.findChild<QCheckBox*>(QStringLiteral("checkBox_all"))->isEnabled(),
                 selectAll);
        // Data alone is not enough for reading: no box is ticked here, so the button stays
        // disabled in both rows.
        QVERIFY(!readButton(view)->isEnabled());
    }

    // Each bar shows its point's share in whole per cent within 0 to 100: a share that is no
    // number reads as empty, one outside the range as its nearer end (the bar would otherwise keep
    // its previous reading).
    void barsShowEveryShare()
    {
        Vtl15CwvDataRetrieval view;
        const QList<double> shares{std::nan(""), 250.0, -3.0, 42.7};
        // Each bar is first brought to 60. A share that the bar ignored would then show as 60,
        // which is none of the expected values.
        for (int i = 0; i < shares.size(); ++i)
            memory().setSpaceUtilization(Vtl15CmgMeasurementPointNumber::fromNumber(i + 1), 60.0);
        view.updateView();
        for (int i = 0; i < shares.size(); ++i)
            memory().setSpaceUtilization(Vtl15CmgMeasurementPointNumber::fromNumber(i + 1),
                                         shares.at(i));
        view.updateView();
        // NaN gives 0, 250.0 is cut to 100, -3.0 is raised to 0, and 42.7 gives 42, so the
        // fraction is dropped and not rounded to 43.
        const QList<int> expected{0, 100, 0, 42};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(
                view.findChild<QProgressBar*>("progressBar_" + QString::number(i + 1))->value(),
                expected.at(i));
    }

    void selectAllAndShrinkingPoint()
    {
        Vtl15CwvDataRetrieval view;
        setSizes({9300, 0, 5000, 0});
        view.updateView();
        auto* all = view.findChild<QCheckBox*>(QStringLiteral("checkBox_all"));
        all->click();
        QVERIFY(view.pointCheckBox(0)->isChecked() && view.pointCheckBox(2)->isChecked());
        // Point 2 has no data, so "select all" passes it over.
        QVERIFY(!view.pointCheckBox(1)->isChecked());
        QVERIFY(readButton(view)->isEnabled());
        // 9300 bytes read as 9.08 in units of 1024 and as 9.3 in units of 1000, so the check on
        // "9." holds for either.
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("usage_1"))->text().startsWith("9."));
        // Point 1 loses its data while checked: the model's change unchecks it.
        memory().setDataSize(Vtl15CmgMeasurementPointNumber::fromNumber(1), 0);
        // There is no updateView() between the change of size and this check: the page has to
        // react to the model's own notification.
        QVERIFY(!view.pointCheckBox(0)->isChecked());
        QVERIFY(!view.pointCheckBox(0)->isEnabled());
        // Losing one point leaves the rest of the choice as it was.
        QVERIFY(view.pointCheckBox(2)->isChecked());
    }

    void readingSendsOneTaskAtATime_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<int>("answer");
        QTest::addColumn<Operations>("chain");
        // The order matters, as the test compares the list prefix by prefix while the tasks are
        // answered.
        const Operations read{Vtl15Imo::Operation_DateTimeGet, Vtl15Imo::Operation_PointDownload,
                              Vtl15Imo::Operation_LogImport};
        QTest::newRow("read") << false << false << 1 << read;
        QTest::newRow("read and erase")
            << false << true << 1 << (Operations(read) << int(Vtl15Imo::Operation_PointRemove));
        // The question comes before the first task, so declining it cancels the whole reading. The
        // expected chain is empty, not the reading without its removal.
        QTest::newRow("erase declined") << false << true << 0 << Operations{};
        // The memory card has no clock to read.
        QTest::newRow("card") << true << false << 1 << read.mid(1);
    }

    void readingSendsOneTaskAtATime()
    {
        QFETCH(bool, card);
        QFETCH(bool, erase);
        QFETCH(int, answer);
        QFETCH(Operations, chain);
        if (card)
            m_capabilities = &m_card;
        VtlTest::RecordedMessages messages(answer);
        Vtl15CwvDataRetrieval view;
        QSignalSpy accepted(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view, erase);
        // Checked before any task is answered: the erase question is already asked when the click
        // returns, and a reading without erase asks nothing.
        QCOMPARE(messages.ids(), erase ? QList<int>{Message_EraseAfterImport} : QList<int>{});
        // The declined row ends here: nothing was sent, so the loop below would have no task to
        // complete.
        if (chain.isEmpty()) {
            QVERIFY(m_commander->queued.isEmpty());
            QVERIFY(view.isEnabled());
            return;
        }
        QVERIFY(!view.isEnabled());
        // In pass 1 the clock task alone has been sent. The foreign completion leaves the count at
        // 1, and completing the page's own task brings the second. In the last pass nothing
        // follows, and signalAccepted comes after that final completion.
        for (int sent = 1; sent <= chain.size(); ++sent) {
            QCOMPARE(sentTypes(), chain.mid(0, sent));
            // Another component's task changes nothing.
            Vtl15CmgTask foreign(connectedUnit(), Vtl15CmoiPointDownload(Vtl15CmdDownloadConfig()));
            // The foreign task is a download too and names an equal unit, so neither the kind of
            // operation nor the unit may be enough for the page to take it as its own.
            m_commander->complete(foreign, Status_Ok);
            QCOMPARE(sentTypes().size(), sent);
            QCOMPARE(accepted.count(), 0);
            m_commander->complete(m_commander->queued.last(), Status_Ok);
        }
        QCOMPARE(sentTypes(), chain);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.at(0).at(0).value<Vtl15IwvDataRetrieval::TypeData>(),
                 Vtl15IwvDataRetrieval::TypeData_Points);
        QVERIFY(view.isEnabled());
        // Kept as a local copy because the list returned by queuedOf() is a temporary, while
        // config below points into the task's operation.
        const Vtl15CmgTask download =
            m_commander->queuedOf(Vtl15Imo::Operation_PointDownload).at(0);
        // The cast holds because queuedOf() picked the task by the download's operation type.
        const auto* config =
            &static_cast<const Vtl15CmoiPointDownload*>(download.operation())->config();
        QCOMPARE(
            config->pointNumbers(),
            (QList<Vtl15CmgMeasurementPointNumber>{Vtl15CmgMeasurementPointNumber::fromNumber(1),
                                                   Vtl15CmgMeasurementPointNumber::fromNumber(3)}));
    }

    // While the analyzer records its data cannot be erased: the choice is locked, a tick left in
    // it asks nothing and queues no removal.
    void eraseIsNotOfferedWhileTheAnalyzerRecords()
    {
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        status.setRecordingState(2);
        // The status belongs to a singleton and a failed check returns early from the test, so the
        // reset is left to a scope guard instead of the last line.
        const auto notRecording = qScopeGuard([&status] { status.setRecordingState(0); });
        VtlTest::RecordedMessages messages(1);
        Vtl15CwvDataRetrieval view;
        QSignalSpy accepted(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view, true);
        QVERIFY(!view.findChild<QCheckBox*>(QStringLiteral("checkBox_delete"))->isEnabled());
        QCOMPARE(messages.ids(), QList<int>{});
        // Three completions are enough for clock, download and log import. With a removal queued,
        // signalAccepted would still be missing after the third and the count below would fail.
        for (int sent = 0; sent < 3 && accepted.isEmpty(); ++sent)
            m_commander->complete(m_commander->queued.last(), Status_Ok);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(sentTypes(),
                 (Operations{Vtl15Imo::Operation_DateTimeGet, Vtl15Imo::Operation_PointDownload,
                             Vtl15Imo::Operation_LogImport}));
    }

    // A download switches the analyzer to mass storage only for more than 1 MiB of chosen data
    // over a link that can switch, with no online screen open; its progress then waits for the
    // switch instead of showing at once.
    void massStorageAboveOneMebibyte_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<bool>("onlineScreen");
        QTest::addColumn<bool>("massStorage");
        // 1048576 is 1024 * 1024. This row and the next differ by a single byte, so they pin the
        // comparison as "more than" and not "at least".
        QTest::newRow("exactly 1 MiB") << quint64(1048576) << false << false;
        QTest::newRow("one byte more") << quint64(1048577) << false << true;
        QTest::newRow("one byte more, an online screen open") << quint64(1048577) << true << false;
    }
    void massStorageAboveOneMebibyte()
    {
        QFETCH(quint64, bytes);
        QFETCH(bool, onlineScreen);
        QFETCH(bool, massStorage);
        // Declared before the view, so it is still there while the view is destroyed.
        VtlTest::FakeCapabilities switching(Vtl15Imd::Medium_Usb);
        switching.setSupportsMassStorageSwitch(true);
        m_capabilities = &switching;
        const OnlineScreens screens(onlineScreen);
        Vtl15CpiMassStorage& state =
            Vtl15CagPresenterImport::instance()->importModel()->massStorage();
        // The state lives in the shared import model, so it is put to inactive before the view is
        // built.
        state.setActive(false);
        Vtl15CwvDataRetrieval view;
        setSizes({bytes, 0, 0, 0});
        view.updateView();
        view.pointCheckBox(0)->setChecked(true);
        view.updateView();
        readButton(view)->click();
        QCOMPARE(sentTypes().size(), 1);
        // With a switch pending the progress must be absent; without one it must be there already.
        QCOMPARE(view.findChild<Vtl15CdaImportProgress*>() == nullptr, massStorage);
        // Stands for the analyzer having arrived in mass storage. In the row that waited for it
        // the progress appears now; in the other two it was there before.
        state.setActive(true);
        QVERIFY(view.findChild<Vtl15CdaImportProgress*>());
        state.setActive(false);
        // The local capabilities end with this function, so the member must no longer point to
        // them.
        m_capabilities = &m_usb;
    }

    void failuresGiveThePageBack_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("download aborted") << int(Vtl15Imo::Operation_PointDownload)
                                          << int(Status_Terminated) << 1 << QList<int>{} << false;
        QTest::newRow("download dequeued") << int(Vtl15Imo::Operation_PointDownload)
                                           << int(Status_Dequeued) << 1 << QList<int>{} << false;
        // The one failure here that still accepts the reading: the user gets the message,
        // signalAccepted comes once, and even so the log import is not sent.
        QTest::newRow("mass storage not left")
            << int(Vtl15Imo::Operation_PointDownload) << int(Status_Analyzer_RestoreFromMSFailed)
            << 1 << QList<int>{Message_RestoreCommunicationFailed} << true;
        QTest::newRow("log damaged, no recovery")
            << int(Vtl15Imo::Operation_LogImport) << int(Status_ReadError) << 0
            << QList<int>{Message_RecoveryQuestion} << false;
    }

    void failuresGiveThePageBack()
    {
        QFETCH(int, failing);
        QFETCH(int, status);
        QFETCH(int, answer);
        QFETCH(QList<int>, messages);
        QFETCH(bool, accepted);
        VtlTest::RecordedMessages recorded(answer);
        Vtl15CwvDataRetrieval view;
        QSignalSpy spy(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view, false);
        // Answers the tasks before the failing one with success. For the log import it completes
        // clock and download and stops with three tasks sent. The failing type has to be part of
        // the chain, since otherwise no new task would arrive and the loop would not end.
        while (m_commander->queued.last().operationType() != failing)
            m_commander->complete(m_commander->queued.last(), Status_Ok);
        const int sent = m_commander->queued.size();
        m_commander->complete(m_commander->queued.last(), Status(status));
        QCOMPARE(recorded.ids(), messages);
        QCOMPARE(spy.count(), accepted ? 1 : 0);
        // The count taken before the failure is unchanged, so the failure started no follow-up
        // task.
        QCOMPARE(m_commander->queued.size(), sent);
        QCOMPARE(view.waitingTaskCount(), 0);
        QVERIFY(view.isEnabled());
    }

    // The answer 1 agrees to the recovery. After clock and download succeed, the damaged log
    // brings a recovery task in place of an end, and its success leads to the one signalAccepted.
    void logRecoveryContinuesTheChain()
    {
        VtlTest::RecordedMessages recorded(1);
        Vtl15CwvDataRetrieval view;
        QSignalSpy spy(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view, false);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        m_commander->complete(m_commander->queued.last(), Status_ReadError);
        QCOMPARE(m_commander->queued.last().operationType(), Vtl15Imo::Operation_LogRecover);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        QCOMPARE(recorded.ids(), QList<int>{Message_RecoveryQuestion});
        QCOMPARE(spy.count(), 1);
    }

    // A reading that ends at the damaged log, declined or not recovered, drops the removal
    // that was to follow: the page is free for another reading.
    void endedReadingDropsTheRemoval_data()
    {
        QTest::addColumn<int>("recoveryAnswer");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("recovery declined") << 0 << QList<int>{Message_RecoveryQuestion};
        QTest::newRow("recovery failed")
            << 1 << QList<int>{Message_RecoveryQuestion, Message_RecoveryFailed};
    }

    void endedReadingDropsTheRemoval()
    {
        QFETCH(int, recoveryAnswer);
        QFETCH(QList<int>, messages);
        // The answer has to be 1 at first, because startReading() with erase meets the erase
        // question, and declining that one would send nothing.
        VtlTest::RecordedMessages recorded(1);
        Vtl15CwvDataRetrieval view;
        QSignalSpy spy(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view, true);
        // Drops the erase question already recorded, so that the ids compared below are those from
        // the damaged log onwards.
        recorded.asked.clear();
        recorded.setAnswer(recoveryAnswer);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        m_commander->complete(m_commander->queued.last(), Status_ReadError);
        if (recoveryAnswer == 1) {
            QCOMPARE(m_commander->queued.last().operationType(), Vtl15Imo::Operation_LogRecover);
            // The recovery itself fails now, which adds Message_RecoveryFailed after the question.
            m_commander->complete(m_commander->queued.last(), Status_ReadError);
        }
        QCOMPARE(recorded.ids(), messages);
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_PointRemove).isEmpty());
        QCOMPARE(view.waitingTaskCount(), 0);
        QVERIFY(view.isEnabled());
        // The user chooses again and may read.
        view.pointCheckBox(0)->click();
        // A click toggles, so finding the box ticked also shows that the page had cleared it when
        // the reading ended.
        QVERIFY(view.pointCheckBox(0)->isChecked());
        QVERIFY(readButton(view)->isEnabled());
    }

    void refusedTaskGivesThePageBack()
    {
        VtlTest::RecordedMessages recorded(1);
        Vtl15CwvDataRetrieval view;
        // Set after the view is built and before the click, so the first task of the chain is the
        // one refused. init() turns it off again.
        m_commander->refuseTasks = true;
        startReading(view, false);
        QVERIFY(m_commander->queued.isEmpty());
        QCOMPARE(view.waitingTaskCount(), 0);
        QVERIFY(view.isEnabled());
        // The button is enabled without a new tick, so the reading can be tried again at once.
        QVERIFY(readButton(view)->isEnabled());
        // The user learns that nothing was read.
        QCOMPARE(recorded.ids(), QList<int>{Message_ImportDataFailed});
    }

    void unauthorisedUnitSendsNothing()
    {
        VtlTest::RecordedMessages recorded(1);
        Vtl15CwvDataRetrieval view;
        setSizes({9300, 0, 0, 0});
        view.updateView();
        view.pointCheckBox(0)->setChecked(true);
        // The unit is replaced by a default-constructed one after the point was chosen, so the
        // reading meets the missing unit with a valid choice already made.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        // Has to be announced before the call that logs it. Qt Test also fails the test if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Present unit isn't authorized");
        // The slot is called directly because the button is disabled without its analyzer, as
        // checked at the end, and a click would not get through.
        view.slotValidateDiskFreeSpaceAvailabilityAndReadData();
        QVERIFY(m_commander->queued.isEmpty());
        // The page stays usable and the user learns that nothing was read.
        QVERIFY(view.isEnabled());
        QCOMPARE(recorded.ids(), QList<int>{Message_ImportDataFailed});
        // Without its analyzer the page offers no reading.
        QVERIFY(!readButton(view)->isEnabled());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
VTL_TEST_MAIN(TstVtl15CwvDataRetrieval)
#include "tst_vtl15cwvdataretrieval.moc"
