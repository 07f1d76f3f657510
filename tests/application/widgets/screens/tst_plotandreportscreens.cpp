// ctest-labels: gui
// The plot and report screens in a sub-window and on their own: the plot's title reaches its
// sub-window only, a plot screen goes with its plot window; a report screen's titles follow the
// report it shows, and a replaced report no longer closes the screen.
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsPlot.h"
#include "Vtl15CwsReport.h"
#include "Vtl15IwiReport.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace Vtl15;

namespace {

// A minimal report whose title is fixed at construction, so a title seen on the screen or its
// sub-window can be traced to one instance. It has no translated text, hence the empty
// retranslate().
class TitledReport final : public Vtl15IwiReport
{
public:
    explicit TitledReport(const QString& title)
        : m_title(title)
    {
    }
    QString title() const override { return m_title; }
    void retranslate() override { }

private:
    QString m_title;
};

} // namespace

class TstPlotAndReportScreens : public QObject
{
    Q_OBJECT

private slots:
    void plotTitleGoesToItsSubWindowOnly_data()
    {
        QTest::addColumn<bool>("inSubWindow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in a sub-window") << true << QStringLiteral("Voltage L1");
        QTest::newRow("on its own") << false << QString();
    }

    void plotTitleGoesToItsSubWindowOnly()
    {
        QFETCH(bool, inSubWindow);
        QFETCH(QString, expected);
        QMdiArea area;
        // The QPointer turns null when the screen is destroyed, whoever destroys it.
        QPointer<Vtl15CwsPlot> screen = new Vtl15CwsPlot;
        // Taken before the signal, so the later comparison shows that the screen's own title did
        // not move.
        const QString own = screen->windowTitle();
        QMdiSubWindow* sub = inSubWindow ? area.addSubWindow(screen) : nullptr;
        // Emptied first, so that a title found here afterwards can only have come from the signal.
        if (sub)
            sub->setWindowTitle(QString());
        emit screen->plotWindow()->signalTitleChanged(QStringLiteral("Voltage L1"));
        if (sub)
            QCOMPARE(sub->windowTitle(), expected);
        QCOMPARE(screen->windowTitle(), own);
        // In a sub-window the screen belongs to the area, which destroys it at the end of the
        // scope; on its own nobody else would.
        if (!sub)
            delete screen.data();
    }

    void plotScreenGoesWithItsPlotWindow()
    {
        // On the heap because the screen is expected to be destroyed during the test; an automatic
        // object would then be destroyed twice.
        QPointer<Vtl15CwsPlot> screen = new Vtl15CwsPlot;
        screen->show();
        delete screen->plotWindow();
        // Waits with the event loop running, since a deferred deletion is not carried out before
        // control returns to it.
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), VtlTest::kWaitTimeoutMs);
    }

    void reportScreenFollowsTheReportItShows()
    {
        QMdiArea area;
        QPointer<Vtl15CwsReport> screen = new Vtl15CwsReport;
        QMdiSubWindow* sub = area.addSubWindow(screen);
        area.show();
        // The spy is never cleared, so its counts add up: 1 after Alpha, 2 after Beta.
        QSignalSpy titles(screen.data(), &Vtl15CwsReport::signalTitleChanged);

        QPointer<TitledReport> first = new TitledReport(QStringLiteral("Alpha"));
        screen->setReport(first);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Alpha"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Alpha"));
        QCOMPARE(titles.count(), 1);

        QPointer<TitledReport> second = new TitledReport(QStringLiteral("Beta"));
        screen->setReport(second);
        QCOMPARE(screen->reportWindow(), second.data());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Beta"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Beta"));
        QCOMPARE(titles.count(), 2);
        // Counts the second report itself, not all reports, because the replaced one may still be
        // a child at this point.
        QCOMPARE(screen->findChildren<TitledReport*>(QString(), Qt::FindDirectChildrenOnly)
                     .count(second),
                 1);
        // The replaced report, until it goes, no longer closes the screen that shows another.
        if (first)
            emit first->signalClose();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), VtlTest::kWaitTimeoutMs);
        // Checked only after the event loop has run, so a deferred close set off by the first
        // report would have shown by now.
        QVERIFY(screen);

        QSignalSpy closed(screen.data(), &Vtl15CwsReport::windowClosed);
        emit second->signalClose();
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), VtlTest::kWaitTimeoutMs);
        // The spy is an object of its own and keeps its records after the screen it watched is
        // gone.
        QCOMPARE(closed.count(), 1);
        // The shown report is a child of the screen and goes with it.
        QVERIFY(second.isNull());
    }
};

VTL_TEST_MAIN(TstPlotAndReportScreens)
#include "tst_plotandreportscreens.moc"
