// ctest-labels: gui
// The phasor viewport: the scene shown whole and announced, the frame's size as the device at
// the next paint, the graph's new extent after a change, quarter turns from the slots and the
// wheel over the diagram only, and a graph that cannot turn, which leaves the program running.
#include "FakeWaveform.h"
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15CwgeViewportPhasor.h"
#include "VtlTest.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// A phasor graph that remembers the views it was painted through.
class RecordingGraph : public Vtl15CegrGraphPhasor
{
public:
    // Each test gets a graph with no waveforms; whatever it is to show has to be added afterwards
    // with addWaveform().
    RecordingGraph()
        : Vtl15CegrGraphPhasor(0, Qt::transparent, Qt::black, nullptr)
    {
    }
    // The view is stored before the base class paints, so views.last() is the view of the latest
    // paint and an empty list means no paint since the last clear().
    void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) override
    {
        views.append(view);
        Vtl15CegrGraphPhasor::paint(painter, view);
    }
    QList<Vtl15CegeCoordinateMatrix> views;
};

// A scene that is not a phasor graph.
class PlainScene : public Vtl15IegeScene
{
public:
    // Counts paints and draws nothing, so a test can check how often the viewport painted a scene
    // that is no phasor graph.
    void paint(QPainter*, const Vtl15CegeCoordinateMatrix&) override { ++paints; }
    // This span and the vertical one below differ from the 0 to 100 square a viewport starts with,
    // so a view left unchanged by setScene() cannot pass for this scene's.
    qint64 horizontalBegin() const override { return 0; }
    qint64 horizontalEnd() const override { return 1000; }
    qint64 verticalMinimum() const override { return -50; }
    qint64 verticalMaximum() const override { return 50; }
    int paints = 0;
};

// A graph with one waveform drawn by a phasor drawer, in a shown 300 x 200 viewport: the plot
// rectangle is (60, 20) to (240, 150).
struct Fixture
{
    // The waveform has its info and drawer before it joins the graph, and the graph is filled
    // before the viewport takes it, so the first view already covers the waveform: 0 to 5760
    // across and 0 to 240 in value.
    Fixture()
        : waveform(std::make_shared<FakeWaveform>(0.0, 240.0, 0, 5760))
    {
        waveform->withInfo(0);
        waveform->setDraw(&draw);
        graph.addWaveform(waveform);
        viewport.resize(300, 200);
        viewport.setScene(&graph);
        viewport.show();
    }
    // Declared first and so destroyed last: the waveform is given only its address, and the
    // viewport, the graph and the waveform all go before it.
    Vtl15CegrPhasorDraw draw;
    std::shared_ptr<FakeWaveform> waveform;
    RecordingGraph graph;
    Vtl15CwgeViewportPhasor viewport;
};

// The top is the smaller value, not the larger: extent(10, -100, 2000, 300) runs from 10 to 2000
// across and from -100 to 300 in value.
Vtl15CmgeRect64 extent(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return Vtl15CmgeRect64(Vtl15CmgePoint64(left, top), Vtl15CmgePoint64(right, bottom));
}

