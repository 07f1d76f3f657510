// ctest-labels: gui
// The measurements preview's report objects over a small archive: a cancelled norm choice opens
// no window, a failed norm report shows its message and leaves no window or screen, the user
// report's generator over a table reader and its window watched in a report screen (busy while
// generating, the screen's closing told), the quick CSV saved through the CSV dialog from a
// window no screen shows, no generator without a reader, and a summary that finds no report
// screen leaves no window behind.

#include "ReportsUserGeneratorGui.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportSummarize.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwvMeasurementsPreviewReport50160.h"
#include "Vtl15CwvMeasurementsPreviewReportSummarize.h"
#include "Vtl15CwvMeasurementsPreviewReportUser.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwvReportScreens.h"

#include "AggregatedRows.h"
#include "VtlTest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;
using VtlTest::AggregatedRows;

namespace {

constexpr quint8 kTenMinutes = 13;
// The delay runs inside the dialog's own event loop, because the test itself is blocked in the
// call that opened the dialog.
constexpr int kModalWaitMs = 50;

// Report screens of the test: each placement opens a screen widget that takes the window.
class TestReportScreens final : public Vtl15IwvReportScreens
{
public:
    // Notes the request before deciding on it, so a refused placement still counts in placements.
    // On refusal the window keeps the parent it came with.
    QWidget* placeReport(Vtl15IwiReport* window, bool newWindow, const QSize& size) override
    {
        placements.append({newWindow, size});
        if (refuse)
            return nullptr;
        auto* screen = new QWidget;
        // The screen becomes the window's parent and so its owner: deleting the screen deletes the
        // window, which is how a test plays the closing of a screen.
        window->setParent(screen);
        screens.append(screen);
        return screen;
    }

    struct Placement
    {
        bool newWindow;
        QSize size;
    };
    QVector<Placement> placements;
    // QPointer entries turn null when a test deletes its screen. The list is kept from test to
    // test, so a test takes its own screen with last().
    QVector<QPointer<QWidget>> screens;
    bool refuse = false;
};

class RecordedMessages final : public Vtl15IdgMessages
{
public:
    // Answers at once with a fixed value and shows nothing, so a message never blocks a test; the
    // ids keep the order in which they were asked.
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    QList<int> ids;
};

// Ends the next modal dialog: accepted or rejected.
void endNextDialog(bool accept)
{
    // Has to be called before the code that opens the dialog, since that code returns only once
    // the dialog has ended. Each call is a single shot and ends at most one dialog, so a second
    // dialog needs a second call.
    QTimer::singleShot(kModalWaitMs, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Counts windows at any depth below the parent, as findChildren searches recursively. A window
// that a screen has taken over is no longer counted under the preview.
template <typename Window>
int windowsUnder(const QWidget& parent)
{
    return parent.findChildren<Window*>().size();
}

} // namespace

class TstMeasurementsPreviewReports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Declared after the temporary folder, so this reference is released before the folder is
    // removed.
    QSharedPointer<Vtl15CeaArchiverTRVAR20> m_archive;
    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    // Installed by address for the whole run, so it has to be uninstalled before this object goes;
    // cleanupTestCase does that.
    TestReportScreens m_screens;
    RecordedMessages m_messages;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(m_archive->create(m_folder.filePath(QStringLiteral("empty.trvar20")), 4),
                 Status_Ok);
        m_context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
            m_archive, 0, 0, Vtl15CmaAnalysisContex::Periods());
        // The selection runs from time 0 to time 1440 (24 * 60) on the scale of AggregatedRows.
        m_context->selection()->setRange(
            Vtl15CmtDateTimeRange(AggregatedRows::timeOf(0), AggregatedRows::timeOf(24 * 60)));
        Vtl15IwvReportScreens::setInstalled(&m_screens);
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    void cleanupTestCase()
    {
        Vtl15IwvReportScreens::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
    }

    // Qt Test runs this before each test function, so the counts of placements and messages start
    // from zero and a refusal set by one test does not reach the next.
    void init()
    {
        m_screens.placements.clear();
        m_screens.refuse = false;
        m_messages.ids.clear();
    }

