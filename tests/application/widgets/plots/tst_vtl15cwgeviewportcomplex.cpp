// ctest-labels: gui
// The plot area of the composite plots: its parts in their grid cells, the scroll bars laid over
// the scene and scrolling the viewport, wheel turns and zoom sliders zooming it, the range
// modifier bound to the shown graph, and the time range handed to the events band.
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgeViewportComplex.h"
#include "Vtl15CwgrRangeModifier.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

#include <functional>
#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;

// A point every 10 units on the line from (0, 0) to (1000, 100), drawn as one graph.
struct LineGraph
{
    // The waveform gets plain addresses of the model and the draw object, and the graph shares the
    // waveform. The points are filled in before the model is attached.
    LineGraph()
        : waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(VtlTest::FakeWaveform::info(0, QStringLiteral("line")))
        , graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; })
    {
        Points points;
        // The upper bound is included, giving 101 points with the last at 1000. The scroll tests
        // count on this width of exactly 1000.
        for (int i = 0; i <= 100; ++i)
            points.append({qint64(i) * 10, double(i)});
        model.setPoints(points);
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
        graph.addWaveform(waveform);
    }
    // The order of the members matters: they are destroyed from last to first, so the graph goes
    // before the waveform it shows, and the model and draw object, which the waveform points to,
    // go last.
    FakeBoundedPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
    Vtl15CegrGraph graph;
};

// A valid scene that is not a Vtl15CegrGraph. It has an extent, so when the area does not zoom it
// or bind the range modifier to it, the reason is its type and not its being empty.
class PlainScene : public Vtl15IegeScene
{
public:
    void paint(QPainter*, const Vtl15CegeCoordinateMatrix&) override { }
    qint64 horizontalBegin() const override { return 0; }
    qint64 horizontalEnd() const override { return 10; }
    qint64 verticalMinimum() const override { return 0; }
    qint64 verticalMaximum() const override { return 10; }
};

// Packs row and column into one number, so row 1, column 1 is 11 and row 3, column 0 is 30. The
// second value is the column span. This stays unambiguous while the grid has fewer than ten
// columns.
QPair<int, int> cellOf(QGridLayout* grid, QWidget* widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int index = grid->indexOf(widget);
    // For a widget outside the grid indexOf() gives -1 and the starting values remain, so the
    // result is (-11, 0), which matches no real cell.
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row * 10 + column, columnSpan};
}

// Declare it after the graph it shows: locals are destroyed in reverse order, so the area goes
// while its scene is still alive.
struct ShownArea
{
    explicit ShownArea(Vtl15IegeScene* scene)
    {
        // The size is fixed before showing because scroll steps and zoom depend on the plot's
        // pixel width. show() only asks for the window, so tests that need the final geometry wait
        // for the exposure themselves.
        area.resize(600, 400);
        area.setScene(scene, PlotType(7));
        area.show();
    }
    Vtl15CwgeViewportComplex area;
};

} // namespace

