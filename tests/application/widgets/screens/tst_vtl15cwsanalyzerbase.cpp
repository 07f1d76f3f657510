// ctest-labels: gui
// ctest-links: vtl_agents_application
#include "ScreenStyleSheet.h"
#include "UserFolders.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "Vtl15CwsAnalyzerBase.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace Vtl15;

// The analyzer database screen as the user-interface controller shows it: one instance,
// activated again, titled, with the program's connection wizard; closing it, from the screen or
// from its window's Close, takes the sub-window along.
class TstVtl15CwsAnalyzerBase : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    // The controller is one instance for the whole run, so screens left open by one test function
    // are still there in the next, and the counts below rely on the functions running in
    // declaration order.
    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    // Counts sub-windows of every kind, plots included, so an expected number covers all that is
    // open and not just the analyzer database.
    int subWindows() { return ui().mdiArea()->subWindowList().size(); }
    static constexpr int kType = ScreenType_AnalyzerBase;

private slots:
    void initTestCase()
    {
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
    }

    // The screen's own style sheet reaches it once its form is built.
    void ownStyleSheetApplies()
    {
        const QByteArray sheet("QFrame { border: 3px solid #123456; }");
        QCOMPARE(VtlTest::styleSheetTakenBy<Vtl15CwsAnalyzerBase>(
                     QStringLiteral("Vtl15CwsAnalyzerBase"), sheet),
                 QString::fromLatin1(sheet));
    }

    void showsOnceAndActivatesAgain()
    {
        ui().showScreen(kType);
        // The plot takes the activation away, so that the next request for the analyzer database
        // has something to change. The area then holds two sub-windows, and the count must stay at
        // two after that request.
        ui().showScreen(ScreenType_Plot);
        QCOMPARE(subWindows(), 2);
        ui().showScreen(kType);
        QCOMPARE(subWindows(), 2);
        Vtl15CwsAnalyzerBase* screen = ui().analyzerBaseScreen();
        QCOMPARE(ui().mdiArea()->activeSubWindow(), ui().subWindowOf(screen));
        QCOMPARE(ui().activeScreenType(), kType);
        QVERIFY(ui().isScreenOpen(kType));
        QCOMPARE(ui().subWindowOf(screen)->windowTitle(), QStringLiteral("Analyzer database"));
        QCOMPARE(screen->helpPage(), QStringLiteral("qthelp://oqt/doc/html/analyzers_base.html"));
        QVERIFY(screen->analyzerBaseWindow()->connectionWizard());
        // Only the plot goes. The one sub-window left is the analyzer database, which stays open
        // into the next test function.
        ui().closeAllPlotWindows();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 1, VtlTest::kWaitTimeoutMs);
    }

    void closingTheScreenClosesItsSubWindow_data()
    {
        QTest::addColumn<bool>("fromWindow");
        QTest::newRow("screen closed") << false;
        QTest::newRow("window's Close") << true;
    }
    void closingTheScreenClosesItsSubWindow()
    {
        QFETCH(bool, fromWindow);
        // Works from either starting point: the first row finds the screen still open from the
        // function before, the second has it built again after the first row closed it.
        ui().showScreen(kType);
        Vtl15CwsAnalyzerBase* screen = ui().analyzerBaseScreen();
        QVERIFY(ui().subWindowOf(screen));
        // Both ways of closing must end in the same state. The screen pointer is not used after
        // this branch, as closing may delete the screen.
        if (fromWindow)
            screen->analyzerBaseWindow()
                ->findChild<QAction*>(QStringLiteral("actionClose"))
                ->trigger();
        else
            screen->close();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
        // Has its own wait, so the controller may forget the screen a little later than the area
        // drops the sub-window.
        QTRY_VERIFY_WITH_TIMEOUT(!ui().isScreenOpen(kType), VtlTest::kWaitTimeoutMs);
    }

    void deletedScreenTakesItsSubWindowAlong()
    {
        ui().showScreen(kType);
        QCOMPARE(subWindows(), 1);
        ui().closeAnalyzerBaseScreen();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
        // Checked without a wait: once the sub-window is gone, the controller must already report
        // the screen as closed.
        QVERIFY(!ui().isScreenOpen(kType));
    }
};

VTL_TEST_MAIN(TstVtl15CwsAnalyzerBase)
#include "tst_vtl15cwsanalyzerbase.moc"