    void cancelledNormChoiceOpensNoWindow()
    {
        QWidget preview;
        Vtl15CwvMeasurementsPreviewReport50160 reports(&preview);
        endNextDialog(false);
        reports.open(&preview, m_context, Reports::ReportAdditionalData(), false, 10.0, 20.0,
                     QStringLiteral("10 min"), QStringLiteral("15 min"));
        QCOMPARE(windowsUnder<Vtl15CwiReport50160>(preview), 0);
        QVERIFY(m_screens.placements.isEmpty());
        // A cancelled choice is no failure, so it must not raise a message either.
        QVERIFY(m_messages.ids.isEmpty());
        QVERIFY(reports.isIdle());
    }

    // A recording without a stored norm whose model lists none: the dialog over it names no norm
    // to evaluate against, so its opening prepares nothing; without a recording neither.
    void noPreselectionWithoutANorm()
    {
        // The dialog is only constructed, never executed, so its preselection can be read without
        // anything having to close it.
        const Vtl15CdrStandardChoice dialog(nullptr, m_context, 10.0, 20.0, {}, {});
        QVERIFY(dialog.selectedNorm().first.isEmpty());
        QVERIFY(!Vtl15CwvMeasurementsPreviewReport50160::preselectedChoice(m_context, 10.0, 20.0));
        QVERIFY(!Vtl15CwvMeasurementsPreviewReport50160::preselectedChoice({}, 10.0, 20.0));
        Vtl15CwvMeasurementsPreviewReport50160 reports;
        reports.prepare(m_context, 10.0, 20.0);
        QVERIFY(!reports.preparedChoice());
    }

    void failedNormReportShowsItsMessage()
    {
        QWidget preview;
        Vtl15CwvMeasurementsPreviewReport50160 reports(&preview);
        // The archive holds no voltages: the evaluation finds nothing to evaluate.
        endNextDialog(true);
        reports.open(&preview, m_context, Reports::ReportAdditionalData(), true, 10.0, 20.0,
                     QStringLiteral("10 min"), QStringLiteral("15 min"));
        // Comparing the whole list also catches a second message or a different id.
        QCOMPARE(m_messages.ids, QList<int>{Message_ReportNotEnoughData});
        QCOMPARE(windowsUnder<Vtl15CwiReport50160>(preview), 0);
        QVERIFY(m_screens.placements.isEmpty());
        QVERIFY(reports.isIdle());

        // The first shot was used up by open(), and generate() asks for the norm again.
        endNextDialog(true);
        QVERIFY(!reports.generate(&preview, m_context, Reports::ReportAdditionalData(), 10.0, 20.0,
                                  QStringLiteral("10 min"), QStringLiteral("15 min")));
        // The one message is still that of open() above: generate() reports its failure through
        // its empty result and adds no message of its own.
        QCOMPARE(m_messages.ids.size(), 1);
        QCOMPARE(windowsUnder<Vtl15CwiReport50160>(preview), 0);
    }

    void userReportWindowIsWatchedInItsScreen()
    {
        const Vtl15CmgValueTypeWithUnit voltage(Vtl15CmgValueType(0, 0, 130, -1),
                                                Averaging(kTenMinutes), 0);
        AggregatedRows rows({voltage});
        rows.addRow(10, {230.5f});
        rows.addRow(20, {231.5f});
        QWidget preview;
        Vtl15CwvMeasurementsPreviewReportUser reports(&preview);
        QSignalSpy closed(&reports, &Vtl15CwvMeasurementsPreviewReportUser::windowClosed);
        const std::shared_ptr<ReportsUserGeneratorGui> generator =
            reports.generate(rows.reader(), nullptr, m_context, Reports::ReportAdditionalData(),
                             QLocale::c(), 0, 0, false, 1);
        QVERIFY(generator);
        QCOMPARE(generator->rowCount(), 2);

        reports.show(&preview, generator, true);
        QCOMPARE(m_screens.placements.size(), 1);
        QVERIFY(m_screens.placements.first().newWindow);
        // A default QSize is -1 by -1 and therefore invalid: the user report asks for no
        // particular size.
        QVERIFY(!m_screens.placements.first().size.isValid());
        QPointer<QWidget> screen = m_screens.screens.last();
        // Finding the window below the screen shows that it was handed over and no longer belongs
        // to the preview.
        auto* window = screen->findChild<Vtl15CwiReportUser*>();
        QVERIFY(window);
        QCOMPARE(window->generator(), generator);

        QVERIFY(reports.isIdle());
        // The test emits the window's signal itself in place of a real generation, to see isIdle()
        // follow it both ways.
        emit window->signalBusy(true);
        QVERIFY(!reports.isIdle());
        emit window->signalBusy(false);
        QVERIFY(reports.isIdle());
        // Left busy on purpose: the window is then destroyed without ever sending
        // signalBusy(false), so the last check holds only if its end also clears the busy state.
        emit window->signalBusy(true);
        QCOMPARE(closed.count(), 0);
        delete screen.data();
        QCOMPARE(closed.count(), 1);
        // The window went with its screen before it ended: nothing is generating any more.
        QVERIFY(reports.isIdle());
    }

