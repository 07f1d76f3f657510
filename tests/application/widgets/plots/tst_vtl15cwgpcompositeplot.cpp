// ctest-labels: gui
// The composite plots: the graph shown through the viewport, the exclusive minimap buttons, the
// zoom sliders over the graph's zoom models, the range choice with the scale sets box and the
// separate-graphs display, and the markers plot's side panel, marker read-out and context-menu
// actions.
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgVerticalZoom.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgeViewportComplex.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerContainer.h"
#include "Vtl15CwgrRangeModifier.h"
#include "Vtl15CwgrRangeModifierPrivate.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;

// A point every 10 units on the line from (0, 0) to (1000, 100).
Points straightLine()
{
    // The bound is inclusive, so there are 101 points: i = 0 gives (0, 0), i = 50 gives (500, 50)
    // and i = 100 gives (1000, 100). The zoom test relies on the full width of 1000.
    Points points;
    for (int i = 0; i <= 100; ++i)
        points.append({qint64(i) * 10, double(i)});
    return points;
}

// A graph with one line over the fake model.
struct LineGraph
{
    LineGraph()
        : model(straightLine())
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(VtlTest::FakeWaveform::info(0, QStringLiteral("line")))
        , graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; })
    {
        // The waveform gets its data, drawing and info before it joins the graph, so the graph is
        // never handed a half-built one. It holds the plain addresses of model and draw, which
        // therefore have to stay where they are.
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
        graph.addWaveform(waveform);
    }
    // The order of these members matters. The graph comes last, so it is built after the parts it
    // uses and destroyed before them, while the model and draw that the waveform points to still
    // exist.
    FakeBoundedPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
    Vtl15CegrGraph graph;
};

// Two lines in different units, so that each scale shows a range of its own.
struct TwoUnitGraph : LineGraph
{
    // The base constructor has already added "line" to the graph, so "current" joins as the second
    // waveform. Both lines carry the same points, so a difference between their scales has to come
    // from the waveform info, not from the data. The one draw object of the base serves both.
    TwoUnitGraph()
        : currentModel(straightLine())
        , current(std::make_shared<Vtl15CmgrBoundedWaveform>())
    {
        current->setDataModel(&currentModel);
        current->setDraw(&draw);
        current->setWaveformInfo(VtlTest::FakeWaveform::info(1, QStringLiteral("current")));
        graph.addWaveform(current);
    }
    // Asks the commander anew on each call, so a test sees the selection as it is now. The result
    // is the range object itself, not a copy: tests compare it by address and watch its limits
    // change.
    Vtl15CmgrVerticalRange* selected(Bank bank) const
    {
        return graph.verticalRangeCommander()->selectedRange(bank);
    }
    FakeBoundedPlotModel currentModel;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> current;
};

// A scene that is no graph.
class PlainScene : public Vtl15IegeScene
{
public:
    // Painting is left empty because the tests only ask which scene is set. The extent is a fixed
    // 0 to 10 in both directions, and horizontalRange() repeats the horizontal limits, so the two
    // ways to ask agree.
    void paint(QPainter*, const Vtl15CegeCoordinateMatrix&) override { }
    qint64 horizontalBegin() const override { return 0; }
    qint64 horizontalEnd() const override { return 10; }
    qint64 verticalMinimum() const override { return 0; }
    qint64 verticalMaximum() const override { return 10; }
    QPair<qint64, qint64> horizontalRange() const override { return {0, 10}; }
};

} // namespace

