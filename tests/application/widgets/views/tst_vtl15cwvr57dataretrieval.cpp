// ctest-labels: gui
// ctest-links: vtl_testfakes
// The two data retrieval pages of the R57-family analyzers against a transfer commander that
// keeps its tasks. Recordings: without an analyzer the list is cleared on every update and
// "Read data" stays off; the chosen recording is read by its index directory, then its log is
// imported, up to one signalAccepted(TypeData_Registration); a busy indicator shows while the
// list is collected. Screenshots: "Select all" follows the marks and stays off for an empty
// list; the marked screenshots are read into the screenshot folder. The download's outcomes
// (aborted, mass storage not left, failed) are shared by both pages.
#include "FakeCapabilities.h"
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15Cpi.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15CwvR57DataRetrievalScreen.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

using Operations = QList<int>;
// The ull suffix keeps the products in recording() in 64 bits: 1772409600 seconds become about
// 1.77e18 nanoseconds, far beyond 32 bits.
constexpr quint64 kNanosecondsPerSecond = 1000000000ull;

// Stands for a present analyzer. The tests express "no analyzer" with a default-constructed
// Vtl15CmgAnalyzerUnit instead.
Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R57"), QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), QStringLiteral("OQT-R57"),
                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_WiFi);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// Returns the model of the presenter singleton, so what a test puts in it outlives that test.
// init() therefore empties both lists before the next one.
Vtl15Cpi& importModel()
{
    return *Vtl15CagPresenterImport::instance()->importModel();
}

// The range spans 86400 seconds, exactly one day. Range and size are the same for each record, so
// records differ only in directory, name and the standard flag, and two calls with equal arguments
// can be compared as equal.
Vtl15CpiRegistrationRecord recording(quint32 indexDir, const QString& name, bool standard)
{
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(1772409600ull * kNanosecondsPerSecond),
                                      Vtl15CmtDateTime(1772496000ull * kNanosecondsPerSecond));
    return Vtl15CpiRegistrationRecord(indexDir, name, range, standard, 8192);
}

// Replaces the list and does not add to it: a record left out between beginMerge() and endMerge()
// drops out. Listing 3 and 4 and then only 3 removes 4, and an empty argument empties the list.
void listRecordings(const QList<Vtl15CpiRegistrationRecord>& records)
{
    Vtl15CpiRegistrationsInfoContainer& container = importModel().registrations();
    container.beginMerge();
    for (const Vtl15CpiRegistrationRecord& record : records)
        container.merge(record);
    container.endMerge();
}

void listScreens(const QStringList& names)
{
    Vtl15CpiScreanInfoContainer& container = importModel().screens();
    container.beginMerge();
    // The name serves as both of the first two arguments, and the last one counts from 1, so "S1"
    // gets 1 and "S3" gets 3 in a list of three.
    for (int i = 0; i < names.size(); ++i)
        container.merge(Vtl15CpiScreanRecord(names.at(i), names.at(i), 1000, i + 1));
    container.endMerge();
}

// Both pages name this button alike, so the helper works on either of them.
QToolButton* readButton(const QWidget& view)
{
    return view.findChild<QToolButton*>(QStringLiteral("readDataButton"));
}

QCheckBox* selectAll(const QWidget& view)
{
    return view.findChild<QCheckBox*>(QStringLiteral("checkBox_all"));
}

// For the recordings page only: the child named "table" is dereferenced at once, so it must exist
// in the view passed in.
Vtl15CwgDataRetrievalTableView* recordingsTable(const QWidget& view)
{
    return view.findChild<Vtl15CwgDataRetrievalTableModel*>(QStringLiteral("table"))->tableView();
}

} // namespace

