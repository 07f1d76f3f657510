/*
 * Exercises the plot graph through its public calls: waveforms go in, and the tests read back
 * extents, zoom steps, ranges, signals and rendered pixels. The graph tests create a fresh graph
 * under a stack QObject, so no state carries over from one test to the next. Drawing is checked by
 * filling a QImage with a marker colour, letting the graph paint over it through a coordinate
 * matrix, and then counting or comparing pixels. Data-driven slots get their rows from the slot of
 * the same name ending in _data. In a 400 by 300 image the plot rectangle is (60, 20, 280, 230),
 * which most pixel positions build on.
 */
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrDataGapPainter.h"
#include "Vtl15CegrDateTimeGraph.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrHorizontalRange.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmgrVerticalSection.h"
#include "Vtl15CmgrViewMarker.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <functional>
#include <limits>
#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;
using VtlTest::FakeWaveform;

namespace {

using Points = QVector<QPair<qint64, double>>;
using Range = QPair<double, double>;

// The two extremes are used crosswise for an empty scene: begin and minimum stand at kMax, end and
// maximum at kMin. A begin above its end cannot come from real data.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// A bounded waveform of voltages over its own model, drawn as a line in the info's colour.
struct Series
{
    // The waveform receives the addresses of the model and draw members, so a Series has to stay
    // where it was built while a graph paints or measures its waveform. Visibility and colour are
    // set on the info, which the waveform shares.
    explicit Series(Points points, const QColor& color = Qt::red, bool visible = true)
        : model(std::move(points))
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(FakeWaveform::info(0, QStringLiteral("s")))
    {
        info->setColor(color);
        info->setVisible(visible);
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
    }
    // Members are destroyed in reverse order, so this object's own reference to the waveform is
    // released before the draw object and the model it points to.
    FakeBoundedPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
};

// The parent owns the graph through the QObject tree, so the tests do not delete it. It ends when
// the owner leaves scope.
Vtl15CegrGraph* newGraph(QObject* parent, int quantity = 0)
{
    return new Vtl15CegrGraph(
        quantity, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; }, parent);
}

// Builds the rectangle from two corners instead of a position and a size. This lets a test write
// the reversed empty scene, left kMax and right kMin, without computing a width that does not fit
// in 64 bits.
Vtl15CmgeRect64 corners(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    Vtl15CmgeRect64 rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

// The warnings the call writes to the message log, in order.
QStringList warningsOf(const std::function<void()>& call)
{
    // A Qt message handler is a plain function pointer, so the lambda may not capture anything.
    // The static pointer is how it reaches the local list; it is shared by all calls, so calls
    // must not be nested or run in parallel.
    static QStringList* collected = nullptr;
    QStringList warnings;
    collected = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Messages of other types are dropped while this handler is installed, because nothing
            // is passed on to the previous handler.
            if (type == QtWarningMsg && collected)
                collected->append(text);
        });
    call();
    // The earlier handler comes back before the pointer is cleared, and both happen before the
    // local list goes away, so a later message cannot be appended to a dead list.
    qInstallMessageHandler(previous);
    collected = nullptr;
    return warnings;
}

// Only exact colour matches count, so an antialiased edge pixel that blends two colours is left
// out. QRect's bottom and right are inclusive, hence the <= in both loops. The area must lie
// inside the image; a null QRect has right and bottom at -1 and gives 0.
int countColour(const QImage& image, const QColor& colour, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

} // namespace