// The class has no data members, so no state passes from one test to the next through it. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row.
class TstVtl15CwgpCompositePlot : public QObject
{
    Q_OBJECT

private slots:
    // Compares addresses rather than values: the plot has to work on the graph's own zoom and
    // range objects, since with copies a zoom or range choice would not reach the graph.
    void showsTheGraphThroughItsViewport()
    {
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        QVERIFY(!plot.graph());
        plot.setScene(&line.graph, PlotType(7));
        QCOMPARE(plot.graph(), &line.graph);
        QCOMPARE(plot.viewport()->scene(), &line.graph);
        QCOMPARE(plot.horizontalZoom()->zoom(), &line.graph.horizontalZoom());
        QCOMPARE(plot.verticalZoom()->zoom(), &line.graph.verticalZoom());
        QCOMPARE(plot.verticalRangeChoice()->ranges(),
                 line.graph.verticalRangeCommander()->ranges());
        // Two empty lists would also compare equal, so the check above proves something only when
        // the graph really has ranges.
        QVERIFY(!plot.verticalRangeChoice()->ranges().isEmpty());
        // The chooser shows the commander's selection.
        Vtl15CmgrVerticalRange* left =
            line.graph.verticalRangeCommander()->selectedRange(Bank_Left);
        QVERIFY(left);
        QCOMPARE(plot.verticalRangeChoice()->comboBox(Bank_Left)->currentText(), left->name());

        // Another kind of scene is shown, but is no graph; the sliders keep their models.
        PlainScene plain;
        plot.setScene(&plain, PlotType(0));
        QCOMPARE(plot.viewport()->scene(), &plain);
        QVERIFY(!plot.graph());
        QVERIFY(plot.verticalRangeChoice()->ranges().isEmpty());
        // The sliders still point at the zoom objects of the graph shown before, so that graph has
        // to outlive its time as the scene. Here it does, being declared ahead of the plot.
        QCOMPARE(plot.horizontalZoom()->zoom(), &line.graph.horizontalZoom());
    }

