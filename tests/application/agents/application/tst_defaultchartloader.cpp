// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation Qt5::Sql
// The scripted plot run on the analysis screen of the user-interface controller: over an opened
// analysis it shows the measurements, picks the table's columns by their headers and opens their
// time plot in a plot screen; without an analysis it acts on nothing and opens nothing.
#include "DefaultChartLoader.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CwgHistorySelector.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15IwvPlotScreens.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QStackedWidget>

using namespace Vtl15;

namespace {

constexpr int kAnalysisFileKind = 7;
constexpr int kMeasurementsPage = 1;
const QDate kFirstDay(2026, 3, 2);
constexpr int kRecordingDays = 1;

using VtlTest::testKey;

} // namespace

class TstDefaultChartLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
        Vtl15CagDialogFactory::setDialogRunner([this](Vtl15Cdg& dialog) {
            m_shown.append(dialog.html());
            return 1;
        });
        Vtl15CagUserInterface::instance()->mainWindow()->setUp();
        Vtl15CagUserInterface::instance()->mainWindow()->show();
        QVERIFY(m_dir.isValid());
        const QString card = m_dir.filePath("card");
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kFirstDay,
                                                 kRecordingDays));
        // The recorded day, as the timeline selector hands it to the import.
        VtlTest::ImportRun run;
        run.range = Vtl15CmtDateTimeRange(
            Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(), kFirstDay.day()),
            Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(),
                                       kFirstDay.day() + kRecordingDays));
        QCOMPARE(VtlTest::runImportThread(card, analysisFile(), run), Status_Ok);
    }

    void cleanupTestCase()
    {
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void cleanup()
    {
        Vtl15CagUserInterface::instance()->closeAllPlotWindows();
        Vtl15CagUserInterface::instance()->closeAnalysisScreen();
        QTRY_VERIFY(!Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis));
    }

    void opensTheTimePlotOfTheOpenedAnalysis()
    {
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadAnalysis(analysisFile(),
                                                                       kAnalysisFileKind);
        Vtl15CwsAnalysis* screen = Vtl15CagUserInterface::instance()->analysisScreen();
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Analysis));

        SemiFunctionalTestingSpace::DefaultChartLoader(qApp).goToVoltageAndFrequencyPlot();

        const Ui_Vtl15CwvAnalysis& form = screen->analysis()->form();
        QCOMPARE(form.HistorySelector->selection(),
                 Vtl15CwgHistorySelector::Selection_Measurements);
        QCOMPARE(form.bottomPanel_stack->currentIndex(), kMeasurementsPage);
        Vtl15IwvPlotScreens* plots = Vtl15IwvPlotScreens::installed();
        QVERIFY(plots);
        QTRY_COMPARE(plots->plotScreenCount(), 1);
        Vtl15CwiPlot* window = plots->plotWindows().first();
        QCOMPARE(window->title(), QStringLiteral("Time plot"));
        auto* graph = qobject_cast<Vtl15CegrGraphAnalysisTimeplot*>(window->scene().data());
        QVERIFY(graph);
        // The two columns picked by their headers, one series each.
        QCOMPARE(graph->dataModels().size(), 2);
        QCOMPARE(m_shown, QStringList());
    }

    void withoutAnAnalysisOpensNothing()
    {
        SemiFunctionalTestingSpace::DefaultChartLoader(qApp).goToVoltageAndFrequencyPlot();
        Vtl15IwvPlotScreens* plots = Vtl15IwvPlotScreens::installed();
        QCOMPARE(plots ? plots->plotScreenCount() : 0, 0);
    }

private:
    QString analysisFile() const { return m_dir.filePath("analysis.trvar20"); }

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_dir;
    QStringList m_shown;
};

VTL_TEST_MAIN(TstDefaultChartLoader)
#include "tst_defaultchartloader.moc"