// The event is delivered before this returns, so a test can read the rotation at once. The local
// position keeps its fraction, which the rounding rows of wheel_data() depend on; the pixel delta
// stays empty, leaving the angle as the only measure of the step.
void sendWheel(QWidget* widget, const QPointF& position, const QPoint& angle)
{
    QWheelEvent wheel(position, widget->mapToGlobal(position.toPoint()), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// Each test builds its own scenes and viewport, so no rotation or view carries over from one to
// the next. A slot ending in _data supplies the rows for the slot of the same name.
class TstVtl15CwgeViewportPhasor : public QObject
{
    Q_OBJECT

private slots:
    void sceneIsShownWholeAndAnnounced()
    {
        // Both scenes are declared before the viewport and therefore outlive it.
        PlainScene first;
        RecordingGraph second;
        Vtl15CwgeViewportPhasor viewport;
        QCOMPARE(viewport.coordinateMatrix().deviceRect(), QRectF(0, 0, 100, 100));
        QCOMPARE(viewport.coordinateMatrix().sceneRect(), Vtl15CmgeRect64(0, 0, 100, 100));
        // Connected before the first setScene(), so the count covers every announcement made in
        // this test.
        QSignalSpy changed(&viewport, &Vtl15CwgeViewportPhasor::signalSceneChanged);

        viewport.setScene(&first);
        QCOMPARE(viewport.scene(), &first);
        QCOMPARE(viewport.coordinateMatrix().sceneRect(), first.sceneRect());
        // Setting the scene that is already shown must not be announced again; the count stays at
        // 1.
        viewport.setScene(&first);
        QCOMPARE(changed.count(), 1);
        viewport.setScene(&second);
        // Taking the scene away is a change too: first, second and null make three announcements,
        // the last one carrying a null pointer.
        viewport.setScene(nullptr);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).value<Vtl15IegeScene*>(), &first);
        QCOMPARE(changed.at(1).at(0).value<Vtl15IegeScene*>(), &second);
        QCOMPARE(changed.at(2).at(0).value<Vtl15IegeScene*>(), nullptr);
        QCOMPARE(viewport.scene(), nullptr);
    }

    void aDestroyedSceneLeavesAnEmptyFrame()
    {
        Vtl15CwgeViewportPhasor viewport;
        // Held by pointer so that the scene can be destroyed while the viewport still shows it.
        auto scene = std::make_unique<PlainScene>();
        viewport.setScene(scene.get());
        viewport.grab();
        QCOMPARE(scene->paints, 1);
        scene.reset();
        // Nobody called setScene(nullptr) here; the viewport has to drop the pointer itself when
        // the scene goes.
        QCOMPARE(viewport.scene(), nullptr);
        // Nothing is compared from here on: painting, turning and a reported change pass by
        // returning normally with no scene set.
        viewport.grab();
        viewport.slotRotateRight();
        viewport.slotWaveformChanged();
    }

    void theSceneFillsTheFrame()
    {
        PlainScene scene;
        RecordingGraph graph;
        Vtl15CwgeViewportPhasor viewport;
        viewport.setScene(&graph);
        // Resized after the scene is set, so the view checked below cannot rest on the size the
        // frame had at setScene().
        viewport.resize(300, 200);
        viewport.grab();
        // Guards the calls of last() below, which need a non-empty list.
        QVERIFY(!graph.views.isEmpty());
        QCOMPARE(graph.views.last().deviceRect(), QRectF(0, 0, 300, 200));
        QCOMPARE(graph.views.last().sceneRect(), graph.sceneRect());
        // Any other scene as well.
        viewport.setScene(&scene);
        viewport.grab();
        QCOMPARE(scene.paints, 1);
    }

    // The graph's changed extent becomes the shown one; a graph no longer shown changes nothing.
    void followsTheShownGraphsChanges()
    {
        Fixture f;
        QCOMPARE(f.viewport.coordinateMatrix().sceneRect(), extent(0, 0, 5760, 240));
        f.waveform->setBounds(-100.0, 300.0);
        f.waveform->setHorizontal(10, 2000);
        // Sent after both the bounds and the span are set, so the extent read in response has both
        // new values. No event loop runs before the comparison, so the view must follow within the
        // signal itself.
        emit f.waveform->signalModelChanged();
        QCOMPARE(f.viewport.coordinateMatrix().sceneRect(), extent(10, -100, 2000, 300));

        // Declared after the fixture, so it is destroyed while the viewport still shows it, the
        // case aDestroyedSceneLeavesAnEmptyFrame() covers.
        PlainScene other;
        f.viewport.setScene(&other);
        f.waveform->setBounds(0.0, 1.0);
        // The old graph still lives and holds the waveform, so only the change of scene keeps this
        // signal from altering the view.
        emit f.waveform->signalModelChanged();
        QCOMPARE(f.viewport.coordinateMatrix().sceneRect(), other.sceneRect());
    }

    void slotsTurnAQuarterAndRepaint()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        // Read rather than assumed, so the test holds for any initial angle of the drawer.
        const unsigned start = f.draw.rotation();
        // Drops the paints caused by showing the window, so that a later entry can stand for the
        // repaint after the turn.
        f.graph.views.clear();
        f.viewport.slotRotateRight();
        QCOMPARE(f.draw.rotation(), (start + 90) % 360);
        // The rotation changes at once but the repaint may wait for the event loop, so this polls
        // instead of checking once.
        QTRY_VERIFY_WITH_TIMEOUT(!f.graph.views.isEmpty(), VtlTest::kWaitTimeoutMs);
        // Two turns back from start + 90 end at start - 90, which is start + 270 in the range 0 to
        // 359. From a start of 0 the angle goes 90, 0, 270 and so wraps below zero.
        f.viewport.slotRotateLeft();
        f.viewport.slotRotateLeft();
        QCOMPARE(f.draw.rotation(), (start + 270) % 360);
    }

    // Inside the plot rectangle a step away from the user turns right, any other left, one
    // quarter whatever the size; over the margins nothing.
    void wheel_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("angle");
        // Degrees added to the starting angle modulo 360: 90 is a turn right, 270 a turn left and
        // 0 no turn.
        QTest::addColumn<unsigned>("turn");
        QTest::newRow("away, centre") << QPointF(150, 85) << QPoint(0, 120) << 90u;
        QTest::newRow("towards, centre") << QPointF(150, 85) << QPoint(0, -120) << 270u;
        QTest::newRow("small step away") << QPointF(150, 85) << QPoint(0, 15) << 90u;
        QTest::newRow("large step away") << QPointF(150, 85) << QPoint(0, 720) << 90u;
        // A step of zero is not a step away, so it falls under "any other" and turns left.
        QTest::newRow("no turn") << QPointF(150, 85) << QPoint(0, 0) << 270u;
        // The vertical part is 10 in both sideways rows, yet the turns are opposite, so the
        // vertical part alone cannot decide: here 120 sideways turns right, below -120 turns left.
        QTest::newRow("sideways away") << QPointF(150, 85) << QPoint(120, 10) << 90u;
        QTest::newRow("sideways towards") << QPointF(150, 85) << QPoint(-120, 10) << 270u;
        // Rounds to (60, 20), the top left corner of the plot rectangle, which counts as inside.
        // Truncation would give (59, 19) and no turn.
        QTest::newRow("corner inside, rounded") << QPointF(59.6, 19.5) << QPoint(0, 120) << 90u;
        QTest::newRow("left margin") << QPointF(30, 85) << QPoint(0, 120) << 0u;
        // Rounds to 59, one pixel left of the plot rectangle's edge at 60.
        QTest::newRow("rounded into margin") << QPointF(59.4, 85) << QPoint(0, 120) << 0u;
        QTest::newRow("bottom margin") << QPointF(150, 180) << QPoint(0, -120) << 0u;
        QTest::newRow("right margin") << QPointF(270, 85) << QPoint(0, 120) << 0u;
    }

    void wheel()
    {
        QFETCH(QPointF, position);
        QFETCH(QPoint, angle);
        QFETCH(unsigned, turn);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        const unsigned start = f.draw.rotation();
        sendWheel(&f.viewport, position, angle);
        QCOMPARE(f.draw.rotation(), (start + turn) % 360);
    }

    void wheelOverAnotherSceneDoesNothing()
    {
        PlainScene scene;
        Vtl15CwgeViewportPhasor viewport;
        viewport.resize(300, 200);
        viewport.setScene(&scene);
        viewport.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewport));
        // The same position turns a phasor graph in a viewport of this size, so it is the kind of
        // scene that makes the difference. The wheel and the slot pass by returning normally with
        // the scene still set.
        sendWheel(&viewport, QPointF(150, 85), QPoint(0, 120));
        viewport.slotRotateLeft();
        QCOMPARE(viewport.scene(), &scene);
    }

    // A graph that cannot turn (no waveform, or none drawn by a phasor drawer) refuses on the
    // log; the buttons and the wheel go on working.
    void aGraphThatCannotTurnIsLeftAsItIs_data()
    {
        QTest::addColumn<bool>("lineWaveform");
        QTest::addColumn<QString>("message");
        QTest::newRow("no waveforms") << false << "No waveforms";
        QTest::newRow("line drawer") << true << "Bad drawing engine";
    }

    void aGraphThatCannotTurnIsLeftAsItIs()
    {
        QFETCH(bool, lineWaveform);
        QFETCH(QString, message);
        // Declared before the waveform and the graph, which refer to it through setDraw(), so that
        // it outlives both.
        Vtl15CegrLineDraw lineDraw;
        auto waveform = std::make_shared<FakeWaveform>(0.0, 240.0, 0, 5760);
        waveform->withInfo(0);
        waveform->setDraw(&lineDraw);
        RecordingGraph graph;
        // The waveform carries the line drawer in both rows but joins the graph only in the
        // second; in the first the graph stays empty.
        if (lineWaveform)
            graph.addWaveform(waveform);
        Vtl15CwgeViewportPhasor viewport;
        viewport.resize(300, 200);
        viewport.setScene(&graph);
        viewport.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewport));
        // One expected warning for each attempt below: right, left and wheel. They must be
        // announced beforehand, and one that never arrives fails the test, so each attempt has to
        // log its own refusal.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        viewport.slotRotateRight();
        viewport.slotRotateLeft();
        sendWheel(&viewport, QPointF(150, 85), QPoint(0, 120));
        QVERIFY(graph.phasorDraw() == nullptr);
        // After three refusals the graph must still be painted, exactly once for one grab().
        graph.views.clear();
        viewport.grab();
        QCOMPARE(graph.views.size(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CwgeViewportPhasor)
#include "tst_vtl15cwgeviewportphasor.moc"
