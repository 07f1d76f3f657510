// ctest-labels: gui
// The report screens the analysis views open through the user-interface controller: two norm
// reports placed without a new window share one screen, the second replacing the first; a new
// window opens a second screen of the given size, centred; without a window nothing opens. The
// energy-cost reports' plot pictures come with them.

#include "AnalysisReportScreens.h"
#include "ReportsTariffsPlotRenderer.h"
#include "TariffPlotPictures.h"
#include "UserFolders.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "Vtl15IwvReportScreens.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace Vtl15;

class TstAnalysisReportScreens : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

private slots:
    void initTestCase()
    {
        ui().mainWindow()->setUp();
        // Room for the report of the given size inside the MDI area.
        ui().mainWindow()->resize(1400, 900);
        ui().mainWindow()->show();
        QVERIFY(ui().mdiArea());
        AnalysisReportScreens::install();
        QVERIFY(Vtl15IwvReportScreens::installed());
        // The energy-cost reports these screens show draw their plots through the tariff plot.
        QVERIFY(dynamic_cast<const TariffPlotPictures*>(ReportsTariffsPlotRenderer::installed()));
    }

    void normReportsShareTheFrontScreen()
    {
        Vtl15IwvReportScreens& screens = *Vtl15IwvReportScreens::installed();
        QCOMPARE(screens.placeReport(nullptr, false, QSize()), nullptr);
        QCOMPARE(ui().mdiArea()->subWindowList().size(), 0);

        QPointer<Vtl15CwiReport50160> first = new Vtl15CwiReport50160;
        QPointer<QWidget> screen = screens.placeReport(first, false, QSize());
        QVERIFY(screen);
        QCOMPARE(first->parentWidget(), screen.data());

        QPointer<Vtl15CwiReport50160> second = new Vtl15CwiReport50160;
        QCOMPARE(screens.placeReport(second, false, QSize()), screen.data());
        QCOMPARE(qobject_cast<Vtl15CwsReport*>(screen.data())->reportWindow(), second.data());
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(ui().mdiArea()->subWindowList().size(), 1);

        const QSize size(1031, 600);
        auto* third = new Vtl15CwiReport50160;
        QWidget* other = screens.placeReport(third, true, size);
        QVERIFY(other && other != screen.data());
        QCOMPARE(ui().mdiArea()->subWindowList().size(), 2);
        const QMdiSubWindow* sub = ui().subWindowOf(qobject_cast<Vtl15CwsReport*>(other));
        QVERIFY(sub);
        QVERIFY(!sub->isMaximized());
        QCOMPARE(sub->geometry().size(), size);
        // Centred in the visible area, in the sub-windows' own coordinates.
        QCOMPARE(sub->geometry().center(), ui().mdiArea()->viewport()->rect().center());
        // A closed screen tells it as it goes, while it still holds its report window.
        auto* closing = qobject_cast<Vtl15CwsReport*>(other);
        bool heldItsReport = false;
        connect(closing, &Vtl15CwsReport::windowClosed, this,
                [&] { heldItsReport = closing->reportWindow() == third; });
        QSignalSpy closed(closing, &Vtl15CwsReport::windowClosed);
        ui().closeAllReportWindows();
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, VtlTest::kWaitTimeoutMs);
        QVERIFY(heldItsReport);
        QTRY_COMPARE_WITH_TIMEOUT(ui().mdiArea()->subWindowList().size(), 0,
                                  VtlTest::kWaitTimeoutMs);
    }
};

VTL_TEST_MAIN(TstAnalysisReportScreens)
#include "tst_analysisreportscreens.moc"