// The fixture shares one fake commander across all tests. A test lists data, makes a choice,
// clicks "Read data", then plays the commander's part by completing the queued task with a status
// of its choosing.
class TstVtl15CwvR57DataRetrieval : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    VtlTest::FakeCapabilities m_link{Vtl15Imd::Medium_WiFi};
    // The installed lookup returns this pointer at the time of the call. A test sets it to null to
    // act out a link without capabilities, and init() restores it.
    const Vtl15ImtcCapabilities* m_capabilities = &m_link;

    // Completing a task does not take it out of queued, so the result is a history in sending
    // order: after a finished download and its follow-up it holds both types, not just the pending
    // one.
    Operations sentTypes() const
    {
        Operations types;
        for (const Vtl15CmgTask& task : m_commander->queued)
            types.append(task.operationType());
        return types;
    }

    // Starts the reading of the page's first download: the recording at row 0, or the first
    // and third screenshot.
    void startReading(QWidget& view)
    {
        // The choice has to come first, because the button is off until something is chosen and a
        // click on a disabled button does nothing.
        chooseFirstDownload(view);
        readButton(view)->click();
    }

    // Tells the pages apart by their class. The page must be one of the two, since the second cast
    // is used without a check.
    void chooseFirstDownload(QWidget& view)
    {
        if (auto* recordings = qobject_cast<Vtl15CwvR57DataRetrieval*>(&view)) {
            // The directory index 12 differs from the row 0 selected next, so the two can't be
            // mistaken for each other.
            listRecordings({recording(12, "REC12", true)});
            recordingsTable(*recordings)->selectRow(0);
        } else {
            auto* screens = qobject_cast<Vtl15CwvR57DataRetrievalScreen*>(&view);
            listScreens({"S1", "S2", "S3"});
            // The slot toggles a mark, so each row is touched once. S2 stays unmarked between the
            // two, which shows that the page sends the marked rows and not a range.
            screens->model()->slotChangeSelected(screens->model()->index(0, 0));
            screens->model()->slotChangeSelected(screens->model()->index(2, 0));
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once for the whole class, with the models in place before the commander is
        // installed and before any page is built.
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // The raw pointer is taken before the move, because afterwards the unique_ptr is null and
        // the task admiral has the object.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        // The lambda reads m_capabilities on each call and does not copy its value, so a test can
        // change the answer after its page is built.
        Vtl15IwvDataRetrieval::setCapabilitiesLookup(
            [this](const Vtl15Imd&) { return m_capabilities; });
    }

    // The lookup captured this, so it is withdrawn before the test object goes away.
    void cleanupTestCase() { Vtl15IwvDataRetrieval::setCapabilitiesLookup(nullptr); }

    // QtTest calls this before each test function and again before each data row, so rows don't
    // inherit tasks, a removed analyzer or listed data from one another.
    void init()
    {
        m_commander->queued.clear();
        m_capabilities = &m_link;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        listRecordings({});
        listScreens({});
    }

    void withoutAnalyzerTheRecordingsAreCleared()
    {
        // The page is built before the list is filled, so the two rows below show that it follows
        // the model while it is alive.
        Vtl15CwvR57DataRetrieval view;
        listRecordings({recording(3, "REC3", false), recording(4, "REC4", true)});
        QCOMPARE(recordingsTable(view)->model()->rowCount(), 2);
        recordingsTable(view)->selectRow(0);
        QVERIFY(readButton(view)->isEnabled());

        // A default-constructed unit means that no analyzer is present.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        view.updateView();
        QVERIFY(importModel().registrations().isEmpty());
        QCOMPARE(recordingsTable(view)->model()->rowCount(), 0);
        // A list that arrives anyway is cleared by the next update, and nothing can be read.
        listRecordings({recording(3, "REC3", false)});
        // There is no updateView() call in between: the merge alone makes the page clear the list
        // again.
        QVERIFY(importModel().registrations().isEmpty());
        QVERIFY(!readButton(view)->isEnabled());
        // click() on a disabled button returns without emitting, so the empty queue confirms that
        // no task can get out this way.
        readButton(view)->click();
        QVERIFY(m_commander->queued.isEmpty());
    }

    void vanishedRecordingTurnsReadDataOff()
    {
        Vtl15CwvR57DataRetrieval view;
        listRecordings({recording(3, "REC3", false), recording(4, "REC4", true)});
        recordingsTable(view)->selectRow(1);
        // REC4 was chosen at row 1 and is missing from this list, so the choice has to go with it.
        listRecordings({recording(3, "REC3", false)});
        QVERIFY(!readButton(view)->isEnabled());
        // With nothing chosen, the page hands out a default-constructed record.
        QCOMPARE(view.registration(), Vtl15CpiRegistrationRecord());
        // One that stays stays chosen.
        recordingsTable(view)->selectRow(0);
        // REC1 now comes ahead of REC3, so a choice kept as row 0 would turn into REC1. The checks
        // below require it to stay with the recording itself.
        listRecordings({recording(1, "REC1", false), recording(3, "REC3", false)});
        QVERIFY(readButton(view)->isEnabled());
        QCOMPARE(view.registration(), recording(3, "REC3", false));
    }

    void listingShowsTheBusyIndicator()
    {
        Vtl15CwvR57DataRetrieval view;
        // A new page counts as listing even though init() has just merged an empty list. Only a
        // merge that ends while the page exists stops it.
        QVERIFY(view.isListing());
        listRecordings({recording(3, "REC3", false)});
        QVERIFY(!view.isListing());
        // Clearing, unlike merging, puts the page back into waiting for a list.
        importModel().registrations().slotClearRegistrations();
        QVERIFY(view.isListing());
    }

    void recordingIsReadByItsIndexDirectory()
    {
        // Collects the messages to the user during the test. The last check expects none for a
        // reading that goes well.
        VtlTest::RecordedMessages messages;
        Vtl15CwvR57DataRetrieval view;
        QSignalSpy accepted(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        // The chosen recording sits at row 1 but has directory index 12, so the number checked
        // below shows which of the two was sent.
        listRecordings({recording(2, "REC2", false), recording(12, "REC12", true)});
        QVERIFY(!readButton(view)->isEnabled());
        recordingsTable(view)->selectRow(1);
        QCOMPARE(view.registration(), recording(12, "REC12", true));
        QVERIFY(readButton(view)->isEnabled());
        // An emptied selection leaves nothing to read.
        recordingsTable(view)->clearSelection();
        QVERIFY(!readButton(view)->isEnabled());
        recordingsTable(view)->selectRow(1);

        readButton(view)->click();
        // The page is disabled from the click until the last task is done, which keeps a second
        // reading from being started meanwhile.
        QVERIFY(!view.isEnabled());
        QCOMPARE(sentTypes(), Operations{Vtl15Imo::Operation_PointDownload});
        // The cast relies on the type check just above: a failing QCOMPARE returns from the test,
        // so this line is reached only with a point download at the front.
        const auto* download =
            static_cast<const Vtl15CmoiPointDownload*>(m_commander->queued.at(0).operation());
        const QList<Vtl15CmgMeasurementPointNumber> points = download->config().pointNumbers();
        QCOMPARE(points.size(), 1);
        // The index is the point's place in the download, 0 for the only one, while number()
        // carries the directory on the analyzer, here 12.
        QCOMPARE(points.at(0).index(), 0);
        QCOMPARE(points.at(0).number(), 12);
        QCOMPARE(points.at(0).name(), QString("REC12"));
        // The flag comes from the standard argument of recording(), true for REC12.
        QVERIFY(download->config().isNorm(points.at(0)));
        QCOMPARE(download->config().destinationPath(), Vtl15CefTemporaryFilename::dumpFilePath());
        // The click also marks point 0 in the import model's memory, under the same index that the
        // download uses.
        QVERIFY(importModel().memory().isPointSelected(Vtl15CmgMeasurementPointNumber(0)));
        // The download takes only a point marked as holding data.
        QVERIFY(importModel().memory().isPointPresent(Vtl15CmgMeasurementPointNumber(0)));

        // Another component's task changes nothing.
        m_commander->complete(
            Vtl15CmgTask(connectedUnit(), Vtl15CmoiPointDownload(Vtl15CmdDownloadConfig())),
            Status_Ok);
        // The foreign task is of the same type and ends with the same good status, so the page has
        // to recognise its own task and not just the kind of operation.
        QCOMPARE(sentTypes().size(), 1);
        // The first good end only leads on to the log import. The signal is still held back, as
        // accepted.count() shows, because the data are complete only after the second task.
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        QCOMPARE(sentTypes(),
                 (Operations{Vtl15Imo::Operation_PointDownload, Vtl15Imo::Operation_LogImport}));
        QCOMPARE(accepted.count(), 0);
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        // One signal for the pair of tasks, not one for each.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.at(0).at(0).value<Vtl15IwvDataRetrieval::TypeData>(),
                 Vtl15IwvDataRetrieval::TypeData_Registration);
        QVERIFY(view.isEnabled());
        QVERIFY(messages.ids().isEmpty());
    }

    // A reading that cannot start (no link capabilities, or the analyzer gone by the time of the
    // click) sends nothing, tells the user once and leaves the page usable.
    void readingThatCannotStartGivesThePageBack_data()
    {
        QTest::addColumn<bool>("screenshots");
        QTest::addColumn<bool>("connected");
        // The two columns give four rows: each page once with a present analyzer but no
        // capabilities, and once with the analyzer gone.
        QTest::newRow("recordings, no capabilities") << false << true;
        QTest::newRow("recordings, analyzer gone") << false << false;
        QTest::newRow("screenshots, no capabilities") << true << true;
        QTest::newRow("screenshots, analyzer gone") << true << false;
    }
    void readingThatCannotStartGivesThePageBack()
    {
        QFETCH(bool, screenshots);
        QFETCH(bool, connected);
        VtlTest::RecordedMessages messages;
        std::unique_ptr<QWidget> page;
        if (screenshots)
            page = std::make_unique<Vtl15CwvR57DataRetrievalScreen>();
        else
            page = std::make_unique<Vtl15CwvR57DataRetrieval>();
        chooseFirstDownload(*page);
        // The button must be on before the obstacle is set up. That way the click really starts a
        // reading and the failure is met on the way, not ahead of it.
        QVERIFY(readButton(*page)->isEnabled());
        if (connected) {
            m_capabilities = nullptr;
            // The text has to match exactly. QtTest also fails the test if the announced warning
            // never comes, so this line checks the cause as well as silencing it.
            QTest::ignoreMessage(QtWarningMsg, "capabilites for present unit not available");
        } else {
            Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
            QTest::ignoreMessage(QtWarningMsg, "Present unit isn't authorized");
        }
        readButton(*page)->click();
        QVERIFY(m_commander->queued.isEmpty());
        // Nothing was queued, so no completed task could enable the page later. It has to be
        // usable again right after the click.
        QVERIFY(page->isEnabled());
        QCOMPARE(messages.ids(), QList<int>{Message_ImportDataFailed});
    }

    void emptyScreenListKeepsSelectAllOff()
    {
        Vtl15CwvR57DataRetrievalScreen view;
        // The list is empty here, since init() merged no screenshots.
        view.updateView();
        // A click would normally check a check box. With no rows to mark, it has to stay
        // unchecked.
        selectAll(view)->click();
        QVERIFY(!selectAll(view)->isChecked());
        QVERIFY(!readButton(view)->isEnabled());
    }

    void selectAllFollowsTheMarks()
    {
        Vtl15CwvR57DataRetrievalScreen view;
        listScreens({"S1", "S2"});
        Vtl15CmstDataRetrievalScreenQTableModel* model = view.model();
        QCOMPARE(model->rowCount(), 2);
        model->slotChangeSelected(model->index(0, 0));
        // One of two rows is marked: enough for "Read data", not enough for "Select all".
        QVERIFY(!selectAll(view)->isChecked());
        QVERIFY(readButton(view)->isEnabled());
        model->slotChangeSelected(model->index(1, 0));
        // The second mark completes the set, so the check box turns on without having been clicked
        // itself.
        QVERIFY(selectAll(view)->isChecked());
        // Toggling row 0 again takes its mark away and leaves only S2 marked.
        model->slotChangeSelected(model->index(0, 0));
        QVERIFY(!selectAll(view)->isChecked());

        // From the partly marked state the first click marks both rows, and the second one clears
        // them all, which turns "Read data" off too.
        selectAll(view)->click();
        QVERIFY(model->isAllSelected());
        selectAll(view)->click();
        QVERIFY(!model->isAnySelected());
        QVERIFY(!readButton(view)->isEnabled());

        // Without an analyzer the list goes and nothing can be read.
        selectAll(view)->click();
        // Both rows are marked at this point, so the checks below show that the marks go together
        // with the rows.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        view.updateView();
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(!selectAll(view)->isChecked());
        QVERIFY(!readButton(view)->isEnabled());
    }

    void markedScreenshotsAreRead()
    {
        Vtl15CwvR57DataRetrievalScreen view;
        QSignalSpy accepted(&view, &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(view);
        // A single task carries all the marked screenshots, not one task for each.
        QCOMPARE(sentTypes(), Operations{Vtl15Imo::Operation_ScreenDownload});
        const auto* download =
            static_cast<const Vtl15CmoiScreenDownload*>(m_commander->queued.at(0).operation());
        QStringList names;
        for (const Vtl15CpiScreanRecord& screen : download->config().screens())
            names.append(screen.fileName());
        // S1 and S3 are the rows that chooseFirstDownload() marked, in list order and without S2.
        QCOMPARE(names, (QStringList{"S1", "S3"}));
        QCOMPARE(download->config().destinationPath(), Vtl15CefTemporaryFilename::screenTempPath());
        QVERIFY(!view.isEnabled());
        m_commander->complete(m_commander->queued.last(), Status_Ok);
        // Screenshots have no log to import, so the signal comes straight after the download,
        // where a recording needs a second task.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.at(0).at(0).value<Vtl15IwvDataRetrieval::TypeData>(),
                 Vtl15IwvDataRetrieval::TypeData_Screens);
        QVERIFY(view.isEnabled());
    }

    void pagesShareTheRetrievalLook_data()
    {
        QTest::addColumn<bool>("screens");
        QTest::newRow("recordings") << false;
        QTest::newRow("screenshots") << true;
    }

    void pagesShareTheRetrievalLook()
    {
        QFETCH(bool, screens);
        // The base class pointer is enough, since the checks use only what both pages have in
        // common.
        std::unique_ptr<Vtl15IwvDataRetrieval> view;
        if (screens)
            view = std::make_unique<Vtl15CwvR57DataRetrievalScreen>();
        else
            view = std::make_unique<Vtl15CwvR57DataRetrieval>();
        // The background's selector is the page's own name, or the page stays plain.
        QVERIFY(view->styleSheet().startsWith("QWidget #" + view->objectName() + "{"));
        // As high as every retrieval page; its least width is its layout's, so that it fits a
        // work area narrowed by a translated tool bar.
        QCOMPARE(view->minimumSize(), QSize(0, 650));
        QVERIFY(!readButton(*view)->isEnabled());
        auto* list = view->findChild<QToolButton*>(QStringLiteral("list"));
        // "List" stays available with nothing listed or chosen, when "Read data" is off.
        QVERIFY(list->isEnabled());
        QCOMPARE(list->text(), QString("List"));
        QCOMPARE(readButton(*view)->text(), QString("Read data"));
    }

    void listRunsTheAnalyzeActionAfterTheClick()
    {
        // Only runAnalyzeAction() counts. The other overrides do nothing and exist because the
        // interface has to be implemented in full.
        struct CountingWindows final : Vtl15IwvAnalysisWindows
        {
            void closeAllPlotWindows() override { }
            void closeAllReportWindows() override { }
            void closeAnalysisScreen() override { }
            bool isOnlineScreenOpen() const override { return false; }
            void runAnalyzeAction() override { ++runs; }
            QString chooseRecordingFile(QWidget*, const QString&) override { return QString(); }
            int runs = 0;
        } windows;
        // The installed pointer refers to the local variable above, so windows has to outlive both
        // the page and the event processing below.
        Vtl15IwvAnalysisWindows::setInstalled(&windows);
        {
            Vtl15CwvR57DataRetrievalScreen view;
            view.findChild<QToolButton*>(QStringLiteral("list"))->click();
            // The action rebuilds the page: never inside the page's own click.
            QCOMPARE(windows.runs, 0);
        }
        // The page has already been destroyed at the end of the block, yet the action must still
        // run. The delayed call therefore can't depend on the page being alive.
        QCoreApplication::processEvents();
        // Taken back ahead of the last comparison, because a failing QCOMPARE would leave the
        // function at once.
        Vtl15IwvAnalysisWindows::setInstalled(nullptr);
        QCOMPARE(windows.runs, 1);
    }

    void downloadOutcomes_data()
    {
        QTest::addColumn<bool>("screens");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("enabled");
        // When set, the analyzer disappears while the download is under way, not before the click.
        QTest::addColumn<bool>("analyzerGone");
        const struct
        {
            const char* name;
            Status status;
            QList<int> messages;
            bool accepted;
            bool enabled;
            // The default lets the other rows leave this value out, so only the last one sets it.
            bool analyzerGone = false;
        } outcomes[] = {
            {"aborted", Status_Terminated, {}, false, true},
            {"dequeued", Status_Dequeued, {}, false, true},
            // The data were read; only the analyzer's way back to its normal mode failed.
            {"mass storage not left",
             Status_Analyzer_RestoreFromMSFailed,
             {Message_RestoreCommunicationFailed},
             true,
             true},
            // The analysis screen closes; the page stays disabled until then.
            {"failed", Status_ReadError, {Message_ImportDataFailed}, false, false},
            // The main window tells the lost connection; the failed import is not told again.
            {"analyzer gone", Status_WriteError, {}, false, false, true},
        };
        // Both pages get the same five outcomes, which makes ten rows, with names such as
        // "recording, aborted" or "screenshots, failed".
        for (bool screens : {false, true}) {
            for (const auto& outcome : outcomes) {
                QTest::addRow("%s, %s", screens ? "screenshots" : "recording", outcome.name)
                    << screens << int(outcome.status) << outcome.messages << outcome.accepted
                    << outcome.enabled << outcome.analyzerGone;
            }
        }
    }

    void downloadOutcomes()
    {
        QFETCH(bool, screens);
        QFETCH(int, status);
        QFETCH(QList<int>, messages);
        QFETCH(bool, accepted);
        QFETCH(bool, enabled);
        QFETCH(bool, analyzerGone);
        VtlTest::RecordedMessages recorded;
        std::unique_ptr<Vtl15IwvDataRetrieval> view;
        if (screens)
            view = std::make_unique<Vtl15CwvR57DataRetrievalScreen>();
        else
            view = std::make_unique<Vtl15CwvR57DataRetrieval>();
        // The spy is connected before the reading starts, so no signal can be missed.
        QSignalSpy spy(view.get(), &Vtl15IwvDataRetrieval::signalAccepted);
        startReading(*view);
        // Exactly one task must be waiting, because its end is what the row describes.
        QCOMPARE(m_commander->queued.size(), 1);
        // The unit is removed after the task was queued and before it ends, so the page learns of
        // the loss only when the write error arrives.
        if (analyzerGone)
            Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        m_commander->complete(m_commander->queued.last(), Status(status));
        QCOMPARE(recorded.ids(), messages);
        // In the row "recording, mass storage not left" the data count as accepted although a
        // message is shown: one message, one signal and still one task, so the signal comes
        // without a log import.
        QCOMPARE(spy.count(), accepted ? 1 : 0);
        // No log import follows a download that did not end well.
        QCOMPARE(m_commander->queued.size(), 1);
        // The finished task must be forgotten for each outcome, even in the "failed" and "analyzer
        // gone" rows, where the page itself stays disabled.
        QCOMPARE(view->waitingTaskCount(), 0);
        QCOMPARE(view->isEnabled(), enabled);
    }
};

// As the class is declared in this .cpp, its meta-object code comes in through the .moc include
// below. QtTest needs it to find the private slots and run them as tests.
VTL_TEST_MAIN(TstVtl15CwvR57DataRetrieval)
#include "tst_vtl15cwvr57dataretrieval.moc"