    // A row gives the button indices to click in order, the corner the graph should end with and
    // the one button left checked. Corner numbers are not simply index + 1: buttons 0, 1, 2 and 3
    // stand for corners 1, 2, 4 and 3, and corner 0 means no minimap.
    void minimapButtonsAreExclusive_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("checked");
        QTest::newRow("top left") << QList<int>{0} << 1 << 0;
        QTest::newRow("top right") << QList<int>{1} << 2 << 1;
        QTest::newRow("bottom left") << QList<int>{2} << 4 << 2;
        QTest::newRow("bottom right") << QList<int>{3} << 3 << 3;
        QTest::newRow("second unchecks the first") << QList<int>{0, 3} << 3 << 3;
        // The first click on button 1 gives corner 2 and the second takes it back to 0. The
        // expected index -1 matches no button, so the loop in the test demands that all four are
        // unchecked.
        QTest::newRow("unchecked again: none") << QList<int>{1, 1} << 0 << -1;
    }
    void minimapButtonsAreExclusive()
    {
        QFETCH(QList<int>, clicks);
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        plot.setScene(&line.graph, PlotType(7));
        // The spy is created after setScene(), so whatever the graph emits while it is being set
        // up does not count.
        QSignalSpy minimap(&line.graph, &Vtl15CegrGraph::signalMinimapChanged);
        for (int index : clicks)
            plot.minimapButton(index)->click();
        // One graph call per click: the other buttons change with their signals blocked.
        QCOMPARE(minimap.count(), clicks.size());
        QTEST(line.graph.minimapCorner(), "corner");
        QFETCH(int, checked);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(plot.minimapButton(i)->isChecked(), i == checked);
    }

    void aDirectMinimapCallSwitchesItOff()
    {
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        plot.setScene(&line.graph, PlotType(7));
        plot.minimapButton(1)->click();
        QCOMPARE(line.graph.minimapCorner(), 2);
        // Called without a click, the slot takes the corner from 2 to 0 but does not touch the
        // buttons. Button 1 stays checked, so after such a call the buttons no longer tell whether
        // a minimap is shown.
        plot.slotMinimap();
        QCOMPARE(line.graph.minimapCorner(), 0);
        QVERIFY(plot.minimapButton(1)->isChecked());
    }

    void hiddenMinimapButtonsKeepTheirFrames()
    {
        Vtl15CwgpCompositePlot plot;
        plot.resize(400, 300);
        plot.show();
        // isVisible() is true only when the parents are shown too. On a plot never shown, the
        // frame checks would fail and the checks for hidden buttons would pass without proving
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setMinimapButtonsVisible(false);
        QVERIFY(!plot.minimapButtonsVisible());
        // The frames are found by object name, so these strings have to match the names set in the
        // plot. The frames stay visible when their buttons go, which keeps their place in the
        // layout.
        for (const char* name : {"FrameTLMinimapButton", "FrameTRMinimapButton",
                                 "FrameBLMinimapButton", "FrameBRMinimapButton"}) {
            auto* frame = plot.findChild<QFrame*>(QLatin1String(name));
            QVERIFY2(frame, name);
            QVERIFY(frame->isVisible());
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY(!plot.minimapButton(i)->isVisible());
        plot.setZoomsVisible(false);
        QVERIFY(!plot.horizontalZoom()->isVisible());
        QVERIFY(!plot.verticalZoom()->isVisible());
        QVERIFY(plot.findChild<QFrame*>(QStringLiteral("TopCenterObjectsContainer")));
    }

    void slidersZoomTheViewport()
    {
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        plot.resize(600, 400);
        plot.setScene(&line.graph, PlotType(7));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        Vtl15CmgZoom& zoom = line.graph.horizontalZoom();
        // Steps 1 and 2 are both used below, so the last index has to be at least 2.
        QVERIFY2(zoom.lastStepIndex() > 1, "the graph has zoom steps");
        QSlider* slider = plot.horizontalZoom()->slider();
        QCOMPARE(slider->maximum(), zoom.lastStepIndex());
        // The slider value is the step index itself, not a width. Value 1 selects steps().at(1),
        // which becomes the visible width and has to be less than the 1000 units of the whole
        // line.
        slider->setValue(1);
        QCOMPARE(zoom.stepIndex(), 1);
        QCOMPARE(plot.viewport()->visibleWidth(), zoom.steps().at(1));
        QVERIFY(plot.viewport()->visibleWidth() < 1000);

        // A zoom of the viewport itself moves the slider, without a zoom request back.
        QSignalSpy requests(plot.horizontalZoom(), &Vtl15IwgSliderZoom::signalZoomChanged);
        zoom.setStepIndex(2);
        // The step was set on the zoom model directly, so the test emits the viewport's signal by
        // hand to make the slider read the model again.
        emit plot.viewport()->signalZoomChanged();
        QCOMPARE(slider->value(), 2);
        QCOMPARE(requests.count(), 0);
    }

    void aChosenRangeBecomesTheSelection()
    {
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        Vtl15CmgrVerticalRangeCommander* commander = line.graph.verticalRangeCommander();
        Vtl15CmgrVerticalRange* range = commander->rangeOf(line.waveform.get());
        QVERIFY(range);
        // Without a graph nothing happens.
        plot.slotRangeSelected(Bank_Right, range);
        // The range has to differ from the right bank's selection at the start, or this check
        // could not tell an ignored call from one that took effect.
        QVERIFY(commander->selectedRange(Bank_Right) != range);
        plot.setScene(&line.graph, PlotType(7));
        // Clearing the selection first makes sure that the match at the end comes from the combo
        // box and not from a selection left over from setScene().
        commander->setSelectedRange(Bank_Right, nullptr);
        // A choice in the chooser reaches the commander.
        QComboBox* right = plot.verticalRangeChoice()->comboBox(Bank_Right);
        // A combo box reports only a real change of index. Going to -1 first makes the next call a
        // change even if the range was already shown. Should findText() not find the name, it also
        // returns -1, and the comparison below fails.
        right->setCurrentIndex(-1);
        right->setCurrentIndex(right->findText(range->name()));
        QCOMPARE(commander->selectedRange(Bank_Right), range);
        plot.setVerticalRangeChoiceVisible(false);
        QVERIFY(!plot.isVerticalRangeChoiceVisible());
    }

    void setScaleShowsTheScaleSetsBox()
    {
        LineGraph line;
        Vtl15CwgpCompositePlot plot;
        plot.setScene(&line.graph, PlotType(7));
        Vtl15CwgeViewportComplex* area = plot.complexViewport();
        QVERIFY(area);
        QCOMPARE(plot.viewport(), area->viewport());
        QVERIFY(!area->isRangeModifierVisible());
        // The box has one row per range of the commander, and the rows are filled by setScene()
        // while the box is still hidden.
        QCOMPARE(area->rangeModifier()->rowCount(),
                 line.graph.verticalRangeCommander()->ranges().size());
        plot.verticalRangeChoice()->scaleButton()->click();
        QVERIFY(area->isRangeModifierVisible());
        plot.verticalRangeChoice()->scaleButton()->click();
        QVERIFY(!area->isRangeModifierVisible());
    }

    void aChosenRangeEndsTheSeparateDisplay()
    {
        TwoUnitGraph graph;
        Vtl15CwgpCompositePlot plot;
        plot.setScene(&graph.graph, PlotType(7));
        Vtl15CmgrVerticalRange* left = graph.selected(Bank_Left);
        // The test needs a separate range on either bank; with one range on both, stretching the
        // left could not be told apart from stretching the right.
        QVERIFY(left && graph.selected(Bank_Right) && left != graph.selected(Bank_Right));
        const double from = left->range().from();
        const double to = left->range().to();
        Vtl15CwgeViewportComplex* area = plot.complexViewport();
        area->setSeparateGraphs(true);
        // The lower limit moves down by the full height of the range. For a range from 0 to 100
        // that is 0 - (100 - 0) = -100.
        QCOMPARE(left->range().from(), from - (to - from));

        QSignalSpy rangeChanged(area, &Vtl15CwgeViewportComplex::signalRangeChanged);
        Vtl15CmgrVerticalRange* own =
            graph.graph.verticalRangeCommander()->rangeOf(graph.waveform.get());
        // Emitting the chooser's signal skips the combo box, so the test does not depend on which
        // entry is current or on the names of the ranges.
        emit plot.verticalRangeChoice()->signalRangeSelected(Bank_Left, own);
        QVERIFY(!area->isSeparateGraphs());
        QCOMPARE(graph.selected(Bank_Left), own);
        // The stretched range is given back.
        QCOMPARE(left->range().from(), from);
        QCOMPARE(left->range().to(), to);
        // Ending the display and taking the new selection are announced together as one change.
        // The spy was created after the display was switched on, so that step is not in the count.
        QCOMPARE(rangeChanged.count(), 1);
    }

    void separateGraphsActionFollowsTheDisplay()
    {
        TwoUnitGraph graph;
        // The three flags switch on the comparison mode, marker free and hide first harmonic
        // actions, in this order, as the context menu test shows.
        Vtl15CwgpCompositePlotMarkers plot(nullptr, 0, true, true, true, PlotType(7));
        plot.setScene(&graph.graph, PlotType(7));
        QAction* separate = plot.separateGraphsAction();
        QVERIFY(separate && separate->isCheckable());
        // The viewport builds its context menu from its own action list, so an action missing
        // there could not be reached from the menu.
        QVERIFY(plot.viewport()->actions().contains(separate));
        Vtl15CwgeViewportComplex* area = plot.complexViewport();
        separate->setChecked(true);
        QVERIFY(area->isSeparateGraphs());
        QVERIFY(separate->isChecked());
        separate->setChecked(false);
        QVERIFY(!area->isSeparateGraphs());

        // A range chosen in the chooser ends the display and takes the check mark away.
        separate->setChecked(true);
        Vtl15CmgrVerticalRange* own =
            graph.graph.verticalRangeCommander()->rangeOf(graph.waveform.get());
        emit plot.verticalRangeChoice()->signalRangeSelected(Bank_Left, own);
        QVERIFY(!area->isSeparateGraphs());
        QVERIFY(!separate->isChecked());

        // So does a row's "Set" in the scale sets box.
        separate->setChecked(true);
        Vtl15CwgrRangeModifier* modifier = area->rangeModifier();
        QVERIFY(modifier->rowCount() > 0);
        modifier->row(0)->setAutomatic(false);
        modifier->row(0)->setButton()->click();
        QVERIFY(!area->isSeparateGraphs());
        QVERIFY(!separate->isChecked());
    }

    void curveEntriesBehaveAsAPair()
    {
        Vtl15CegrGraphAnalysisAnsiCbema curves(
            {}, {0, 0}, Qt::white, Qt::black, [](bool) { return 1; }, Vtl15CmgrCurveLimits());
        Vtl15CwgpCompositePlotMarkers plot(nullptr, 0, true, true, false, PlotType(7));
        QVERIFY(!plot.curveTypeVisible());
        QVERIFY(!plot.curveTypeAction()->isVisible());
        plot.setCurveTypeVisible(true);
        QVERIFY(plot.curveTypeAction()->isVisible());
        // Comparing the lists checks the order too: ANSI first, then CBEMA.
        QCOMPARE(plot.curveTypeAction()->menu()->actions(),
                 (QList<QAction*>{plot.ansiAction(), plot.cbemaAction()}));
        QCOMPARE(plot.cbemaAction()->shortcut(), QKeySequence(QStringLiteral("Alt+Shift+V")));

        plot.setScene(&curves, PlotType(7));
        // The marks are taken from the draw mode the graph has when it is set, without any click.
        QVERIFY(plot.ansiAction()->isChecked());
        QVERIFY(!plot.cbemaAction()->isChecked());
        plot.cbemaAction()->trigger();
        QCOMPARE(curves.drawMode(), Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema);
        QVERIFY(!plot.ansiAction()->isChecked());
        QVERIFY(plot.cbemaAction()->isChecked());
        // Unchecking the chosen curve keeps it.
        plot.cbemaAction()->trigger();
        QCOMPARE(curves.drawMode(), Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema);
        QVERIFY(plot.cbemaAction()->isChecked());
        // The graph's own change is shown.
        curves.setDrawMode(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi);
        QVERIFY(plot.ansiAction()->isChecked());
        QVERIFY(!plot.cbemaAction()->isChecked());

        // Another graph leaves the marks alone and no longer moves them.
        LineGraph line;
        plot.setScene(&line.graph, PlotType(7));
        // The marks were left on ANSI, so a connection kept to the old graph would show up here as
        // a move to CBEMA.
        curves.setDrawMode(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema);
        QVERIFY(plot.ansiAction()->isChecked());
    }

    void markerReadOutFollowsTheMarkers()
    {
        LineGraph line;
        Vtl15CwgpCompositePlotMarkers plot(nullptr, 0, true, true, true, PlotType(7));
        Vtl15CwgrMarkerContainer* readOut = plot.markerContainer();
        QVERIFY(readOut);
        QCOMPARE(readOut->markerWidgets().size(), 3);
        // The rows hold the addresses of the plot's own markers, in the same order, so a marker
        // that moves needs no copying to its row.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readOut->markerWidgets().at(i)->marker(), &plot.marker(i));
        plot.resize(700, 400);
        plot.setScene(&line.graph, PlotType(7));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // The markers sit on the line; the read-out shows the value there.
        for (int i = 0; i < 3; ++i) {
            const Vtl15CwgrMarker* row = readOut->markerWidgets().at(i);
            QCOMPARE(row->dot().y, plot.marker(i).position().y);
            // An equal y is not enough, since a marker without a value could give NaN on both
            // sides.
            QVERIFY(!qIsNaN(row->dot().y));
            QVERIFY2(row->titleText().contains(QStringLiteral("line")),
                     qPrintable(row->titleText()));
        }
        QFont font = plot.markersFont();
        font.setPointSize(font.pointSize() + 3);
        plot.setMarkersFont(font);
        QCOMPARE(plot.markersFont().pointSize(), font.pointSize());
    }

    void markersPlotHasItsSidePanelAndMarkers()
    {
        LineGraph line;
        const qint64 offset = 3600;
        Vtl15CwgpCompositePlotMarkers plot(nullptr, offset, true, true, true, PlotType(7));
        QVERIFY(plot.graphDetails());
        QCOMPARE(plot.graphDetails()->plotType(), PlotType(7));
        QCOMPARE(plot.property("print").toBool(), false);
        Vtl15CwgeViewport* inner = plot.viewport();
        for (int i = 0; i < 3; ++i) {
            // The viewport's view markers wrap the plot's markers, and they stand at their start
            // positions before any graph is set.
            QCOMPARE(inner->viewMarker(i).marker(), &plot.marker(i));
            QCOMPARE(inner->viewMarker(i).x(),
                     Vtl15CwgpCompositePlotMarkers::kMarkerStartX.at(size_t(i)));
        }
        // The action starts unchecked and has taken the viewport out of marker-free mode.
        QVERIFY(!plot.markerFreeAction()->isChecked());
        QVERIFY(!inner->isFreeMode());

        // Markers placed before the first show snap to the waveform when the plot is shown.
        plot.resize(600, 400);
        plot.setScene(&line.graph, PlotType(7));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // The graph is given the address of the viewport's first view marker, so both work on the
        // same markers.
        QCOMPARE(line.graph.viewMarkers(), &inner->viewMarker(0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(plot.marker(i).waveform(), line.waveform.get());
        // Snapping to the nearest points must not swap the markers: the first stays left of the
        // third.
        QVERIFY(plot.marker(0).position().x < plot.marker(2).position().x);

        plot.comparisonModeAction()->setChecked(true);
        QVERIFY(inner->isComparisonMode());
        plot.markerFreeAction()->setChecked(true);
        QVERIFY(inner->isFreeMode());
    }

    void aShownWaveformTiesTheUntiedMarkers_data()
    {
        QTest::addColumn<bool>("markerFree");
        QTest::newRow("tied markers") << false;
        QTest::newRow("marker free") << true;
    }
    void aShownWaveformTiesTheUntiedMarkers()
    {
        QFETCH(bool, markerFree);
        LineGraph line;
        Vtl15CwgpCompositePlotMarkers plot(nullptr, 0, true, true, true, PlotType(7));
        plot.resize(600, 400);
        plot.setScene(&line.graph, PlotType(7));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.markerFreeAction()->setChecked(markerFree);
        QCOMPARE(plot.viewport()->isFreeMode(), markerFree);

        // Hiding the only waveform unties the markers: there is no point left to sit on.
        line.info->setVisible(false);
        // Hiding through the waveform info is enough to untie the markers; unlike showing it again
        // below, it needs no signal from the modifier.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(plot.marker(i).waveform(), nullptr);

        // Shown again (the modifier announces the change), the untied markers sit on the
        // waveform again, unless they run free.
        line.info->setVisible(true);
        // The visibility is set before the signal, because the plot looks for a waveform to tie to
        // when the signal arrives.
        emit plot.modifier()->signalChanged();
        for (int i = 0; i < 3; ++i) {
            // The cast gives both sides the base pointer type that waveform() returns, as QCOMPARE
            // needs matching types. The row "tied markers" expects the line again, "marker free"
            // expects null.
            QCOMPARE(plot.marker(i).waveform(),
                     markerFree ? nullptr : static_cast<Vtl15ImgrWaveform*>(line.waveform.get()));
        }
    }
    // The texts are expected in exactly this order. "Curve type" is in all three rows although its
    // entry starts hidden, because actions() also lists actions that are not visible.
    void contextMenuOffersTheChosenActions_data()
    {
        QTest::addColumn<bool>("comparison");
        QTest::addColumn<bool>("markerFree");
        QTest::addColumn<bool>("hideFirst");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("all") << true << true << true
                             << QStringList{"Marker Free", "Comparison Mode", "Hide First Harmonic",
                                            "Separate graphs", "Curve type"};
        QTest::newRow("ANSI/CBEMA")
            << true << true << false
            << QStringList{"Marker Free", "Comparison Mode", "Separate graphs", "Curve type"};
        QTest::newRow("no marker free")
            << false << false << true
            << QStringList{"Hide First Harmonic", "Separate graphs", "Curve type"};
    }
    void contextMenuOffersTheChosenActions()
    {
        QFETCH(bool, comparison);
        QFETCH(bool, markerFree);
        QFETCH(bool, hideFirst);
        Vtl15CwgpCompositePlotMarkers plot(nullptr, 0, comparison, markerFree, hideFirst,
                                           PlotType(7));
        Vtl15CwgeViewport* inner = plot.viewport();
        QCOMPARE(inner->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        // With this policy Qt builds the menu from the widget's actions, so the list can be
        // checked without opening a menu.
        for (QAction* action : inner->actions())
            texts << action->text();
        QTEST(texts, "texts");
        // "Marker Free" always exists, but without the option it has no shortcut.
        QVERIFY(plot.markerFreeAction());
        QCOMPARE(plot.markerFreeAction()->shortcut().isEmpty(), !markerFree);
        QCOMPARE(plot.comparisonModeAction() != nullptr, comparison);
        QCOMPARE(plot.hideFirstHarmonicAction() != nullptr, hideFirst);
        // A language change touches only what exists.
        plot.separateGraphsAction()->setText(QString());
        plot.ansiAction()->setText(QString());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&plot, &change);
        QCOMPARE(plot.comparisonModeAction() != nullptr, comparison);
        QCOMPARE(plot.separateGraphsAction()->text(), QStringLiteral("Separate graphs"));
        QCOMPARE(plot.ansiAction()->text(), QStringLiteral("ANSI"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included here, after the class.
VTL_TEST_MAIN(TstVtl15CwgpCompositePlot)
#include "tst_vtl15cwgpcompositeplot.moc"