    void quickCsvSavesWithoutAScreen()
    {
        const Vtl15CmgValueTypeWithUnit voltage(Vtl15CmgValueType(0, 0, 130, -1),
                                                Averaging(kTenMinutes), 0);
        AggregatedRows rows({voltage});
        rows.addRow(10, {230.5f});
        QWidget preview;
        Vtl15CwvMeasurementsPreviewReportUser reports(&preview);
        const std::shared_ptr<ReportsUserGeneratorGui> generator =
            reports.generate(rows.reader(), nullptr, m_context, Reports::ReportAdditionalData(),
                             QLocale::c(), 0, 0, false, 1);
        QVERIFY(generator);
        const QString path = m_folder.filePath(QStringLiteral("quick.csv"));
        QList<int> asked;
        Vtl15IwiReport::setSaveFileChooser([&](int type) {
            asked << type;
            return path;
        });
        reports.saveCsv(&preview, generator);
        // The chooser holds references to this function's locals, so it has to be replaced before
        // they go out of scope.
        Vtl15IwiReport::setSaveFileChooser(Vtl15IwiReport::SaveFileChooser());

        // Saved through the CSV dialog from a window that no screen shows and that then goes.
        QCOMPARE(asked, QList<int>{FileDialogType_SaveCsv});
        // A missing file has size 0 as well, so this covers both existence and content.
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(m_screens.placements.isEmpty());
        // Polled with events running, because the window need not be gone when saveCsv() returns.
        QTRY_COMPARE_WITH_TIMEOUT(windowsUnder<Vtl15CwiReportUser>(preview), 0,
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY(reports.isIdle());
    }

    void noGeneratorWithoutReader()
    {
        Vtl15CwvMeasurementsPreviewReportUser user;
        QVERIFY(!user.generate(nullptr, nullptr, m_context, Reports::ReportAdditionalData(),
                               QLocale::c(), 0, 0, false, 1));
        Vtl15CwvMeasurementsPreviewReportSummarize summary;
        QVERIFY(!summary.generate(nullptr, m_context, Reports::ReportAdditionalData(), QLocale::c(),
                                  0, 0, false));
    }

    void summaryWithoutScreenLeavesNoWindow()
    {
        const Vtl15CmgValueTypeWithUnit voltage(Vtl15CmgValueType(0, 0, 130, -1),
                                                Averaging(kTenMinutes), 0);
        AggregatedRows rows({voltage});
        rows.addRow(10, {230.5f});
        QWidget preview;
        Vtl15CwvMeasurementsPreviewReportSummarize reports(&preview);
        const std::shared_ptr<ReportsUserGeneratorGui> generator = reports.generate(
            rows.reader(), m_context, Reports::ReportAdditionalData(), QLocale::c(), 0, 0, false);
        QVERIFY(generator);
        m_screens.refuse = true;
        reports.show(&preview, generator, false);
        // One request was made, so the missing window below follows from the refusal and not from
        // a show() that never asked.
        QCOMPARE(m_screens.placements.size(), 1);
        QVERIFY(!m_screens.placements.first().newWindow);
        // Checked without waiting, unlike after the CSV export: the refused window must be gone
        // once show() returns.
        QCOMPARE(windowsUnder<Vtl15CwiReportSummarize>(preview), 0);
        QVERIFY(reports.isIdle());
    }
};

VTL_TEST_MAIN(TstMeasurementsPreviewReports)
#include "tst_measurementspreviewreports.moc"
