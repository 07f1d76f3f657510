// ctest-labels: gui
// The signal-threshold curve editor on a plot area of 500 x 300 px over 100 Hz to 100 kHz: a
// press picks a point within 10 px, a drag moves only its level, the tool tip reads frequency and
// threshold, the context menu steps through the points.
#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15CwgCurveEditorSignals.h"
#include "Vtl15CwgCurveEditorViewSignals.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

#include <cmath>

using namespace Vtl15;

namespace {

// Delivers one event straight to the widget's handlers, so the result can be checked on the next
// line. The buttons argument is the state of the held buttons; button() itself is the left one for
// a press and none for a move, so a "right button" row differs only in what is held.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Points at 100 Hz, 1 kHz, 10 kHz and 100 kHz (x 0, 1/3, 2/3, 1) at 5, 3, 2 and 1 % of 10 %.
struct Fixture
{
    // The curve is filled before the editor receives the set, and the four points get three lines,
    // one for each gap between neighbours. On the plot the points lie at x 50, 216.7, 383.3 and
    // 550 and at y 160, 220, 250 and 280.
    Fixture()
        : set(nullptr)
    {
        Vtl15CmgrCurveSignals& curve = set.curve();
        const float xs[] = {0.0f, 1.0f / 3, 2.0f / 3, 1.0f};
        const float ys[] = {0.5f, 0.3f, 0.2f, 0.1f};
        for (int i = 0; i < 4; ++i)
            curve.appendPoint(Vtl15CmgrCurvePoint(xs[i], ys[i]));
        for (int i = 0; i < 3; ++i)
            curve.appendLine(Vtl15CmgrCurveLine());
        // The editor's own margins give the view a plot area of 500 x 300 px.
        editor.view()->resize(560, 350);
        editor.setCurveSet(&set);
    }
    Vtl15CwgCurveEditorViewSignals* view() { return editor.view(); }

    Vtl15CmgrCurveSetSignals set;
    Vtl15CwgCurveEditorSignals editor;
};

} // namespace

