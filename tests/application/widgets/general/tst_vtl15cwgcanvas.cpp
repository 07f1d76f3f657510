// ctest-labels: gui
// The drawing area of the bar graphs: while it ignores its events it repaints nothing and takes
// no input (its event filter, the drawer, still sees them first), it goes back to normal when
// told, and a deferred deletion still removes it.
#include "Vtl15CwgCanvas.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

using namespace Vtl15;

namespace {

// Counts what reaches the canvas's own handlers.
class CountingCanvas : public Vtl15CwgCanvas
{
public:
    using Vtl15CwgCanvas::Vtl15CwgCanvas;
    // Handlers count instead of calling the base class, so a count rises only when the canvas's
    // own event dispatch lets an event through.
    int paints = 0;
    int inputs = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void mousePressEvent(QMouseEvent*) override { ++inputs; }
    void keyPressEvent(QKeyEvent*) override { ++inputs; }
    void wheelEvent(QWheelEvent*) override { ++inputs; }
};

// Counts what the canvas's user sees through its filter, letting everything pass.
class CountingFilter : public QObject
{
public:
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen.append(event->type());
        // Returning true would stop the event before the canvas, and the handled count would be 0
        // even while it takes events.
        return false;
    }
};

} // namespace

class TstVtl15CwgCanvas : public QObject
{
    Q_OBJECT

private slots:
    void plainChildWidget()
    {
        QWidget parent;
        // Declared after its parent, so it is destroyed first and detaches itself; in the other
        // order the parent would delete a stack object.
        Vtl15CwgCanvas canvas(&parent);
        QCOMPARE(canvas.parentWidget(), &parent);
        QCOMPARE(canvas.windowType(), Qt::Widget);
        QVERIFY(!canvas.isWindow());
        QVERIFY(!canvas.eventsIgnored());
    }

    void input_data()
    {
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<int>("handled");
        // One mouse press, one key press and one wheel step are sent, so a canvas taking events
        // counts 3.
        QTest::newRow("taking events") << false << 3;
        QTest::newRow("ignoring events") << true << 0;
    }

    void input()
    {
        QFETCH(bool, ignored);
        QFETCH(int, handled);
        CountingCanvas canvas;
        CountingFilter filter;
        canvas.installEventFilter(&filter);
        canvas.setEventsIgnored(ignored);
        QCOMPARE(canvas.eventsIgnored(), ignored);

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The casts give the braced list one element type. sendEvent delivers at once, takes no
        // ownership of the stack events and returns what the receiver reported, so it must be the
        // opposite of the ignored flag.
        for (QEvent* event : {static_cast<QEvent*>(&press), static_cast<QEvent*>(&key),
                              static_cast<QEvent*>(&wheel)})
            QCOMPARE(QCoreApplication::sendEvent(&canvas, event), !ignored);
        QCOMPARE(canvas.inputs, handled);
        // Checked in both rows: the filter runs before the canvas's own handling, so ignoring must
        // not hide input from it.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress, QEvent::Wheel})
            QVERIFY(filter.seen.contains(type));
    }

    void repaint()
    {
        CountingCanvas canvas;
        canvas.resize(100, 60);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.repaint();
        QVERIFY(canvas.paints > 0);

        canvas.setEventsIgnored(true);
        // The number of paints so far depends on the window system, so later checks compare with
        // this count, not a fixed number.
        const int paints = canvas.paints;
        canvas.repaint();
        // Unlike repaint(), update() only schedules painting, so the events must be processed
        // before the count means anything.
        canvas.update();
        QCoreApplication::processEvents();
        QCOMPARE(canvas.paints, paints);

        canvas.setEventsIgnored(false);
        canvas.repaint();
        QVERIFY(canvas.paints > paints);
    }

    void deferredDeletion()
    {
        // On the heap because deleteLater() will delete it; the QPointer turns null once that has
        // happened.
        QPointer<Vtl15CwgCanvas> canvas = new Vtl15CwgCanvas;
        canvas->setEventsIgnored(true);
        canvas->deleteLater();
        // No event loop runs here to carry out the deletion, so the pending deferred deletes are
        // delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(canvas.isNull());
    }
};

VTL_TEST_MAIN(TstVtl15CwgCanvas)
#include "tst_vtl15cwgcanvas.moc"
