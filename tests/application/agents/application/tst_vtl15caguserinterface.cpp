// ctest-labels: gui
#include "UserFolders.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsPlot.h"
#include "Vtl15CwsReport.h"
#include "Vtl15IwiReport.h"
#include "Vtl15IwsScreens.h"
#include "VtlTest.h"

#include <QtCore/QPointer>

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>

using namespace Vtl15;

namespace {

// A report window with a given title that counts its language changes.
class FakeReportWindow final : public Vtl15::Vtl15IwiReport
{
public:
    QString title() const override { return text; }
    void retranslate() override { ++retranslations; }
    QString text = QStringLiteral("Cost report");
    int retranslations = 0;
};

} // namespace

class TstVtl15CagUserInterface : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    int subWindows() { return ui().mdiArea()->subWindowList().size(); }
    // The Window menu's entries of the sub-windows, after its fixed commands.
    QList<QAction*> subWindowEntries()
    {
        QList<QAction*> entries;
        for (QAction* entry : ui().mainWindow()->windowMenu()->actions()) {
            if (entry->isCheckable())
                entries << entry;
        }
        return entries;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ui().mdiArea() == nullptr);
        ui().mainWindow()->setUp();
        ui().mainWindow()->resize(1400, 900);
        ui().mainWindow()->show();
        QVERIFY(ui().mdiArea());
        QCOMPARE(ui().dialogParent(), static_cast<QWidget*>(ui().mainWindow()));
        QCOMPARE(ui().mainWindow()->windowTitle(), QStringLiteral("Vantrel 4.7.1"));
    }

    void cleanup()
    {
        ui().closeAllPlotWindows();
        ui().closeAllReportWindows();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
    }

    void typesWithoutScreensShowNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("none") << int(ScreenType_None);
        QTest::newRow("above 9") << 10;
        QTest::newRow("negative") << -1;
    }
    void typesWithoutScreensShowNothing()
    {
        QFETCH(int, type);
        ui().showScreen(type);
        QCOMPARE(subWindows(), 0);
        QVERIFY(!ui().isScreenOpen(type));
    }

    void plotAndReportAlwaysOpenNewWindows()
    {
        ui().showScreen(ScreenType_Plot);
        ui().showScreen(ScreenType_Plot);
        ui().showScreen(ScreenType_Report);
        QCOMPARE(subWindows(), 3);
        QCOMPARE(ui().plotWindowCount(), 2);
        QVERIFY(ui().isScreenOpen(ScreenType_Plot));
        QCOMPARE(subWindowEntries().size(), 3);

        // A window that deletes itself takes its sub-window along; the list forgets it.
        delete ui().frontPlotWindow();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(ui().plotWindowCount(), 1);
    }

    void titleChangesReachTheSubWindow()
    {
        Vtl15CwsReport* report = ui().reportWindow(true, false, QSize(-1, -1));
        report->updateTitle(QStringLiteral("Norm report"));
        QCOMPARE(ui().subWindowOf(report)->windowTitle(), QStringLiteral("Norm report"));
        QCOMPARE(subWindowEntries().first()->text(), QStringLiteral("Norm report"));
    }

    void pinnedPlotKeepsItsPlace()
    {
        Vtl15CwsPlot* older = ui().plotWindow(true, false);
        Vtl15CwsPlot* front = ui().plotWindow(true, false);
        QCOMPARE(ui().frontPlotWindow(), front);
        // Reusing the front window with a pin request pins it.
        QCOMPARE(ui().plotWindow(false, true), front);
        QVERIFY(front->isPinned());
        ui().activatePlotWindow(older);
        QCOMPARE(ui().frontPlotWindow(), older);
        ui().activatePlotWindow(front);
        QCOMPARE(ui().frontPlotWindow(), older);
        QCOMPARE(ui().mdiArea()->activeSubWindow(), ui().subWindowOf(front));
    }

    void plotPairs()
    {
        // No windows: two new ones.
        QPair<Vtl15CwsPlot*, Vtl15CwsPlot*> pair = ui().plotWindowPair(false);
        QVERIFY(pair.first && pair.second && pair.first != pair.second);
        QCOMPARE(ui().plotWindowCount(), 2);
        QCOMPARE(ui().frontPlotWindow(), pair.first);
        // Both unpinned windows are reused.
        const QPair<Vtl15CwsPlot*, Vtl15CwsPlot*> again = ui().plotWindowPair(false);
        QCOMPARE(again, pair);
        QCOMPARE(ui().plotWindowCount(), 2);

        ui().closeAllPlotWindows();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
        // One unpinned window: it is the first, a new one the second.
        Vtl15CwsPlot* only = ui().plotWindow(true, false);
        pair = ui().plotWindowPair(false);
        QCOMPARE(pair.first, only);
        QVERIFY(pair.second && pair.second != only);
        QCOMPARE(ui().frontPlotWindow(), only);

        // A pinned front window is never part of a pair.
        ui().plotWindow(false, true);
        pair = ui().plotWindowPair(false);
        QVERIFY(!pair.first->isPinned() && !pair.second->isPinned());
    }

    void plotWindowTitleReachesTheWindowList()
    {
        Vtl15CwsPlot* plot = ui().plotWindow(true, false);
        QVERIFY(plot->plotWindow());
        QMdiSubWindow* sub = ui().subWindowOf(plot);
        QVERIFY(sub);
        plot->plotWindow()->setWindowTitle(QStringLiteral("RMS"));
        QCOMPARE(ui().subWindowTitle(sub), QStringLiteral("RMS"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("RMS"));
        // Closing the plot window closes its screen, which leaves the list.
        plot->plotWindow()->close();
        QTRY_COMPARE_WITH_TIMEOUT(ui().plotWindowCount(), 0, VtlTest::kWaitTimeoutMs);
    }

    // Centred in the visible part of the MDI area (the sub-windows' coordinates), also when it
    // nearly fills it.
    void centredReportWindow_data()
    {
        QTest::addColumn<QSize>("margin");
        QTest::newRow("small") << QSize(-1, -1);
        QTest::newRow("nearly the area") << QSize(10, 10);
    }
    void centredReportWindow()
    {
        QFETCH(QSize, margin);
        const QRect visible = ui().mdiArea()->viewport()->rect();
        // The smallest a report screen may be, with its sub-window's frame.
        const QSize smallest(Vtl15CwsReport::kMinimumWidthPx + 25,
                             Vtl15CwsReport::kMinimumHeightPx + 40);
        const QSize size = margin.isValid() ? visible.size() - margin : smallest;
        Vtl15CwsReport* report = ui().reportWindow(true, true, size);
        const QRect geometry = ui().subWindowOf(report)->geometry();
        QCOMPARE(geometry.size(), size);
        QVERIFY(qAbs(geometry.center().x() - visible.center().x()) <= 1);
        QVERIFY(qAbs(geometry.center().y() - visible.center().y()) <= 1);
        QVERIFY(visible.contains(geometry));
        QCOMPARE(ui().reportWindow(false, false, QSize(-1, -1)), report);
    }

    // Every new sub-window opens inside the visible part of the MDI area where it fits, also
    // screens that grow on their first show and windows placed after others; one larger than
    // the area keeps its top left corner in view.
    void subWindowsOpenInsideTheArea()
    {
        const QRect visible = ui().mdiArea()->viewport()->rect();
        QList<QPointer<QMdiSubWindow>> windows;
        for (int i = 0; i < 8; ++i) {
            // Each report asks for half the area when it opens; a size given later by hand is
            // the user's to place.
            Vtl15CwsReport* report =
                ui().reportWindow(true, false, QSize(visible.width() / 2, visible.height() / 2));
            windows << ui().subWindowOf(report);
        }
        ui().showScreen(ScreenType_RecordingSettings);
        windows << ui().subWindowOf(ui().existingScreen(ScreenType_RecordingSettings));
        ui().showScreen(ScreenType_Status);
        windows << ui().subWindowOf(ui().existingScreen(ScreenType_Status));
        // The screens grow and are placed again in the event loop after their first show: the
        // places are looked at once they stay the same over a pass of the loop.
        QList<QRect> lastPlaces;
        QVERIFY(QTest::qWaitFor(
            [&windows, &lastPlaces] {
                QList<QRect> places;
                for (const QPointer<QMdiSubWindow>& sub : windows)
                    places << (sub ? sub->geometry() : QRect());
                const bool rest = places == lastPlaces;
                lastPlaces = places;
                return rest;
            },
            VtlTest::kWaitTimeoutMs));
        for (const QPointer<QMdiSubWindow>& sub : windows) {
            QVERIFY(sub);
            const QRect geometry = sub->geometry();
            if (geometry.width() <= visible.width() && geometry.height() <= visible.height())
                QVERIFY2(visible.contains(geometry),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                        .arg(sub->objectName())
                                        .arg(geometry.x())
                                        .arg(geometry.y())
                                        .arg(geometry.width())
                                        .arg(geometry.height())));
            else
                QVERIFY(visible.contains(geometry.topLeft()));
        }
        ui().existingScreen(ScreenType_RecordingSettings)->deleteLater();
        ui().closeStatusScreen();
    }

    // A sub-window dragged smaller than its content grows back at once to the content's
    // (minimum) size and the frame around it: the frame's left width on either side, the title
    // bar above and the frame's width below. A dimension that still holds the content keeps the
    // size asked for.
    void subWindowGrowsBackToItsContent_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("widthBack");
        QTest::addColumn<bool>("heightBack");
        QTest::newRow("both cut") << QSize(200, 150) << true << true;
        QTest::newRow("width cut") << QSize(200, 900) << true << false;
        QTest::newRow("height cut") << QSize(1000, 150) << false << true;
        QTest::newRow("enlarged") << QSize(1000, 900) << false << false;
    }
    void subWindowGrowsBackToItsContent()
    {
        QFETCH(QSize, asked);
        QFETCH(bool, widthBack);
        QFETCH(bool, heightBack);
        QMdiSubWindow* sub = ui().subWindowOf(ui().reportWindow(true, false, QSize(-1, -1)));
        QVERIFY(sub);
        // The content cannot follow below its minimum size.
        const QSize minimum(500, 300);
        sub->widget()->setMinimumSize(minimum);
        sub->resize(600, 400);
        const QPoint frame = sub->widget()->geometry().topLeft();
        QVERIFY(frame.x() > 0 && frame.y() > frame.x());
        sub->resize(asked);
        QCOMPARE(sub->size(),
                 QSize(widthBack ? minimum.width() + 2 * frame.x() : asked.width(),
                       heightBack ? minimum.height() + frame.y() + frame.x() : asked.height()));
        QVERIFY(sub->rect().contains(sub->widget()->geometry()));
    }

    // The placement of a new report window leaves a maximised sub-window as it is.
    void maximisedReportWindowKeepsItsPlace()
    {
        QMdiSubWindow* first = ui().subWindowOf(ui().reportWindow(true, false, QSize(-1, -1)));
        QVERIFY(first);
        first->showMaximized();
        QMdiSubWindow* second = ui().subWindowOf(ui().reportWindow(true, true, QSize(300, 200)));
        QVERIFY(second && second != first);
        QVERIFY(second->isMaximized());
        QCOMPARE(second->geometry(), QRect(QPoint(0, 0), ui().mdiArea()->viewport()->size()));
    }

    void reportScreenHostsReportWindow()
    {
        QCOMPARE(ui().showReportWindow(nullptr, false, QSize(-1, -1)), nullptr);
        auto* window = new FakeReportWindow;
        QPointer<Vtl15CwsReport> report = ui().showReportWindow(window, false, QSize(-1, -1));
        QVERIFY(report);
        QCOMPARE(ui().frontReportWindow(), report.data());
        QCOMPARE(report->reportWindow(), window);
        QCOMPARE(window->parentWidget(), report.data());
        QCOMPARE(report->windowTitle(), QStringLiteral("Cost report"));
        report->retranslate();
        QCOMPARE(window->retranslations, 1);
        QMdiSubWindow* sub = ui().subWindowOf(report);
        QVERIFY(sub);
        const QPointer<QMdiSubWindow> subWindow(sub);
        emit window->signalClose();
        // The screen goes with its sub-window; the next report opens a screen of its own.
        QTRY_VERIFY_WITH_TIMEOUT(report.isNull() && subWindow.isNull(), VtlTest::kWaitTimeoutMs);
        QVERIFY(!ui().frontReportWindow());
        QVERIFY(!ui().mdiArea()->subWindowList().contains(sub));
    }

    // A second report placed into a report screen replaces the first, which goes with nothing
    // else holding it; the screen and its sub-window take the new report's title, and the
    // first report's close no longer reaches the screen.
    void secondReportReplacesTheFirst()
    {
        auto* first = new FakeReportWindow;
        const QPointer<Vtl15CwsReport> report = ui().showReportWindow(first, false, QSize(-1, -1));
        QVERIFY(report);
        const QPointer<FakeReportWindow> replaced(first);
        auto* second = new FakeReportWindow;
        second->text = QStringLiteral("Norm report");
        QSignalSpy titled(report.data(), &Vtl15CwsReport::signalTitleChanged);
        report->setReport(second);
        QCOMPARE(report->reportWindow(), second);
        QCOMPARE(second->parentWidget(), report.data());
        QCOMPARE(report->windowTitle(), QStringLiteral("Norm report"));
        QCOMPARE(titled.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ui().subWindowOf(report)->windowTitle(),
                                  QStringLiteral("Norm report"), VtlTest::kWaitTimeoutMs);
        if (replaced)
            emit replaced->signalClose();
        QTRY_VERIFY_WITH_TIMEOUT(replaced.isNull(), VtlTest::kWaitTimeoutMs);
        QVERIFY(report);
        QCOMPARE(ui().frontReportWindow(), report.data());
        report->retranslate();
        QCOMPARE(second->retranslations, 1);
    }

    // The shortcut of a screen pressed while the screen just closed is still waiting for its
    // deletion opens a fresh screen that stays, not the going one.
    void shortcutRightAfterCloseOpensAFreshScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("type");
        QTest::newRow("program settings") << int(Qt::Key_F9) << int(ScreenType_Config);
        QTest::newRow("analyzer database") << int(Qt::Key_F3) << int(ScreenType_AnalyzerBase);
    }
    void shortcutRightAfterCloseOpensAFreshScreen()
    {
        QFETCH(int, key);
        QFETCH(int, type);
        Vtl15CwsMain* window = ui().mainWindow();
        QApplication::setActiveWindow(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), VtlTest::kWaitTimeoutMs);
        QTest::keyClick(window, Qt::Key(key));
        QPointer<QWidget> going = ui().existingScreen(type);
        QVERIFY(going && ui().subWindowOf(going));

        Vtl15IwsScreens::installed()->closeScreen(type);
        QTest::keyClick(window, Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(going.isNull(), VtlTest::kWaitTimeoutMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* fresh = ui().existingScreen(type);
        QVERIFY(fresh);
        QVERIFY(ui().isScreenOpen(type));
        QMdiSubWindow* sub = ui().subWindowOf(fresh);
        QVERIFY(sub && sub->isVisible());
        QCOMPARE(ui().mdiArea()->activeSubWindow(), sub);

        Vtl15IwsScreens::installed()->closeScreen(type);
        QVERIFY(!ui().isScreenOpen(type));
    }

    // A screen on its way out is no longer a plot or report screen: whatever asks the controller
    // while it goes (here the focus change that its destruction makes) is given only whole
    // screens, and a main window destroyed with its screens open leaves none listed. Last: it
    // replaces the main window.
    void screensBeingDestroyedAreNotListed()
    {
        ui().plotWindow(true, false);
        Vtl15CwsPlot* going = ui().plotWindow(true, false);
        ui().reportWindow(true, false, QSize(-1, -1));
        QApplication::setActiveWindow(ui().mainWindow());
        going->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(going->hasFocus(), VtlTest::kWaitTimeoutMs);

        QList<const void*> listed;
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this, [this, &listed] {
                for (Vtl15CwsPlot* screen : ui().plotScreens())
                    listed.append(static_cast<const void*>(screen));
                listed.append(static_cast<const void*>(ui().frontPlotWindow()));
            });
        const void* goingAddress = going;
        delete going;
        disconnect(watch);
        QVERIFY(!listed.isEmpty());
        QVERIFY(!listed.contains(goingAddress));
        QCOMPARE(ui().plotWindowCount(), 1);

        ui().plotWindow(true, false);
        QCOMPARE(ui().plotWindowCount(), 2);
        delete ui().mainWindow();
        QCOMPARE(ui().plotWindowCount(), 0);
        QVERIFY(!ui().frontPlotWindow());
        QVERIFY(!ui().frontReportWindow());
        QVERIFY(!ui().isScreenOpen(ScreenType_Plot));
        // A new main window takes new screens.
        ui().mainWindow()->setUp();
        QVERIFY(ui().plotWindow(true, false));
        QCOMPARE(ui().plotWindowCount(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CagUserInterface)
#include "tst_vtl15caguserinterface.moc"