// Qt Test finds the tests through the meta-object: it runs the private slots in the order of their
// declaration and treats the _data slots as row suppliers, not as tests.
class TestVtl15CegrGraph : public QObject
{
    Q_OBJECT

private slots:
    void emptyGraphExtentAndZooms()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        // The horizontal pair is returned reversed here, so code that reads this range directly
        // must expect begin > end. The extents further down turn the same state into an empty
        // optional.
        QCOMPARE(graph->horizontalRange(), qMakePair(kMax, kMin));
        QCOMPARE(graph->verticalMinimum(), kMax);
        QCOMPARE(graph->verticalMaximum(), kMin);
        // The empty scene spans the qint64 extremes, which wrap to spans of 1.
        QCOMPARE(graph->horizontalZoom().steps(), QVector<qint64>{1});
        // The step comes from 64-bit wraparound: kMin - kMax is -2^64 + 1, which leaves 1.
        QCOMPARE(graph->verticalZoom().steps(), QVector<qint64>{1});
        // The margins are 60 left, 20 top, 60 right and 50 bottom: 400 - 60 - 60 = 280 wide and
        // 300 - 20 - 50 = 230 high.
        QCOMPARE(graph->plotRect(QRectF(0, 0, 400, 300)), QRectF(60, 20, 280, 230));
        // Those extremes say "no data": the extents, which the scroll bars take, are empty.
        QVERIFY(!graph->horizontalExtent());
        QVERIFY(!graph->verticalExtent());
        Series line({{0, 1.0}, {1000, 100.0}});
        graph->addWaveform(line.waveform);
        QCOMPARE(graph->horizontalExtent(), std::make_optional(qMakePair(qint64(0), qint64(1000))));
        QCOMPARE(graph->verticalExtent(), std::make_optional(qMakePair(qint64(1), qint64(100))));
        // Taking the last data away has to bring back the "no data" state, not leave the old 0 to
        // 1000 behind.
        graph->removeAllWaveforms();
        QVERIFY(!graph->horizontalExtent());
    }

    // Values are rounded to whole numbers away from zero, at both bounds. For 2.3 to 7.2 this
    // gives 3 to 8, so a positive minimum moves up, while -2.3 to -0.5 gives -3 to -1. Whole
    // values such as 4.0 stay as they are. In the union row the begin 5 and the minimum -6.5,
    // rounded to -7, come from the second waveform, the end 20 and the maximum 4 from the first.
    void extentRoundsAwayFromZero_data()
    {
        QTest::addColumn<Points>("first");
        QTest::addColumn<Points>("second");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::newRow("positive") << Points{{10, 2.3}, {20, 7.2}} << Points{} << qint64(10)
                                  << qint64(20) << qint64(3) << qint64(8);
        QTest::newRow("negative") << Points{{10, -2.3}, {20, -0.5}} << Points{} << qint64(10)
                                  << qint64(20) << qint64(-3) << qint64(-1);
        QTest::newRow("union") << Points{{10, 1.0}, {20, 4.0}} << Points{{5, -6.5}, {15, 2.0}}
                               << qint64(5) << qint64(20) << qint64(-7) << qint64(4);
    }
    void extentRoundsAwayFromZero()
    {
        QFETCH(Points, first);
        QFETCH(Points, second);
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series a(first);
        Series b(second);
        graph->addWaveform(a.waveform);
        // An empty second list means the row tests a single waveform. Series b is still built but
        // does not reach the graph.
        if (!second.isEmpty())
            graph->addWaveform(b.waveform);
        QTEST(graph->horizontalBegin(), "begin");
        QTEST(graph->horizontalEnd(), "end");
        QTEST(graph->verticalMinimum(), "minimum");
        QTEST(graph->verticalMaximum(), "maximum");
    }

    // The finest zoom step is a hundredth of the height, rounded to a whole number and at least 1:
    // 40 gives 0.4 and is raised to 1, 250 gives 2.5 and becomes 3, 1000 gives 10. Without the
    // lower limit a small scene would end in a step of 0.
    void verticalZoomStep_data()
    {
        QTest::addColumn<qint64>("height");
        QTest::addColumn<qint64>("lastStep");
        QTest::newRow("0.4 raised to 1") << qint64(40) << qint64(1);
        QTest::newRow("2.5 rounds up") << qint64(250) << qint64(3);
        QTest::newRow("plain") << qint64(1000) << qint64(10);
    }
    void verticalZoomStep()
    {
        QFETCH(qint64, height);
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        // The zooms are fed a rectangle directly, so no waveform is needed. The coarsest step,
        // first in the list, is the whole height.
        graph->updateZooms(Vtl15CmgeRect64(0, 0, 100, height));
        QTEST(graph->verticalZoom().lastStepValue(), "lastStep");
        QCOMPARE(graph->verticalZoom().steps().first(), height);
    }

    // Walks one graph through adding, adding again, removing one and removing all, and checks
    // after each stage that the waveform list, the commander's ranges, the horizontal-range model
    // and the signals agree.
    void addingAndRemovingWaveforms()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        QVERIFY(commander);
        QCOMPARE(graph->sharedVerticalRangeCommander().data(), commander);
        QSignalSpy added(graph, &Vtl15CegrGraph::signalWaveformAdded);
        QSignalSpy removed(graph, &Vtl15CegrGraph::signalWaveformRemoved);
        QSignalSpy aboutToChange(graph, &Vtl15CegrGraph::signalWaveformAboutToChange);
        Series a({{0, 1.0}, {1000, 2.0}});
        Series b({{500, 1.0}, {3000, 2.0}});
        graph->addWaveform(a.waveform);
        // Adding the same waveform again must change nothing: the count stays 1 and no second
        // signal is sent.
        graph->addWaveform(a.waveform);
        QCOMPARE(graph->waveformCount(), 1u);
        QCOMPARE(added.count(), 1);
        QVERIFY(commander->rangeOf(a.waveform.get()));
        QCOMPARE(commander->ranges().size(), 2); // a's own range and the common one
        graph->addWaveform(b.waveform);
        // The graph hands out pointers to the base type, and QCOMPARE needs both sides to have the
        // same type, hence the cast.
        QCOMPARE(graph->waveform(1), std::static_pointer_cast<Vtl15ImgrWaveform>(b.waveform));
        // An index past the end gives a null pointer, not a failure.
        QVERIFY(!graph->waveform(2));
        // The union of 0 to 1000 and 500 to 3000.
        QCOMPARE(graph->horizontalRange(), qMakePair(qint64(0), qint64(3000)));
        // The horizontal-range model follows the list and the scale type.
        const Vtl15CmgrHorizontalRange& extent = graph->horizontalRangeModel();
        QCOMPARE(extent.waveforms().size(), 2);
        QCOMPARE(extent.automaticRange(), Vtl15CmgrInt64Range(0, 3000));
        graph->setHorizontalScaleType(1);
        QCOMPARE(extent.horizontalScale(), 1);
        // The first announcement carries the scene before anything was added.
        QCOMPARE(aboutToChange.first().first().value<Vtl15CmgeRect64>(),
                 corners(kMax, kMax, kMin, kMin));

        // Removal identifies the waveform by its raw pointer. Its range has to leave the commander
        // with it, while the range of b has to stay.
        graph->removeWaveform(a.waveform.get());
        QCOMPARE(graph->waveformCount(), 1u);
        QCOMPARE(removed.count(), 1);
        QVERIFY(!commander->rangeOf(a.waveform.get()));
        QVERIFY(commander->rangeOf(b.waveform.get()));
        QCOMPARE(extent.waveforms().size(), 1);
        // A removed waveform no longer reaches the graph.
        QSignalSpy changed(graph, &Vtl15CegrGraph::signalWaveformChanged);
        // Emitting by hand stands for a change of the data. Had the graph kept its connection to
        // a, this would count as 1.
        emit a.waveform->signalModelChanged();
        QCOMPARE(changed.count(), 0);
        emit b.waveform->signalModelChanged();
        QCOMPARE(changed.count(), 1);

        graph->removeAllWaveforms();
        QCOMPARE(graph->waveformCount(), 0u);
        // The spy has counted since the start: one removal for a earlier and one for b now.
        QCOMPARE(removed.count(), 2);
        // The common range is gone too once its last waveform has left, so the commander is left
        // without ranges.
        QVERIFY(commander->ranges().isEmpty());
        QVERIFY(extent.waveforms().isEmpty());
    }

    // After the reset below, the graph holds the only shared reference, and it is asked to remove
    // the waveform by raw pointer. Dropping that reference destroys the object, so the removal
    // must not touch it afterwards.
    void graphKeepsTheLastReferenceSafe()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        FakeBoundedPlotModel model({{0, 1.0}});
        auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
        waveform->setDataModel(&model);
        // A QPointer becomes null when its object is destroyed, which lets the test see the
        // deletion without holding a reference of its own.
        QPointer<Vtl15CmgrBoundedWaveform> watch(waveform.get());
        Vtl15ImgrWaveform* raw = waveform.get();
        // The commander keeps no range for a waveform without display information.
        QTest::ignoreMessage(QtWarningMsg, "waveform info is NULL");
        graph->addWaveform(waveform);
        waveform.reset();
        graph->removeWaveform(raw);
        QVERIFY(watch.isNull());
        QCOMPARE(graph->waveformCount(), 0u);
    }

    void announcedRangeUnitesTheAnnouncingWaveforms()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series a({{100, 1.0}, {200, 5.0}});
        Series b({{150, -2.0}, {900, 3.0}});
        graph->addWaveform(a.waveform);
        graph->addWaveform(b.waveform);
        QSignalSpy aboutToChange(graph, &Vtl15CegrGraph::signalWaveformAboutToChange);
        // The {0, 50} handed over with the signal does not show up in the result. The graph
        // reports the present horizontal range of a, 100 to 200, and the vertical extent of both,
        // from -2 of b to 5 of a.
        emit a.waveform->signalModelAboutToChange({0, 50});
        QCOMPARE(aboutToChange.count(), 1);
        // Only a has announced: its present range, the vertical extent of all.
        QCOMPARE(aboutToChange.last().first().value<Vtl15CmgeRect64>(), corners(100, -2, 200, 5));
        // The announcement by a still counts, so the range now runs from 100 of a to 900 of b
        // instead of starting at b's 150.
        emit b.waveform->signalModelAboutToChange({0, 50});
        QCOMPARE(aboutToChange.last().first().value<Vtl15CmgeRect64>(), corners(100, -2, 900, 5));
    }

    // Index and count number the visible waveforms only. Hiding b, the middle one of three, moves
    // c from 2 to 1, lowers the count to 2 and gives b the index -1.
    void infoChangeRenumbersVisibleWaveforms()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series a({{0, 1.0}});
        Series b({{0, 1.0}});
        Series c({{0, 1.0}});
        for (Series* s : {&a, &b, &c})
            graph->addWaveform(s->waveform);
        QSignalSpy infoChanged(graph, &Vtl15CegrGraph::signalWaveformInfoChanged);
        QSignalSpy quantity(graph, &Vtl15CegrGraph::signalQuantityTypeChanged);
        b.info->setVisible(false);
        QCOMPARE(infoChanged.count(), 1);
        QCOMPARE(quantity.count(), 1);
        QCOMPARE(a.waveform->index(), 0);
        QCOMPARE(a.waveform->count(), 2);
        QCOMPARE(c.waveform->index(), 1);
        QCOMPARE(c.waveform->count(), 2);
        QCOMPARE(b.waveform->index(), -1);
    }

    // The signals are emitted on the commander itself. The graph must pass each one on exactly
    // once, because those who listen to the graph have no need to know the commander.
    void commanderSignalsReachTheGraph()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        QSignalSpy quantity(graph, &Vtl15CegrGraph::signalQuantityTypeChanged);
        QSignalSpy selection(graph, &Vtl15CegrGraph::signalRangeSelectionChanged);
        emit commander->signalQuantityTypeChanged();
        emit commander->signalRangeSelectionChanged();
        QCOMPARE(quantity.count(), 1);
        QCOMPARE(selection.count(), 1);
    }

    void settingSignals()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        QSignalSpy minimap(graph, &Vtl15CegrGraph::signalMinimapChanged);
        QSignalSpy horizontal(graph, &Vtl15CegrGraph::signalHorizontalScaleChanged);
        QSignalSpy vertical(graph, &Vtl15CegrGraph::signalVerticalScaleChanged);
        graph->setMinimapCorner(0);
        QCOMPARE(minimap.count(), 1);
        // The scale type is already 0, so setting it again is no change and sends no signal. The
        // second setVerticalScaleType(1) below checks the same for the vertical scale.
        graph->setHorizontalScaleType(0);
        QCOMPARE(horizontal.count(), 0);
        graph->setHorizontalScaleType(1);
        graph->setVerticalScaleType(1);
        graph->setVerticalScaleType(1);
        QCOMPARE(horizontal.count(), 1);
        QCOMPARE(vertical.count(), 1);
        // Comparing addresses shows that the painter for a side is a lasting object and not a new
        // one per call.
        QCOMPARE(&graph->verticalScalePainter(1), &graph->verticalScalePainter(1));
        // A side that does not exist falls back to the painter of side 0.
        QVERIFY(&graph->verticalScalePainter(7) == &graph->verticalScalePainter(0));
        QCOMPARE(graph->verticalScalePainter(1).side(), 1);
    }

    // A type holds at most one start-stop area, and setting it again replaces the old one: {3, 4}
    // takes the place of {1, 2}. Tariff areas are kept as a whole list per type, so an empty list
    // clears that type.
    void areasAreReplacedPerType()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        QVERIFY(!graph->startStopArea(0));
        graph->setStartStopArea({1, 2}, 0);
        graph->setStartStopArea({3, 4}, 0);
        QCOMPARE(graph->startStopArea(0)->range(), qMakePair(qint64(3), qint64(4)));
        // Setting type 0 must leave type 1 without an area.
        QVERIFY(!graph->startStopArea(1));
        QVERIFY(graph->tariffTopAreas(1).isEmpty());
        graph->setTariffTopAreas(1, {{1, 2}, {5, 6}});
        QCOMPARE(graph->tariffTopAreas(1).size(), 2);
        QCOMPARE(graph->tariffTopAreas(1).at(1)->range(), qMakePair(qint64(5), qint64(6)));
        QCOMPARE(graph->tariffTopAreas(1).at(1)->type(), 1);
        graph->setTariffTopAreas(1, {});
        QVERIFY(graph->tariffTopAreas(1).isEmpty());
    }

    // The pair {0, 0} means that no range is fixed. The graph then follows its data, with the
    // usual rounding away from zero: -3.5 to 8.1 becomes -4 to 9. With a real pair the data has no
    // influence on the bounds.
    void fixedYRange_data()
    {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::newRow("fixed") << qint64(-10000) << qint64(10000) << qint64(-10000)
                               << qint64(10000);
        QTest::newRow("none follows data") << qint64(0) << qint64(0) << qint64(-4) << qint64(9);
    }
    void fixedYRange()
    {
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        QObject owner;
        auto* graph = new Vtl15CegrGraphFixedYRange({begin, end}, 0, {0, 0}, Qt::white, Qt::black,
                                                    false, {}, &owner);
        Series a({{0, -3.5}, {10, 8.1}});
        graph->addWaveform(a.waveform);
        QTEST(graph->verticalMinimum(), "minimum");
        QTEST(graph->verticalMaximum(), "maximum");
    }

    // The background is transparent and there are no waveforms, so painting must leave all 200 *
    // 100 green pixels as they were. A scale, grid line or label drawn without data would lower
    // the count.
    void dateTimeGraphWithoutWaveformsPaintsOnlyItsBackground()
    {
        QObject owner;
        auto* graph = new Vtl15CegrDateTimeGraph([](bool) { return 1; }, &owner);
        QCOMPARE(graph->verticalMinimum(), qint64(-10000));
        QCOMPARE(graph->verticalMaximum(), qint64(10000));
        QCOMPARE(graph->marginLeft(), 60);
        QCOMPARE(graph->backgroundColor(), QColor(Qt::transparent));
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        graph->paint(&painter,
                     Vtl15CegeCoordinateMatrix(QRectF(0, 0, 200, 100),
                                               Vtl15CmgeRect64(0, -10000, 100, 20000)));
        painter.end();
        QCOMPARE(countColour(image, Qt::green, image.rect()), 200 * 100);
    }

    void graphPaintsOverItsOwnCommanderWithoutWarnings()
    {
        // Built as the program builds it: no commander is handed in, the graph makes its own.
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        QVERIFY(graph->verticalRangeCommander());
        Series a({{0, 1.0}, {100, 2.0}});
        graph->addWaveform(a.waveform);
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        // Only the paint call is watched, so messages from building the graph or adding the
        // waveform do not enter the list.
        const QStringList warnings = warningsOf([&] {
            graph->paint(&painter,
                         Vtl15CegeCoordinateMatrix(QRectF(0, 0, 200, 100), graph->sceneRect()));
        });
        painter.end();
        QCOMPARE(warnings, QStringList());
        // At 200 by 100 the margins leave a plot 80 wide and 30 high. The area is one pixel larger
        // each way to include the far edges.
        QVERIFY(countColour(image, Qt::red, QRect(60, 20, 81, 31)) > 50);
    }

    void waveformsOfTwoUnitsArePaintedAgainstTheirOwnScales()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series voltage({{0, 0.0}, {100, 230.0}, {200, 230.0}}, Qt::red);
        voltage.info = FakeWaveform::info(0, QStringLiteral("U"));
        voltage.waveform->setWaveformInfo(voltage.info);
        Series current({{0, 0.0}, {100, 5.0}, {200, 5.0}}, Qt::blue);
        current.info = FakeWaveform::info(1, QStringLiteral("I"));
        // This info replaces the one made in the Series constructor, and the blue given there went
        // with the old one, so it is set again.
        current.info->setColor(Qt::blue);
        current.waveform->setWaveformInfo(current.info);
        graph->addWaveform(voltage.waveform);
        graph->addWaveform(current.waveform);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        // One common range per unit, one on each scale.
        QVERIFY(graph->hasRightScale());
        QVERIFY(commander->selectedRange(Bank_Left));
        QVERIFY(commander->selectedRange(Bank_Right));
        // A range without a waveform is a common range; a waveform's own range would return that
        // waveform.
        QVERIFY(!commander->selectedRange(Bank_Left)->waveform());
        QVERIFY(!commander->selectedRange(Bank_Right)->waveform());
        QVERIFY(commander->selectedRange(Bank_Left)->unitKey().code()
                != commander->selectedRange(Bank_Right)->unitKey().code());

        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        graph->paint(&painter,
                     Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), graph->sceneRect()));
        painter.end();
        // Against one shared range the current would lie flat on the bottom edge; against its
        // own it climbs as high as the voltage.
        const QRect upperPlot(60, 20, 281, 80);
        // The area ends at y 99. On a scale of 0 to 230 the current's 5 would be drawn only 5 px
        // above the bottom edge, at about y 245, and no blue would be found here.
        QVERIFY(countColour(image, Qt::red, upperPlot) > 50);
        QVERIFY(countColour(image, Qt::blue, upperPlot) > 50);
    }

    void paintsWaveformsInsideThePlotRectangle()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        // The line is flat at its minimum from time 0 to 100, which is x 60 to 200, and then
        // climbs to the top right corner. The flat half is what the last check samples.
        Series visible({{0, 0.0}, {100, 0.0}, {200, 10.0}}, Qt::red);
        Series hidden({{0, 5.0}, {200, 5.0}}, Qt::blue, false);
        graph->addWaveform(visible.waveform);
        graph->addWaveform(hidden.waveform);
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        graph->paint(&painter,
                     Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), graph->sceneRect()));
        painter.end();
        // Inside the plot rectangle only the visible waveform is drawn (the scales' labels in
        // the margins take the colours of their ranges' waveforms).
        const QRect plot(60, 20, 281, 231);
        // The line crosses all 280 columns of the plot, so more than 200 red pixels are expected
        // even if some are blended.
        QVERIFY(countColour(image, Qt::red, plot) > 200);
        QCOMPARE(countColour(image, Qt::blue, plot), 0);
        // The background fills everything first.
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
        // The flat first half lies on the bottom edge of the plot rectangle.
        QCOMPARE(image.pixelColor(100, 250), QColor(Qt::red));
    }

    // The recording's start and the tariff zones are shaded over the plot behind the
    // waveforms, each over its own period only.
    void paintsStartStopAndTariffAreas()
    {
        // Both images come from the same steps and differ only in the areas, so a differing pixel
        // can only come from the shading.
        const auto render = [](bool withAreas) {
            QObject owner;
            Vtl15CegrGraph* graph = newGraph(&owner);
            Series series({{0, 0.0}, {100, 0.0}, {200, 10.0}}, Qt::red);
            graph->addWaveform(series.waveform);
            if (withAreas) {
                graph->setStartStopArea({50, 100}, 0);
                graph->setTariffTopAreas(1, {{150, 190}});
            }
            QImage image(400, 300, QImage::Format_ARGB32);
            image.fill(Qt::green);
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            graph->paint(&painter,
                         Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), graph->sceneRect()));
            return image;
        };
        const QImage plain = render(false);
        const QImage shaded = render(true);
        // Scene x 50 to 100 and 150 to 190 lie at about device x 130 to 200 and 270 to 326.
        QVERIFY(shaded.pixelColor(165, 120) != plain.pixelColor(165, 120));
        // x 300 is time (300 - 60) / 1.4 = 171, inside 150 to 190. The line passes there near y
        // 86, well away from the sampled y 200.
        QVERIFY(shaded.pixelColor(300, 200) != plain.pixelColor(300, 200));
        // x 100 is time 28.6 and, in the next check, x 240 is time 128.6. Both lie outside the two
        // periods and must stay unshaded.
        QCOMPARE(shaded.pixelColor(100, 120), plain.pixelColor(100, 120));
        QCOMPARE(shaded.pixelColor(240, 200), plain.pixelColor(240, 200));
    }

    // The minimap takes a quarter of the image in each direction, 100 by 75, and keeps 10 px from
    // the edges of the plot, which spans x 60 to 340 and y 20 to 250. On the right this gives 340
    // - 10 - 100 = 230, at the bottom 250 - 10 - 75 = 165. Corner 0 gives an empty rectangle.
    void minimapPlacement_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("none") << 0 << QRect(0, 0, 0, 0);
        QTest::newRow("top-left") << 1 << QRect(70, 30, 100, 75);
        QTest::newRow("top-right") << 2 << QRect(230, 30, 100, 75);
        QTest::newRow("bottom-right") << 3 << QRect(230, 165, 100, 75);
        QTest::newRow("bottom-left") << 4 << QRect(70, 165, 100, 75);
    }
    void minimapPlacement()
    {
        QFETCH(int, corner);
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        graph->setMinimapCorner(corner);
        QTEST(graph->minimapRect(QSize(400, 300)), "rect");
    }

    void minimapShowsTheViewfinder()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series a({{0, 0.0}, {1000, 10.0}});
        graph->addWaveform(a.waveform);
        graph->setMinimapCorner(2);
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        const Vtl15CmgeRect64 whole = graph->sceneRect();
        // The left half of the data is shown.
        Vtl15CmgeRect64 shown = whole;
        // Only the right edge of the view moves, so the scene from 0 to 500 is shown while the
        // minimap still covers 0 to 1000.
        shown.setRight(500);
        graph->paint(&painter, Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), shown));
        painter.end();
        // The viewfinder covers the left half of the minimap (x 230 to 329) in orange.
        int orangeLeft = 0;
        int orangeRight = 0;
        // One row through the minimap is sampled, two pixels in from either side to keep clear of
        // its border. The split at x 280 is the middle of 230 to 329.
        for (int x = 232; x < 328; ++x) {
            const QColor c = image.pixelColor(x, 60);
            // The thresholds leave room for an orange blended with what lies below it. White does
            // not pass, since its blue is 255.
            const bool orange = c.red() > 200 && c.blue() < 160 && c.green() < 220;
            (x < 280 ? orangeLeft : orangeRight) += orange ? 1 : 0;
        }
        QVERIFY2(orangeLeft > 40, qPrintable(QString::number(orangeLeft)));
        QCOMPARE(orangeRight, 0);
    }

    // Labels are sorted by their left edges, and one whose top is less than 30 px from its
    // neighbour's moves to the right of it. In the first row the tops 10 and 39 are 29 apart, so
    // the second label moves from 110 to 153, which is the inclusive right edge 149 plus 4. At 30
    // apart it keeps 110. Labels with equal left edges keep the order they came in.
    void markerLabelsAreSpread_data()
    {
        QTest::addColumn<QList<QRect>>("labels");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::addColumn<QList<int>>("markers");
        QTest::newRow("29 px apart: side by side")
            << QList<QRect>{QRect(100, 10, 50, 20), QRect(110, 39, 50, 20), QRect(0, 200, 10, 10)}
            << QList<QRect>{QRect(0, 200, 10, 10), QRect(100, 10, 50, 20), QRect(153, 39, 50, 20)}
            << QList<int>{2, 0, 1};
        QTest::newRow("30 px apart: kept")
            << QList<QRect>{QRect(100, 10, 50, 20), QRect(110, 40, 50, 20), QRect(0, 200, 10, 10)}
            << QList<QRect>{QRect(0, 200, 10, 10), QRect(100, 10, 50, 20), QRect(110, 40, 50, 20)}
            << QList<int>{2, 0, 1};
        QTest::newRow("equal lefts keep their order")
            << QList<QRect>{QRect(10, 100, 5, 5), QRect(10, 0, 5, 5), QRect(10, 300, 5, 5)}
            << QList<QRect>{QRect(10, 100, 5, 5), QRect(10, 0, 5, 5), QRect(10, 300, 5, 5)}
            << QList<int>{0, 1, 2};
    }
    void markerLabelsAreSpread()
    {
        QFETCH(QList<QRect>, labels);
        QFETCH(QList<QRect>, expected);
        QFETCH(QList<int>, markers);
        // Each label carries the number of its marker, because after sorting its position in the
        // list no longer tells where it came from. The expected {2, 0, 1} are those numbers.
        QList<Vtl15CegrGraph::MarkerLabel> list;
        for (int i = 0; i < labels.size(); ++i)
            list.append({labels[i], QPen(), i});
        Vtl15CegrGraph::arrangeMarkerLabels(list);
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i].rect, expected[i]);
            QCOMPARE(list[i].marker, markers[i]);
        }
    }

    // The viewport's markers are painted over the waveforms at their relative positions, and
    // each marker learns where its number box went and which marker the box belongs to.
    void markersArePaintedAndTheirBoxesRecorded()
    {
        const auto render = [](Vtl15CmgrViewMarker* markers) {
            QObject owner;
            Vtl15CegrGraph* graph = newGraph(&owner);
            Series series({{0, 0.0}, {100, 0.0}, {200, 10.0}}, Qt::red);
            graph->addWaveform(series.waveform);
            // The graph works on the caller's array through this pointer and writes the box
            // positions back into it while painting. A null pointer means no markers and gives the
            // image to compare with.
            graph->setViewMarkers(markers);
            QImage image(400, 300, QImage::Format_ARGB32);
            image.fill(Qt::green);
            QPainter painter(&image);
            graph->paint(&painter,
                         Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), graph->sceneRect()));
            return image;
        };
        // Plot rectangle (60, 20, 280, 230): marker 0 at (270, 192.5), marker 1 at (130, 106.25)
        // and marker 2 at (132.8, 77.5), whose box top lies 29 px above marker 1's.
        Vtl15CmgrViewMarker markers[3] = {{0.25, 0.25}, {-0.25, -0.125}, {-0.24, -0.25}};
        // Marker positions are fractions of the plot counted from its centre: 0.25 gives x = 60 +
        // 280 * 0.75 = 270, and -0.125 gives y = 20 + 230 * 0.375 = 106.25.
        const QImage plain = render(nullptr);
        const QImage marked = render(markers);
        // The vertical line of the cross hair stands at x 270, 15 px above and below the marker.
        int differing = 0;
        for (int y = 178; y < 207; ++y)
            differing += marked.pixelColor(270, y) != plain.pixelColor(270, y) ? 1 : 0;
        QVERIFY2(differing > 8, qPrintable(QString::number(differing)));
        // This point lies 50 px to the right of marker 0 on its own row, beyond the cross hair, so
        // it must look the same in both images.
        QCOMPARE(marked.pixelColor(320, 192), plain.pixelColor(320, 192));
        // Boxes sorted by their left edges: marker 1 (x 140), marker 2 (pushed right of it),
        // marker 0 (x 280).
        QCOMPARE(markers[0].handleIndex(), 1);
        // Entry k of the array describes the k-th box from the left, not the box of marker k. Its
        // handle index names the marker the box belongs to, so the leftmost box, in entry 0,
        // belongs to marker 1.
        QCOMPARE(markers[1].handleIndex(), 2);
        QCOMPARE(markers[2].handleIndex(), 0);
        QCOMPARE(markers[0].handleRectangle(), QRect(140, 81, 15, 15));
        // Marker 2 would have its box at about x 142, over that of marker 1, and the tops 81 and
        // 52 are only 29 apart. It is therefore moved to the right edge of the first box, 140 +
        // 14, plus 4.
        QCOMPARE(markers[1].handleRectangle(), QRect(140 + 14 + 4, 52, 15, 15));
        QCOMPARE(markers[2].handleRectangle(), QRect(280, 167, 15, 15));
        // The outline of marker 0's box is drawn where the graph put it.
        QVERIFY(marked.pixelColor(287, 167) != plain.pixelColor(287, 167));
    }

    // The range is widened until its zero lies at the same fraction of its height as in the
    // reference; it is not narrowed. For -5 to 20 against -10 to 10 zero has to be in the middle,
    // so the minimum drops to -20. For -10 to 10 against -10 to 30 zero has to be a quarter up, so
    // the maximum rises to 30. A range that has zero only at its edge, such as 0 to 20, is
    // returned unchanged.
    void zeroAlignment_data()
    {
        QTest::addColumn<Range>("range");
        QTest::addColumn<Range>("reference");
        QTest::addColumn<Range>("expected");
        QTest::newRow("zero in the middle") << Range(-5, 20) << Range(-10, 10) << Range(-20, 20);
        QTest::newRow("maximum grows") << Range(-10, 10) << Range(-10, 30) << Range(-10, 30);
        QTest::newRow("already aligned") << Range(-1, 1) << Range(-3, 3) << Range(-1, 1);
        QTest::newRow("no zero inside") << Range(0, 20) << Range(-10, 10) << Range(0, 20);
    }
    void zeroAlignment()
    {
        QFETCH(Range, range);
        QFETCH(Range, reference);
        QTEST(Vtl15CegrGraph::zeroAligned(range, reference), "expected");
    }

    void rightRangeGrowsToMultiplesOfTheLeftScale()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        Series left({{0, 0.0}, {10, 10.0}});
        graph->addWaveform(left.waveform);
        Vtl15CmgrVerticalCommonRange right(MeasureUnitKey::volt());
        right.setRange({0, 250});
        commander->setSelectedRange(Bank_Right, &right);
        QVERIFY(graph->hasRightScale());
        QCOMPARE(graph->rightVerticalRange(), Range(0, 250));
        // The left scale runs to 100, so 250 moves up to the next multiple, 300, and the ticks of
        // both scales can share their lines.
        QCOMPARE(graph->rightVerticalRangeFor(0, 100), Range(0, 300));
        // The commander was given the address of this range, so the change is seen without
        // selecting it again. One bound that is not finite discards both, and the finite 5 gives
        // way to the fallback 10 to 20.
        right.setRange({qQNaN(), 5});
        QCOMPARE(graph->rightVerticalRange(), Range(10, 20));
    }

    // The right scale's bounds, counted in thousandths of their engineering unit, move outward
    // to a multiple or a divisor of the left scale's, and then the zero lines are aligned.
    void rightRangeFollowsTheLeftTicks_data()
    {
        QTest::addColumn<Range>("rightRange");
        QTest::addColumn<Range>("leftTicks");
        QTest::addColumn<Range>("expected");
        // -30 moves down to -50 and 250 up to 300, multiples of the left bounds. Zero lies a third
        // of the way up the left scale (50 of 150), so the minimum then drops to -150, a third of
        // -150 to 300.
        QTest::newRow("minimum down, maximum up, zero aligned")
            << Range(-30, 250) << Range(-50, 100) << Range(-150, 300);
        // In thousandths the bound is 2600 of the kilo unit against 10000 on the left. The next
        // whole divisor of 10000 above 2600 is 5000, so the scale ends at 5 kilo.
        QTest::newRow("kilo right scale grows to a divisor")
            << Range(0, 2600) << Range(0, 10) << Range(0, 5000);
        // 2500 divides 10000 exactly four times, so the bound stays.
        QTest::newRow("kilo right scale already a divisor")
            << Range(0, 2500) << Range(0, 10) << Range(0, 2500);
    }
    void rightRangeFollowsTheLeftTicks()
    {
        QFETCH(Range, rightRange);
        QFETCH(Range, leftTicks);
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        Series left({{0, 1.0}, {10, 100.0}});
        graph->addWaveform(left.waveform);
        Vtl15CmgrVerticalCommonRange right(MeasureUnitKey::volt());
        right.setRange({rightRange.first, rightRange.second});
        commander->setSelectedRange(Bank_Right, &right);
        QFETCH(Range, expected);
        const Range range = graph->rightVerticalRangeFor(leftTicks.first, leftTicks.second);
        // The bounds are results of floating-point scaling, and comparing the pairs directly would
        // demand exact equality. Rounding to thousandths allows for the tiny error and also works
        // when a bound is 0.
        QCOMPARE(qRound64(range.first * 1000), qRound64(expected.first * 1000));
        QCOMPARE(qRound64(range.second * 1000), qRound64(expected.second * 1000));
    }

    // An infinite bound replaces the whole range by 10 to 20, the same fallback as on the right
    // scale. A finite range, here -1 to 3, must pass through the reset untouched.
    void nonFiniteLeftRangeIsReset()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        Vtl15CmgrVerticalRange left(nullptr);
        left.setRange({qInf(), 3});
        commander->setSelectedRange(Bank_Left, &left);
        graph->resetLeftScaleRange();
        QCOMPARE(left.range().from(), 10.0);
        QCOMPARE(left.range().to(), 20.0);
        left.setRange({-1, 3});
        graph->resetLeftScaleRange();
        QCOMPARE(left.range().from(), -1.0);
        QCOMPARE(left.range().to(), 3.0);
    }

    // The unit's prefix follows the bound with the larger absolute value: for -0.004 to 0.002 that
    // is 0.004, not the maximum. A reversed range gets the plain symbol without a prefix, and unit
    // code 0 shows dashes.
    void verticalScaleTitles_data()
    {
        QTest::addColumn<qint32>("unit");
        QTest::addColumn<Range>("range");
        QTest::addColumn<QString>("unitText");
        QTest::newRow("prefixed") << qint32(1) << Range(0, 2500)
                                  << unitSymbolWithAutoPrefix(MeasureUnitKey::volt(), 2500);
        QTest::newRow("larger bound") << qint32(1) << Range(-0.004, 0.002)
                                      << unitSymbolWithAutoPrefix(MeasureUnitKey::volt(), 0.004);
        QTest::newRow("no unit") << qint32(0) << Range(0, 5) << QStringLiteral("---");
        QTest::newRow("reversed") << qint32(1) << Range(2500, 0)
                                  << unitSymbolOf(MeasureUnitKey::volt());
    }
    void verticalScaleTitles()
    {
        QFETCH(qint32, unit);
        QFETCH(Range, range);
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        QFETCH(QString, unitText);
        const Vtl15CmgrVerticalCommonRange scale{MeasureUnitKey(unit)};
        QCOMPARE(graph->verticalScaleTitle(&scale, range),
                 QStringLiteral("%1 [%2]").arg(scale.name(), unitText));
    }

    void waveformMatrixFollowsTheProportionAxis()
    {
        // The view shows the upper half of the proportion axis: the upper half of the values.
        const Vtl15CegrCoordinateMatrix m = Vtl15CegrGraph::waveformMatrix(
            QRectF(0, 0, 100, 100), corners(0, 0, 10, 10000), {0, 400}, -10000, 10000);
        // The view's 0 to 10000 lies in a proportion axis of -10000 to 10000. Its lower edge is
        // 10000 / 20000 = half of the way up, so value 200 of 0 to 400, and its upper edge is
        // value 400.
        QCOMPARE(m.bounds(), Vtl15CmgrRect({0, 200.0}, {10, 400.0}));
        // Both ends of the proportion axis are 5, so there is no span to divide by. The result is
        // an empty matrix, which callers can recognise by its null bounds.
        const Vtl15CegrCoordinateMatrix flat = Vtl15CegrGraph::waveformMatrix(
            QRectF(0, 0, 100, 100), corners(0, 0, 10, 10), {0, 400}, 5, 5);
        QCOMPARE(flat.deviceRect(), QRectF(0, 0, 0, 0));
        QVERIFY(flat.bounds().isNull());
    }

    void nearestPointOverVisibleWaveforms()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        Series low({{0, 0.0}, {50, 0.0}, {100, 0.0}}, Qt::red);
        Series high({{0, 10.0}, {50, 10.0}, {100, 10.0}}, Qt::blue);
        graph->addWaveform(low.waveform);
        graph->addWaveform(high.waveform);
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        // Both waveforms of one unit are painted against their common range, so high lies
        // above low.
        Vtl15CmgrVerticalRange* common = commander->selectedRange(Bank_Left);
        QVERIFY(common);
        QVERIFY(!common->waveform());
        // Automatic scaling is switched off first, so that the 0 to 10 set next is the range both
        // lines are measured against. This puts high on y 20 and low on y 250.
        common->setAutoScale(false);
        common->setRange({0, 10});
        const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 400, 300), graph->sceneRect());
        Vtl15SmgrDot dot;
        QPointF point;
        Vtl15ImgrWaveform* found = nullptr;
        double distance = -1;
        // The pointer at y 30 is 10 px from high and 220 px from low. The four results come back
        // through references and are overwritten by the next search.
        QVERIFY(graph->findNearestPoint(dot, point, found, distance, QPointF(200, 30), view));
        QCOMPARE(found, high.waveform.get());
        QVERIFY(graph->findNearestPoint(dot, point, found, distance, QPointF(200, 245), view));
        QCOMPARE(found, low.waveform.get());
        low.info->setVisible(false);
        // The pointer has not moved from beside the line of low, but a hidden waveform is skipped,
        // so high is found although it is 225 px away.
        QVERIFY(graph->findNearestPoint(dot, point, found, distance, QPointF(200, 245), view));
        QCOMPARE(found, high.waveform.get());
        QCOMPARE(low.waveform->index(), -1);
    }

    void verticalSectionsUnderTheLine()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        // Without waveforms the list is empty, even with a matrix that was only
        // default-constructed.
        QVERIFY(graph->verticalSections(QPointF(200, 100), Vtl15CegeCoordinateMatrix()).isEmpty());
        Series low({{0, 0.0}, {50, 0.0}, {100, 0.0}}, Qt::red);
        Series high({{0, 10.0}, {50, 10.0}, {100, 10.0}}, Qt::blue);
        graph->addWaveform(low.waveform);
        graph->addWaveform(high.waveform);
        Vtl15CmgrVerticalRange* common = graph->verticalRangeCommander()->selectedRange(Bank_Left);
        QVERIFY(common);
        common->setAutoScale(false);
        common->setRange({0, 10});
        const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 400, 300), graph->sceneRect());
        // The plot spans x 60 to 340 for the times 0 to 100: time 50 lies at x 200.
        QList<Vtl15CmgrVerticalSection> sections = graph->verticalSections(QPointF(200, 0), view);
        // Sections come in the order in which the waveforms were added, not by height. In each
        // one, first is the data point in time and value, and second its position on the device.
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).waveform(), low.waveform.get());
        QCOMPARE(sections.at(0).first().x, qint64(50));
        QCOMPARE(sections.at(0).first().y, 0.0);
        QCOMPARE(sections.at(1).waveform(), high.waveform.get());
        QCOMPARE(sections.at(1).second().x, qint64(200));
        // Device y grows downwards, so the higher line has the smaller y.
        QVERIFY(sections.at(1).second().y < sections.at(0).second().y);
        QCOMPARE(Vtl15CegrGraph::nearestSectionIndex(sections, 0), 1);
        QCOMPARE(Vtl15CegrGraph::nearestSectionIndex(sections, 300), 0);
        const double middle = (sections.at(0).second().y + sections.at(1).second().y) / 2;
        // Exactly halfway between the two lines both are equally near, and the lower index wins.
        QCOMPARE(Vtl15CegrGraph::nearestSectionIndex(sections, middle), 0);
        // An empty list gives -1, so the result must be checked before it is used as an index.
        QCOMPARE(Vtl15CegrGraph::nearestSectionIndex({}, 0), -1);
        // Between two samples the line meets no data point.
        QVERIFY(graph->verticalSections(QPointF(130, 0), view).isEmpty());

        low.info->setVisible(false);
        QCOMPARE(graph->verticalSections(QPointF(200, 0), view).size(), 1);
        sections.append(Vtl15CmgrVerticalSection(nullptr, {50, 1.0}, {200, 1.0}));
        // The list is filtered in place. The section of low, now hidden, drops out, and that of
        // high moves from index 1 to 0.
        QCOMPARE(Vtl15CegrGraph::removeHiddenSections(sections), 1);
        QCOMPARE(sections.at(0).waveform(), high.waveform.get());
    }

    // A dot is placed at the middle of its time cell, half a unit to the right. With 10 px per
    // unit, x = (2 + 0.5) * 10 = 25, while the value has no such shift and 5 of 10 gives y 50. For
    // dot 5 the x is 55, which is 5 px or 0.05 of the width from the centre. Both calls accept a
    // null waveform.
    void dotToDeviceTakesTheCellCentre()
    {
        QObject owner;
        Vtl15CegrGraph* graph = newGraph(&owner);
        const Vtl15CegrCoordinateMatrix m(QRectF(0, 0, 100, 100),
                                          Vtl15CmgrRect({0, 0.0}, {10, 10.0}));
        QCOMPARE(graph->dotToDevice(m, nullptr, {2, 5.0}), QPointF(25, 50));
        QCOMPARE(graph->dotOffsetFromCentre(m, nullptr, {5, 5.0}), QPointF(0.05, 0.0));
    }

    // The band fills the space between two neighbouring device rectangles: the first ends at x 10
    // + 40 = 50 and the second starts at 70, so it is 20 wide. It is 51 high for rectangles of 50,
    // because the bottom edge row is included. Rectangles that touch leave nothing to paint.
    void dataGapBand_data()
    {
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QRectF>("second");
        QTest::addColumn<QRect>("band");
        QTest::newRow("gap") << QRectF(10, 10, 40, 50) << QRectF(70, 10, 40, 50)
                             << QRect(50, 10, 20, 51);
        QTest::newRow("touching") << QRectF(10, 10, 40, 50) << QRectF(50, 10, 40, 50) << QRect();
    }
    void dataGapBand()
    {
        QFETCH(QRectF, first);
        QFETCH(QRectF, second);
        QFETCH(QRect, band);
        QImage image(120, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CegrDataGapPainter gap;
        // Both matrices have null bounds, so the band can only depend on their device rectangles.
        gap.paint(&painter, Vtl15CegrCoordinateMatrix(first, {}),
                  Vtl15CegrCoordinateMatrix(second, {}));
        painter.end();
        const QColor grey(191, 191, 191);
        // The grey in the whole image is compared with the band's area, and below the grey inside
        // the band is compared with the same number. Together they prove that the band is filled
        // completely and that no grey lies outside it. For the empty band the expected number is
        // 0.
        QCOMPARE(countColour(image, grey, image.rect()), band.width() * band.height());
        if (!band.isEmpty()) {
            QCOMPARE(countColour(image, grey, band), band.width() * band.height());
            QCOMPARE(image.pixelColor(band.left() - 1, band.top()), QColor(Qt::white));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; without it the meta-object would be undefined at link time.
VTL_TEST_MAIN(TestVtl15CegrGraph)
#include "tst_vtl15cegrgraph.moc"
