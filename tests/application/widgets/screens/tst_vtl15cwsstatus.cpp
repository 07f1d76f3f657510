// ctest-labels: gui
// ctest-links: vtl_agents_application
// The control screen as the user-interface controller shows it: once, activated again when
// shown again, its title and window, the window titling the sub-window on a language change;
// closing by the screen, by the window's Close (Escape) and by deleting the screen, each taking
// the MDI sub-window along, and shown anew afterwards.
#include "ScreenStyleSheet.h"
#include "UserFolders.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// Drives the shared user-interface controller from ui() through showing, retitling and closing the
// control screen, and reads the results back from the controller and from the MDI area's
// sub-window list. The main window is set up once in initTestCase() and serves all the tests. The
// exact counts they expect from subWindows() hold because cleanup() empties the area after each of
// them.
class TstVtl15CwsStatus : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    static Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    static int subWindows() { return ui().mdiArea()->subWindowList().size(); }
    static constexpr int kStatus = ScreenType_Status;

private slots:
    void initTestCase()
    {
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
        // subWindows() dereferences this pointer unchecked; a failure here makes Qt Test skip the
        // test functions.
        QVERIFY(ui().mdiArea());
    }

    // The screen's own style sheet reaches it once its form is built.
    void ownStyleSheetApplies()
    {
        const QByteArray sheet("QFrame { border: 3px solid #123456; }");
        QCOMPARE(
            VtlTest::styleSheetTakenBy<Vtl15CwsStatus>(QStringLiteral("Vtl15CwsStatus"), sheet),
            QString::fromLatin1(sheet));
    }

    // Qt Test calls this after every test function and every data row, failed ones included, so a
    // test that stops halfway leaves no window to the next. The count is polled with the event
    // loop running, as sub-windows may go only after the close calls return.
    void cleanup()
    {
        ui().closeAllPlotWindows();
        ui().closeStatusScreen();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
    }

    void shownOnceAndActivatedAgain()
    {
        ui().showScreen(kStatus);
        Vtl15CwsStatus* screen = ui().statusScreen();
        QVERIFY(screen);
        QCOMPARE(subWindows(), 1);
        QVERIFY(ui().isScreenOpen(kStatus));
        QVERIFY(ui().isAnalyzerScreenOpen());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Control"));
        QCOMPARE(screen->objectName(), QStringLiteral("Vtl15CwsStatus"));
        QCOMPARE(screen->statusWindow()->objectName(), QStringLiteral("widget"));
        QCOMPARE(ui().subWindowOf(screen)->windowTitle(), QStringLiteral("Control"));

        // With a second screen open, the count goes from 1 to 2 and must stay at 2 when the
        // control screen is asked for again; the unchanged pointer shows that the same screen was
        // brought forward.
        ui().showScreen(ScreenType_Plot);
        QCOMPARE(subWindows(), 2);
        ui().showScreen(kStatus);
        QCOMPARE(subWindows(), 2);
        QCOMPARE(ui().statusScreen(), screen);
        QCOMPARE(ui().mdiArea()->activeSubWindow(), ui().subWindowOf(screen));
    }

    void languageChangeTitlesTheSubWindow()
    {
        ui().showScreen(kStatus);
        Vtl15CwsStatus* screen = ui().statusScreen();
        QMdiSubWindow* subWindow = ui().subWindowOf(screen);
        // Both titles are spoilt first, so "Control" can return only through the event. It goes to
        // the inner status window, and sendEvent() delivers it before returning, so no wait is
        // needed.
        subWindow->setWindowTitle(QStringLiteral("other"));
        screen->setWindowTitle(QStringLiteral("other"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(screen->statusWindow(), &change);
        QCOMPARE(subWindow->windowTitle(), QStringLiteral("Control"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Control"));
    }

    void closing_data()
    {
        // The number selects the case in closing(); 3 is taken by its default branch.
        QTest::addColumn<int>("way");
        QTest::newRow("the screen closes") << 0;
        QTest::newRow("Close button") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("the screen is deleted") << 3;
    }

    void closing()
    {
        QFETCH(int, way);
        ui().showScreen(kStatus);
        // QPointer becomes null when its object is destroyed, so the waits below can detect
        // deletion without touching a dangling pointer.
        QPointer<Vtl15CwsStatus> screen = ui().statusScreen();
        QPointer<QMdiSubWindow> subWindow = ui().subWindowOf(screen);
        QVERIFY(subWindow);
        ui().mdiArea()->setActiveSubWindow(subWindow);
        switch (way) {
        case 0: screen->close(); break;
        case 1: screen->statusWindow()->form().toolButton_close->click(); break;
        case 2:
            QVERIFY(QTest::qWaitForWindowActive(ui().mainWindow()));
            QTest::keyClick(screen->statusWindow(), Qt::Key_Escape);
            break;
        // The deletion happens only once events are processed, which the polling waits below do.
        default: screen->deleteLater(); break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(subWindow.isNull(), VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), VtlTest::kWaitTimeoutMs);
        QVERIFY(!ui().isScreenOpen(kStatus));
        QCOMPARE(subWindows(), 0);

        // Chosen again, the control screen is shown again.
        ui().showScreen(kStatus);
        QVERIFY(ui().isScreenOpen(kStatus));
        QCOMPARE(subWindows(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CwsStatus)
#include "tst_vtl15cwsstatus.moc"