class TstVtl15CwgCurveEditorSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    // A bare view and the one inside an editor start on different frequency axes. The range counts
    // millionths of a hertz: the editor's 100000000 is the 100 Hz that the tool tip reads at x 0,
    // its 100000000000 the 100 kHz at x 1.
    void axesOfTheViewAndTheEditor()
    {
        Vtl15CwgCurveEditorViewSignals view;
        QCOMPARE(view.horizontalRange(), Vtl15CmgrInt64Range(1000, 100000000));
        QCOMPARE(view.verticalRange().from(), 0.0);
        QCOMPARE(view.verticalRange().to(), 10.0);
        QCOMPARE(view.margins(), QMargins(50, 10, 10, 40));
        QVERIFY(view.curveSet() == nullptr);

        Vtl15CwgCurveEditorSignals editor;
        QCOMPARE(editor.view()->horizontalRange(), Vtl15CmgrInt64Range(100000000, 100000000000));
        QCOMPARE(editor.view()->verticalRange().to(), 10.0);
        QCOMPARE(editor.view()->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    }

    void pressSelectsInTheSetAndTheEditorRelaysIt_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("announced");
        // Point 2 (2/3, 0.2) lies at (383.3, 250); point 0 is selected before each press.
        QTest::newRow("on the point") << QPoint(383, 250) << int(Qt::LeftButton) << 2 << 1;
        QTest::newRow("9 px above") << QPoint(383, 241) << int(Qt::LeftButton) << 2 << 1;
        QTest::newRow("11 px above") << QPoint(383, 239) << int(Qt::LeftButton) << -1 << 1;
        // Ignored presses differ from missed ones: a right button or a press at x 40, left of the
        // plot area that begins at 50, keeps point 0 selected without a signal, while a miss
        // inside the area clears the selection and announces -1.
        QTest::newRow("right button") << QPoint(383, 250) << int(Qt::RightButton) << 0 << 0;
        QTest::newRow("in the margin") << QPoint(40, 160) << int(Qt::LeftButton) << 0 << 0;
    }
    void pressSelectsInTheSetAndTheEditorRelaysIt()
    {
        QFETCH(QPoint, position);
        QFETCH(int, buttons);
        QFETCH(int, index);
        QFETCH(int, announced);
        Fixture f;
        f.set.select(0);
        // Set up after point 0 is selected, so the spy counts the press alone. It listens to the
        // editor rather than the view, which shows that the selection gets all the way out.
        QSignalSpy relayed(&f.editor, &Vtl15CwgCurveEditorSignals::signalPointSelected);

        sendMouse(f.view(), QEvent::MouseButtonPress, position, Qt::MouseButtons(buttons));

        QCOMPARE(f.set.selectedIndex(), index);
        QCOMPARE(relayed.count(), announced);
        if (announced > 0) {
            // The curve is handed over even when the index is -1, so receivers have to look at the
            // index to learn that nothing is selected.
            QVERIFY(relayed.at(0).at(0).value<Vtl15ImgrCurve*>() == &f.set.curve());
            QCOMPARE(relayed.at(0).at(1).toInt(), index);
        }
    }

    // The level follows from the row as 1 - (y - 10) / 300: row 100 gives 0.7, the edges 310 and
    // 10 give 0 and 1 and still count. Row 320 is below the area, so the move is dropped instead
    // of being clamped to 0.
    void dragMovesOnlyTheLevel_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<float>("level");
        QTest::addColumn<int>("announced");
        QTest::newRow("up and sideways")
            << 1 << QPoint(400, 100) << int(Qt::LeftButton) << 0.7f << 1;
        QTest::newRow("bottom edge") << 1 << QPoint(200, 310) << int(Qt::LeftButton) << 0.0f << 1;
        QTest::newRow("top edge") << 1 << QPoint(200, 10) << int(Qt::LeftButton) << 1.0f << 1;
        QTest::newRow("below the plot area")
            << 1 << QPoint(200, 320) << int(Qt::LeftButton) << 0.3f << 0;
        QTest::newRow("no button") << 1 << QPoint(200, 100) << 0 << 0.3f << 0;
        QTest::newRow("nothing selected")
            << -1 << QPoint(200, 100) << int(Qt::LeftButton) << 0.3f << 0;
    }
    void dragMovesOnlyTheLevel()
    {
        QFETCH(int, selected);
        QFETCH(QPoint, position);
        QFETCH(int, buttons);
        QFETCH(float, level);
        QFETCH(int, announced);
        Fixture f;
        f.set.select(selected);
        QSignalSpy spy(f.view(), &Vtl15CwgCurveEditorViewSignals::signalPointSelected);

        sendMouse(f.view(), QEvent::MouseMove, position, Qt::MouseButtons(buttons));

        const Vtl15CmgrCurvePoint& point = f.set.curve().pointAt(1);
        QCOMPARE(point.x(), 1.0f / 3);
        QVERIFY(std::fabs(point.y() - level) < 1e-6);
        QCOMPARE(spy.count(), announced);
    }

    // Three decades span the axis, so x 1/3 stands for 100 Hz times 10, which is 1 kHz, and level
    // 0.3 of 10 % reads as 3 %. The closing percent sign has no digit behind it, so arg() replaces
    // only the %1.
    void toolTipReadsFrequencyAndThreshold_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const QString kilo = unitPrefixName(3);
        QTest::newRow("100 Hz") << 0 << QString("Signal: 100.00Hz\nThreshold: 5%");
        QTest::newRow("1 kHz") << 1 << QString("Signal: 1.00%1Hz\nThreshold: 3%").arg(kilo);
        QTest::newRow("10 kHz") << 2 << QString("Signal: 10.00%1Hz\nThreshold: 2%").arg(kilo);
        QTest::newRow("100 kHz") << 3 << QString("Signal: 100.00%1Hz\nThreshold: 1%").arg(kilo);
        QTest::newRow("outside the curve") << 4 << QString();
    }
    void toolTipReadsFrequencyAndThreshold()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        Fixture f;
        QCOMPARE(f.view()->toolTipText(&f.set.curve(), index), text);
    }

    // From no selection the step forward starts at point 0, so both entries are offered there. At
    // either end the entry that would leave the curve is missing, and the slot called directly at
    // the last point changes nothing.
    void contextMenuStepsThroughThePoints_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("afterNext");
        QTest::newRow("nothing selected") << -1 << QStringList{"Previous point", "Next point"} << 0;
        QTest::newRow("first point") << 0 << QStringList{"Next point"} << 1;
        QTest::newRow("inner point") << 2 << QStringList{"Previous point", "Next point"} << 3;
        QTest::newRow("last point") << 3 << QStringList{"Previous point"} << 3;
    }
    void contextMenuStepsThroughThePoints()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, entries);
        QFETCH(int, afterNext);
        Fixture f;
        f.set.select(selected);
        QScopedPointer<QMenu> menu(f.view()->createContextMenu(f.view()));
        QVERIFY(!menu.isNull());
        QCOMPARE(menuTexts(menu.data()), entries);

        QSignalSpy spy(f.view(), &Vtl15CwgCurveEditorViewSignals::signalPointSelected);
        f.view()->slotNextPoint();
        QCOMPARE(f.set.selectedIndex(), afterNext);
        // Once relayed from the set and once from the view; nothing beyond the last point.
        QCOMPARE(spy.count(), afterNext == selected ? 0 : 2);
    }

    // Unlike the step forward, the step back from no selection stays at -1. At point 0 it stops
    // instead of falling to -1, which would drop the selection.
    void previousPointStopsAtTheFirst()
    {
        Fixture f;
        f.set.select(1);
        f.view()->slotPreviousPoint();
        QCOMPARE(f.set.selectedIndex(), 0);
        f.view()->slotPreviousPoint();
        QCOMPARE(f.set.selectedIndex(), 0);
        f.set.select(-1);
        f.view()->slotPreviousPoint();
        QCOMPARE(f.set.selectedIndex(), -1);
    }

    void replacedOrDestroyedSetsAreLetGo()
    {
        Fixture f;
        QSignalSpy spy(f.view(), &Vtl15CwgCurveEditorViewSignals::signalPointSelected);
        auto* other = new Vtl15CmgrCurveSetSignals(nullptr);
        f.editor.setCurveSet(other);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), -1);
        // The old set still lives and still accepts selections, but the view must have let go of
        // its signals: the count stays at 1.
        f.set.select(2);
        QCOMPARE(spy.count(), 1);
        delete other;
        QVERIFY(f.editor.curveSet() == nullptr);
        // With its set destroyed the view has no menu to offer. The move and the painting that
        // follow have no check of their own; they pass by returning without touching the deleted
        // set.
        QVERIFY(f.view()->createContextMenu(f.view()) == nullptr);
        sendMouse(f.view(), QEvent::MouseMove, QPoint(200, 100), Qt::LeftButton);
        QImage image(f.view()->size(), QImage::Format_ARGB32);
        f.view()->render(&image);
    }
};

QTEST_MAIN(TstVtl15CwgCurveEditorSignals)
#include "tst_vtl15cwgcurveeditorsignals.moc"