// Each test builds its own graph and area, so no state is carried over and no init() is needed.
class TstVtl15CwgeViewportComplex : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores arguments as QVariant and can do so only for registered types. Without
    // this the time range could not be read back in the events band test.
    void initTestCase() { qRegisterMetaType<Vtl15CmtDateTimeRange>(); }

    void partsStandInTheirCells()
    {
        Vtl15CwgeViewportComplex area;
        auto* grid = qobject_cast<QGridLayout*>(area.layout());
        QVERIFY(grid);
        auto* container = area.findChild<QFrame*>(QStringLiteral("ScaleModifierContainer"));
        QVERIFY(container);
        QCOMPARE(area.rangeModifier()->parentWidget(), container);
        // The container starts at row 0, column 0 and spans both columns, so it lies across the
        // viewport and the vertical scroll bar below it.
        QCOMPARE(cellOf(grid, container), qMakePair(0, 2));
        QCOMPARE(cellOf(grid, area.viewport()), qMakePair(10, 1));
        QCOMPARE(cellOf(grid, area.verticalScrollBar()), qMakePair(11, 1));
        QCOMPARE(cellOf(grid, area.horizontalScrollBar()), qMakePair(30, 1));
        QCOMPARE(area.verticalScrollBar()->orientation(), Qt::Vertical);
        // Inverted appearance puts the minimum at the bottom, in line with plot values that grow
        // upwards. Inverted controls turn the keys and the wheel to match.
        QVERIFY(area.verticalScrollBar()->invertedAppearance());
        QVERIFY(area.verticalScrollBar()->invertedControls());
        QVERIFY(!area.isRangeModifierVisible());
        area.slotSetRangeModifierVisible(true);
        // The area is never shown in this test, so the answer cannot rest on QWidget::isVisible(),
        // which needs shown parents.
        QVERIFY(area.isRangeModifierVisible());

        // The events band takes row 2 and starts hidden.
        QVERIFY(!area.isEventsHistoryVisible());
        // Asked for before there is a band. The request must not carry over: the band set next
        // still starts hidden.
        area.setEventsHistoryVisible(true);
        // Created without a parent, as the area adopts it. The test must not delete it.
        auto* band = new QWidget;
        area.setEventsHistory(band);
        QCOMPARE(band->parentWidget(), &area);
        QCOMPARE(cellOf(grid, band), qMakePair(20, 1));
        QVERIFY(!area.isEventsHistoryVisible());
        area.setEventsHistoryVisible(true);
        QVERIFY(area.isEventsHistoryVisible());
        // QPointer turns null when the widget is destroyed. No event loop runs before the check,
        // so replacing the band has to delete the old one immediately and not through
        // deleteLater().
        QPointer<QWidget> gone = band;
        area.setEventsHistory(nullptr);
        QVERIFY(!gone);
    }

    void scrollStepCoversTwentyPixels_data()
    {
        QTest::addColumn<qint64>("extent");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<qint64>("step");
        // The step is extent * 20 / pixels, here 1000 * 20 / 100 = 200 scene units.
        QTest::newRow("1000 over 100 px") << qint64(1000) << 100.0 << qint64(200);
        QTest::newRow("truncated") << qint64(1005) << 100.0 << qint64(201);
        // 1 * 20 / 100 is 0.2 and would truncate to 0. It is raised to 1, since a step of 0 would
        // make the arrow buttons do nothing.
        QTest::newRow("never below one") << qint64(1) << 100.0 << qint64(1);
        // 0.25 pixels are taken as 1, so the step is 50 * 20 / 1 = 1000 and not 4000. For zero
        // pixels the same floor avoids a division by zero.
        QTest::newRow("a plot under one pixel counts as one") << qint64(50) << 0.25 << qint64(1000);
        QTest::newRow("no plot") << qint64(50) << 0.0 << qint64(1000);
    }
    void scrollStepCoversTwentyPixels()
    {
        QFETCH(qint64, extent);
        QFETCH(double, pixels);
        // QTEST compares the result with the named column of the current row. The function is
        // static, so no widget is needed.
        QTEST(Vtl15CwgeViewportComplex::scrollSingleStep(extent, pixels), "step");
    }

    void scrollBarsFollowTheVisiblePart()
    {
        LineGraph line;
        ShownArea shown(&line.graph);
        Vtl15CwgeViewportComplex& area = shown.area;
        // The single step is checked against the plot area's width in pixels, which is settled
        // only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        Vtl15CwgScrollBar64* bar = area.horizontalScrollBar();
        Vtl15CwgeViewport* inner = area.viewport();
        // The whole scene is shown: nothing to scroll.
        QCOMPARE(inner->visibleWidth(), qint64(1000));
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->maximum64(), bar->minimum64());

        // A zoomed view can be scrolled over the rest of the scene.
        QSignalSpy data(&area, &Vtl15CwgeViewportComplex::signalSceneDataChanged);
        // This moves only the graph's own zoom. The area takes it up when slotHZoomChanged() is
        // called, so both are needed, in this order.
        line.graph.horizontalZoom().setStepIndex(2);
        area.slotHZoomChanged();
        const qint64 width = inner->visibleWidth();
        QCOMPARE(width, line.graph.horizontalZoom().steps().at(2));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->minimum64(), qint64(0));
        // The value is the left edge of the visible part, so the largest one leaves exactly a page
        // before the end of the scene at 1000. A maximum of 1000 would allow scrolling past the
        // data.
        QCOMPARE(bar->maximum64(), 1000 - width);
        QCOMPARE(bar->pageStep64(), width);
        QCOMPARE(bar->value64(), inner->visibleSceneRect().left());
        QCOMPARE(bar->singleStep64(),
                 Vtl15CwgeViewportComplex::scrollSingleStep(width, inner->plotArea().width()));
        // One zoom change gives one announcement, although it sets the range, page, value and step
        // of the bar.
        QCOMPARE(data.count(), 1);

        bar->setValue64(100);
        QCOMPARE(inner->visibleSceneRect().left(), qint64(100));
        // A request left of the scene's begin is raised to it.
        area.slotLeftChanged(-500);
        QCOMPARE(inner->visibleSceneRect().left(), qint64(0));

        // Without a scene nothing changes and nothing is announced.
        data.clear();
        // Null is ignored completely: the bar stays visible with what it last showed and no signal
        // goes out.
        area.slotSceneDataChanged(nullptr);
        QCOMPARE(data.count(), 0);
        QVERIFY(bar->isVisible());
    }

    // A graph without data, before its first waveform or after its last one went, has no
    // extent: both bars hide and span nothing, whatever view was shown before.
    void aGraphWithoutDataHasNoScrollBars()
    {
        LineGraph line;
        ShownArea shown(&line.graph);
        Vtl15CwgeViewportComplex& area = shown.area;
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Both axes are zoomed first so that both bars are really visible. Bars that were hidden
        // from the start would prove nothing below.
        line.graph.horizontalZoom().setStepIndex(2);
        area.slotHZoomChanged();
        line.graph.verticalZoom().setStepIndex(2);
        area.slotVZoomChanged();
        QVERIFY(area.horizontalScrollBar()->isVisible());
        QVERIFY(area.verticalScrollBar()->isVisible());

        Vtl15CegrGraph empty(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; });
        // The order matters: the shown graph loses its waveforms first, then a graph that never
        // had any takes its place. Each lambda has its own type, so they are wrapped in
        // std::function to fit in one list.
        for (const std::function<void()>& emptied :
             {std::function<void()>([&] { line.graph.removeAllWaveforms(); }),
              std::function<void()>([&] { area.setScene(&empty); })}) {
            emptied();
            // The scene is asked for after emptied() has run, since the second case has replaced
            // it.
            area.slotSceneDataChanged(area.viewport()->scene());
            for (Vtl15CwgScrollBar64* bar :
                 {area.horizontalScrollBar(), area.verticalScrollBar()}) {
                QVERIFY(!bar->isVisible());
                QCOMPARE(bar->minimum64(), qint64(0));
                // Minimum and maximum are both reset to 0, so nothing remains of the range left by
                // the zoomed view.
                QCOMPARE(bar->maximum64(), qint64(0));
            }
        }
    }

    void wheelTurnsStepTheZoomAboutThePointer_data()
    {
        QTest::addColumn<bool>("nearTopOrBottom");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("horizontalIndex");
        QTest::addColumn<int>("verticalIndex");
        QTest::newRow("top edge, in") << true << 1 << 1 << 0;
        QTest::newRow("side edge, in") << false << 1 << 0 << 1;
        // Index 0 is the widest step, so zooming out from there stays at 0 and does not go
        // negative.
        QTest::newRow("top edge, out at the widest") << true << -1 << 0 << 0;
        // A direction of 0 changes neither index, yet the test still expects one zoom signal, as
        // in the other rows.
        QTest::newRow("no direction") << true << 0 << 0 << 0;
    }
    void wheelTurnsStepTheZoomAboutThePointer()
    {
        QFETCH(bool, nearTopOrBottom);
        QFETCH(int, direction);
        LineGraph line;
        ShownArea shown(&line.graph);
        Vtl15CwgeViewportComplex& area = shown.area;
        // The viewport's signals are emitted directly, so the test checks how the area handles a
        // turn and needs no wheel event or exposed window.
        QSignalSpy zoomed(&area, &Vtl15CwgeViewportComplex::signalZoomChanged);
        Vtl15CwgeViewport* inner = area.viewport();
        // The viewport reports turns near the top or bottom edge with the pointer's horizontal
        // place, which zooms the horizontal axis.
        if (nearTopOrBottom)
            emit inner->signalVScaleChanged(&line.graph, direction, 0.0);
        else
            emit inner->signalHScaleChanged(&line.graph, direction, 0.0);
        QTEST(line.graph.horizontalZoom().stepIndex(), "horizontalIndex");
        QTEST(line.graph.verticalZoom().stepIndex(), "verticalIndex");
        // Checked in each row: after a turn on the side edge the horizontal zoom is unchanged, and
        // the visible width must still agree with it.
        QCOMPARE(inner->visibleWidth(), line.graph.horizontalZoom().value());
        QCOMPARE(zoomed.count(), 1);
        // Anchored at the pointer's place: the left edge stays where it was.
        QCOMPARE(inner->visibleSceneRect().left(), qint64(0));

        // Another kind of scene is not zoomed.
        PlainScene plain;
        // Cleared so that the signal of the turn above does not count against the two calls below,
        // one with a scene of another type and one with none.
        zoomed.clear();
        area.slotHScaleChanged(&plain, 1, 0.5);
        area.slotVScaleChanged(nullptr, 1, 0.5);
        QCOMPARE(zoomed.count(), 0);
    }

    void theRangeModifierEditsTheShownGraph()
    {
        LineGraph line;
        Vtl15CwgeViewportComplex area;
        area.setScene(&line.graph, PlotType(7));
        Vtl15CmgrVerticalRangeCommander* commander = line.graph.verticalRangeCommander();
        // The modifier must list the very ranges of the graph's commander, since editing a copy
        // would never reach the graph.
        QCOMPARE(area.rangeModifier()->ranges(), commander->ranges());
        QCOMPARE(area.rangeModifier()->rowCount(), commander->ranges().size());
        // A change of the box reaches the graph, which repaints its viewports.
        QSignalSpy selection(&line.graph, &Vtl15CegrGraph::signalRangeSelectionChanged);
        QSignalSpy relayed(&area, &Vtl15CwgeViewportComplex::signalRangeChanged);
        // The setter notifies the graph, hence one selection signal. The relayed range signal is
        // reserved for the "Set" button and must stay silent.
        area.setSeparateGraphs(true);
        QVERIFY(area.isSeparateGraphs());
        QVERIFY(area.isSplitDisplay());
        QCOMPARE(selection.count(), 1);
        QCOMPARE(relayed.count(), 0);
        // Takes over the state without announcing it, in contrast to setSeparateGraphs(), so the
        // count stays at 1.
        area.applySeparateGraphs(false);
        QCOMPARE(selection.count(), 1);
        // A row's "Set" is relayed.
        emit area.rangeModifier()->signalSetRangeButtonClicked();
        QCOMPARE(relayed.count(), 1);

        // Another scene unbinds the graph.
        PlainScene plain;
        area.setScene(&plain, PlotType(0));
        QCOMPARE(area.rangeModifier()->rowCount(), 0);
        QVERIFY(!area.graph());
        // Emitted after the scene was replaced: if the old graph were still connected, its
        // selection count would rise to 2.
        emit area.rangeModifier()->signalRangeChanged();
        QCOMPARE(selection.count(), 1);
    }

    void theEventsBandHearsTheShownTimeRange()
    {
        LineGraph line;
        ShownArea shown(&line.graph);
        Vtl15CwgeViewportComplex& area = shown.area;
        QSignalSpy ranges(&area, &Vtl15CwgeViewportComplex::signalEventsTimeRangeChanged);
        // Zoomed in so that the view is narrower than the scene and the left edge has room to move
        // to 50 and 100.
        line.graph.horizontalZoom().setStepIndex(2);
        // No band, or a hidden one: nothing to tell.
        area.slotHZoomChanged();
        area.setEventsHistory(new QWidget);
        area.slotLeftChanged(50);
        QCOMPARE(ranges.count(), 0);

        // Showing the band announces the range at once. Otherwise it would have no range until the
        // next scroll or zoom.
        area.setEventsHistoryVisible(true);
        QCOMPARE(ranges.count(), 1);
        area.slotLeftChanged(100);
        QCOMPARE(ranges.count(), 2);
        const auto range = ranges.last().at(0).value<Vtl15CmtDateTimeRange>();
        const Vtl15CmgeRect64 visible = area.viewport()->visibleSceneRect();
        // Scene coordinates are used as time values directly, without an offset or scale, so the
        // ends of the visible rectangle are the ends of the range.
        QCOMPARE(range.begin(), Vtl15CmtDateTime(quint64(visible.left())));
        QCOMPARE(range.end(), Vtl15CmtDateTime(quint64(visible.right())));
        // The zoom step has not changed since the first call, yet the range is announced again, so
        // receivers must accept repeated ranges.
        area.slotHZoomChanged();
        QCOMPARE(ranges.count(), 3);
    }
};

// The .moc include has to follow the class, because the generated code refers to its full
// definition.
VTL_TEST_MAIN(TstVtl15CwgeViewportComplex)
#include "tst_vtl15cwgeviewportcomplex.moc"
