// ctest-labels: gui
// The voltage-tolerance curve view on a plot area of 500 x 300 px: picking a point within 10 px,
// the drag rules of ANSI and CBEMA curves, the context menu and its editing slots, the tool tip
// read-out on the logarithmic time axis and the painting of the joins and hyperbolas.
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <cmath>

using namespace Vtl15;

namespace {

// Margins 50, 10, 10, 40 leave a plot area of 500 x 300 px from (50, 10).
constexpr int kViewWidth = 560;
constexpr int kViewHeight = 350;

// Scene to widget pixels, with y turned over: (0.3, 0.8) becomes (200, 70). One pixel is 0.002 in
// x and 1/300 in y, so drag targets should fall on whole pixels, as multiples of 0.01 do;
// otherwise the rounding would show up in the dragged coordinates.
QPoint devicePoint(double x, double y)
{
    return QPoint(qRound(50 + x * 500), qRound(10 + (1 - y) * 300));
}

// Button and held buttons are separate because Qt tells them apart: a press names the button that
// caused it, a move carries none and is judged by the buttons still held.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, position, Qt::LeftButton, buttons);
}

void drag(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, buttons);
}

// Narrowing to float shifts the values a little: 0.9 is stored as about 0.89999998. Comparisons
// with the written decimals therefore need a tolerance.
void addPoints(Vtl15ImgrCurve& curve, const QVector<QPointF>& points)
{
    for (const QPointF& p : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(float(p.x()), float(p.y())));
}

// Upper ANSI curve (0, 0.9) (0.3, 0.8) (0.6, 0.7) (1, 0.6) joined Manhattan, Line, Manhattan;
// lower (0, 0.1) (0.4, 0.2) (1, 0.3); the default bands split at 0.5. CBEMA upper (0.1, 0.9)
// (0.4, 0.5) (0.9, 0.4), lower (0.1, 0.1) (0.4, 0.2) (0.9, 0.25).
void fillLimits(Vtl15CmgrCurveLimits& limits)
{
    // Line i joins point i to point i + 1, so four points take three lines. The one "Line" sits in
    // the middle, between two of the other type, so a test can tell from the order which line was
    // inserted, removed or changed.
    Vtl15CmgrCurveANSI& upper = limits.ansi().upperCurve();
    addPoints(upper, {{0, 0.9}, {0.3, 0.8}, {0.6, 0.7}, {1, 0.6}});
    upper.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Manhattan));
    upper.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
    upper.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Manhattan));
    Vtl15CmgrCurveANSI& lower = limits.ansi().lowerCurve();
    addPoints(lower, {{0, 0.1}, {0.4, 0.2}, {1, 0.3}});
    lower.appendLine(Vtl15CmgrCurveLine());
    lower.appendLine(Vtl15CmgrCurveLine());
    addPoints(limits.cbema().upperCurve(), {{0.1, 0.9}, {0.4, 0.5}, {0.9, 0.4}});
    addPoints(limits.cbema().lowerCurve(), {{0.1, 0.1}, {0.4, 0.2}, {0.9, 0.25}});
}

struct Fixture
{
    // The limits are filled before the view receives them, so the filling is no part of what a spy
    // on the view counts. Curve type 0 shows the ANSI set, 1 the CBEMA set; with 2 the view takes
    // no presses or drags.
    Fixture(int curveType = 0)
    {
        fillLimits(limits);
        view.resize(kViewWidth, kViewHeight);
        view.setCurveType(curveType);
        view.setCurveLimits(&limits);
    }
    // Follows the view's curve type, so one test body serves both sets. Tests that use curve type
    // 2 go through the limits instead and pick the ANSI set themselves.
    Vtl15ImgrCurveSet& set() { return limits.curveSet(view.curveType()); }
    // Names other than the two, such as "none", give null, which together with index -1 stands for
    // no selection.
    Vtl15ImgrCurve* curveNamed(const QString& name)
    {
        if (name == "upper")
            return &set().upperCurve();
        if (name == "lower")
            return &set().lowerCurve();
        return nullptr;
    }

    Vtl15CmgrCurveLimits limits;
    Vtl15CwgCurveEditorView view;
};

bool isGreen(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::green);
}

// Whether a curve pixel lies in the column within rows from to to.
bool greenInColumn(const QImage& image, int x, int from, int to)
{
    // Both end rows count. Callers pass a few rows around the expected one, as the pen is 2 px
    // wide and may lie to either side of it.
    for (int y = from; y <= to; ++y) {
        if (isGreen(image, x, y))
            return true;
    }
    return false;
}

// Whether the marker around centre is mostly filled with the colour (grid lines cross it).
bool markerFilledWith(const QImage& image, const QPoint& centre, const QColor& colour)
{
    int count = 0;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy)
            count += image.pixelColor(centre + QPoint(dx, dy)) == colour ? 1 : 0;
    }
    // The square is 7 x 7, 49 pixels. One grid row and one grid column through it take 13 of them
    // and leave 36, so 30 tolerates the crossing lines yet rejects a bare 2 px curve running
    // straight through, which covers 14.
    return count >= 30;
}

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

QString lineTypes(const Vtl15ImgrCurveWithLines& curve)
{
    QString types;
    for (int i = 0; i < curve.lineCount(); ++i)
        types += curve.lineAt(i).type() == Vtl15CmgrCurveLine::LineType_Line ? 'L' : 'M';
    return types;
}

} // namespace

class TstVtl15CwgCurveEditorView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    // The time axis counts nanoseconds: 1000000 is 1 ms and 100000000000 is 100 s. The plot area
    // is what the margins leave of the widget, 560 - 50 - 10 = 500 by 350 - 10 - 40 = 300, and the
    // pixel numbers used by the other tests rest on it.
    void constructedWithItsAxesAndLooks()
    {
        Vtl15CwgCurveEditorView view;
        view.resize(kViewWidth, kViewHeight);
        QCOMPARE(view.curveType(), 0);
        QVERIFY(view.curveLimits() == nullptr);
        QCOMPARE(view.horizontalRange(), Vtl15CmgrInt64Range(1000000, 100000000000));
        QCOMPARE(view.verticalRange().from(), 0.0);
        QCOMPARE(view.verticalRange().to(), 300.0);
        QCOMPARE(view.margins(), QMargins(50, 10, 10, 40));
        QCOMPARE(view.plotWidth(), 500);
        QCOMPARE(view.plotHeight(), 300);
        QCOMPARE(view.selectionColor(), QColor(0xff, 0xa0, 0x00));
        QCOMPARE(view.curvePen().color(), QColor(Qt::green));
        QCOMPARE(view.curvePen().width(), 2);
        QCOMPARE(view.curvePen().capStyle(), Qt::SquareCap);
        QCOMPARE(view.curvePen().joinStyle(), Qt::BevelJoin);
        QVERIFY(view.testAttribute(Qt::WA_MouseTracking));
    }

    void rangeSettersAnnounceAndLimitsAnnounceNoSelection()
    {
        Fixture f;
        QSignalSpy horizontal(&f.view, &Vtl15CwgCurveEditorView::signalHorizontalRangeChanged);
        QSignalSpy vertical(&f.view, &Vtl15CwgCurveEditorView::signalVerticalRangeChanged);
        QSignalSpy selected(&f.view, &Vtl15CwgCurveEditorView::signalPointSelected);
        f.view.setHorizontalRange(Vtl15CmgrInt64Range(1000, 1000000000));
        f.view.setVerticalRange(Vtl15CmgrDoubleRange(0, 200));
        QCOMPARE(horizontal.count(), 1);
        QCOMPARE(vertical.count(), 1);

        // New limits: no point is selected, and the old limits are no longer relayed.
        Vtl15CmgrCurveLimits other;
        // The new limits are a local declared after the fixture, so they are destroyed first and
        // the view outlives them at the end of this test as well.
        f.view.setCurveLimits(&other);
        QCOMPARE(selected.count(), 1);
        QVERIFY(selected.at(0).at(0).value<Vtl15ImgrCurve*>() == nullptr);
        QCOMPARE(selected.at(0).at(1).toInt(), -1);
        f.limits.ansi().select(&f.limits.ansi().upperCurve(), 1);
        QCOMPARE(selected.count(), 1);
        // A selection in the CBEMA set is relayed although the view shows curve type 0: the signal
        // follows the limits, not the type on display, so receivers have to compare the curve.
        other.cbema().select(&other.cbema().lowerCurve(), 2);
        QCOMPARE(selected.count(), 2);
        QVERIFY(selected.at(1).at(0).value<Vtl15ImgrCurve*>() == &other.cbema().lowerCurve());
    }

    void destroyedLimitsAreNotReached()
    {
        Vtl15CwgCurveEditorView view;
        view.resize(kViewWidth, kViewHeight);
        auto* limits = new Vtl15CmgrCurveLimits;
        fillLimits(*limits);
        view.setCurveLimits(limits);
        // The view must forget the limits by itself when they are destroyed. The press, drag and
        // painting after this have no checks of their own; they would reach freed memory if the
        // pointer were kept.
        delete limits;
        QVERIFY(view.curveLimits() == nullptr);
        press(&view, devicePoint(0.3, 0.8));
        drag(&view, devicePoint(0.4, 0.75));
        QImage image(view.size(), QImage::Format_ARGB32);
        view.render(&image);
        QVERIFY(view.createContextMenu(&view) == nullptr);
    }

    void pressPicksTheNearestPointWithinTenPixels_data()
    {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("announced");
        const int left = Qt::LeftButton;
        // The lower CBEMA or ANSI point 0 is selected before each press; "kept" means untouched.
        QTest::newRow("on the point") << 0 << QPoint(200, 70) << left << "upper" << 1 << 1;
        // The first upper point lies at (50, 40.000007): 0.9 is a little less in float.
        QTest::newRow("9 px beside it") << 0 << QPoint(59, 40) << left << "upper" << 0 << 1;
        QTest::newRow("10 px beside it") << 0 << QPoint(60, 40) << left << "none" << -1 << 1;
        QTest::newRow("10 px above it") << 0 << QPoint(50, 30) << left << "none" << -1 << 1;
        // 6 px across and 8 px up make a distance of 10: the reach is a circle. A test of each
        // axis on its own would pick this point.
        QTest::newRow("10 px diagonally") << 0 << QPoint(56, 32) << left << "none" << -1 << 1;
        QTest::newRow("a lower point") << 0 << QPoint(252, 248) << left << "lower" << 1 << 1;
        QTest::newRow("on the plot edge") << 0 << QPoint(50, 40) << left << "upper" << 0 << 1;
        // Only 5 px from the first upper point, but left of column 50 where the plot area begins.
        // Such a press is ignored outright, whereas a press on empty plot clears the selection.
        QTest::newRow("in the margin") << 0 << QPoint(45, 40) << left << "kept" << 0 << 0;
        QTest::newRow("right button")
            << 0 << QPoint(200, 70) << int(Qt::RightButton) << "kept" << 0 << 0;
        QTest::newRow("two buttons")
            << 0 << QPoint(200, 70) << int(Qt::LeftButton | Qt::RightButton) << "kept" << 0 << 0;
        QTest::newRow("CBEMA middle point") << 1 << QPoint(250, 160) << left << "upper" << 1 << 1;
        QTest::newRow("another curve type") << 2 << QPoint(200, 70) << left << "kept" << 0 << 0;
    }
    void pressPicksTheNearestPointWithinTenPixels()
    {
        QFETCH(int, curveType);
        QFETCH(QPoint, position);
        QFETCH(int, buttons);
        QFETCH(QString, curve);
        QFETCH(int, index);
        QFETCH(int, announced);
        Fixture f(curveType);
        // Curve type 2 is tried against the ANSI set, whose upper point 1 lies right under the
        // press: nothing is picked because of the type, not for lack of a point.
        Vtl15ImgrCurveSet& set = f.limits.curveSet(curveType == 1 ? 1 : 0);
        // Selected before the spy exists, and a point that none of the rows picks, so an untouched
        // selection can be told from a new one.
        set.select(&set.lowerCurve(), 0);
        QSignalSpy selected(&f.view, &Vtl15CwgCurveEditorView::signalPointSelected);

        press(&f.view, position, Qt::MouseButtons(buttons));

        Vtl15ImgrCurve* expected = curve == "kept" ? &set.lowerCurve()
            : curve == "upper"                     ? &set.upperCurve()
            : curve == "lower"                     ? &set.lowerCurve()
                                                   : nullptr;
        QVERIFY(set.selectedCurve() == expected);
        QCOMPARE(set.selectedIndex(), index);
        QCOMPARE(selected.count(), announced);
        if (announced > 0) {
            QVERIFY(selected.last().at(0).value<Vtl15ImgrCurve*>() == expected);
            QCOMPARE(selected.last().at(1).toInt(), index);
        }
    }

    // Neighbours are inclusive limits here: a point may share its neighbour's x or y. An inner
    // point is clamped on both axes, so upper point 1 stays within x 0 to 0.6 and y 0.7 to 0.9.
    // The first point keeps its y and the last its x.
    void ansiDragKeepsTheCurveMonotonic_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("first point moves only in x")
            << "upper" << 0 << QPointF(0.2, 0.5) << QPointF(0.2, 0.9);
        QTest::newRow("first point stops at the second's x")
            << "upper" << 0 << QPointF(0.5, 0.5) << QPointF(0.3, 0.9);
        QTest::newRow("last point moves only in y")
            << "upper" << 3 << QPointF(0.5, 0.55) << QPointF(1.0, 0.55);
        QTest::newRow("last upper point never rises above its neighbour")
            << "upper" << 3 << QPointF(0.5, 0.9) << QPointF(1.0, 0.7);
        // Two limits act on the last upper point: its neighbour's 0.7 from above and the band edge
        // 0.5 from below, so a target of 0.2 ends at 0.5. For the lower curve they swap sides, 0.2
        // below and 0.5 above.
        QTest::newRow("last upper point stays in its band")
            << "upper" << 3 << QPointF(0.5, 0.2) << QPointF(1.0, 0.5);
        QTest::newRow("last lower point never falls below its neighbour")
            << "lower" << 2 << QPointF(0.5, 0.1) << QPointF(1.0, 0.2);
        QTest::newRow("last lower point stays in its band")
            << "lower" << 2 << QPointF(0.5, 0.9) << QPointF(1.0, 0.5);
        QTest::newRow("inner point between its neighbours")
            << "upper" << 1 << QPointF(0.4, 0.75) << QPointF(0.4, 0.75);
        QTest::newRow("inner upper point stops at its right neighbour's y")
            << "upper" << 1 << QPointF(0.4, 0.5) << QPointF(0.4, 0.7);
        QTest::newRow("inner upper point stops at its left neighbour's y")
            << "upper" << 1 << QPointF(0.2, 0.95) << QPointF(0.2, 0.9);
        QTest::newRow("inner point does not pass its right neighbour")
            << "upper" << 1 << QPointF(0.8, 0.75) << QPointF(0.6, 0.75);
        QTest::newRow("inner point does not pass its left neighbour")
            << "upper" << 2 << QPointF(0.1, 0.75) << QPointF(0.3, 0.75);
        QTest::newRow("inner lower point stops at its left neighbour's y")
            << "lower" << 1 << QPointF(0.5, 0.05) << QPointF(0.5, 0.1);
        QTest::newRow("inner lower point stops at its right neighbour's y")
            << "lower" << 1 << QPointF(0.5, 0.4) << QPointF(0.5, 0.3);
    }
    void ansiDragKeepsTheCurveMonotonic()
    {
        QFETCH(QString, curve);
        QFETCH(int, index);
        QFETCH(QPointF, target);
        QFETCH(QPointF, expected);
        Fixture f;
        Vtl15ImgrCurve* c = f.curveNamed(curve);
        f.set().select(c, index);
        QSignalSpy selected(&f.view, &Vtl15CwgCurveEditorView::signalPointSelected);

        drag(&f.view, devicePoint(target.x(), target.y()));

        QVERIFY(std::fabs(c->pointAt(index).x() - expected.x()) < 1e-6);
        QVERIFY(std::fabs(c->pointAt(index).y() - expected.y()) < 1e-6);
        QCOMPARE(selected.count(), 1);
        QVERIFY(selected.at(0).at(0).value<Vtl15ImgrCurve*>() == c);
        QCOMPARE(selected.at(0).at(1).toInt(), index);
    }

    // In contrast to ANSI curves the neighbours are exclusive: a coordinate stops 0.000001 short
    // of them. The upper middle point dragged to (1, 1) ends at x 0.899999 and y 0.899999, dragged
    // to (0, 0) at x 0.100001 and y 0.400001. Equal y in the first two points would leave no
    // hyperbola to draw.
    void cbemaDragStaysInsideTheNeighbours_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("target");
        // Expected coordinates; "x1-" stands for the neighbour's coordinate less 0.000001.
        QTest::addColumn<QString>("expectedX");
        QTest::addColumn<QString>("expectedY");
        QTest::newRow("first point moves only in x") << "upper" << 0 << QPointF(0.2, 0.3) << "0.2"
                                                     << "0.9";
        QTest::newRow("first point stays left of the middle")
            << "upper" << 0 << QPointF(0.6, 0.3) << "x1-"
            << "0.9";
        QTest::newRow("middle point free") << "upper" << 1 << QPointF(0.5, 0.6) << "0.5"
                                           << "0.6";
        QTest::newRow("middle point up and right stays inside")
            << "upper" << 1 << QPointF(1.0, 1.0) << "x2-"
            << "y0-";
        QTest::newRow("middle point down and left stays inside")
            << "upper" << 1 << QPointF(0.0, 0.0) << "x0+"
            << "y2+";
        QTest::newRow("lower middle point stays below the last")
            << "lower" << 1 << QPointF(0.5, 0.5) << "0.5"
            << "y2-";
        QTest::newRow("lower middle point stays above the first")
            << "lower" << 1 << QPointF(0.5, 0.0) << "0.5"
            << "y0+";
        QTest::newRow("last point moves only in y") << "upper" << 2 << QPointF(0.5, 0.45) << "0.9"
                                                    << "0.45";
        QTest::newRow("last upper point stays below the middle")
            << "upper" << 2 << QPointF(0.5, 0.6) << "0.9"
            << "y1-";
        QTest::newRow("last upper point stays in its band")
            << "upper" << 2 << QPointF(0.5, 0.1) << "0.9"
            << "0.333333";
        QTest::newRow("last lower point stays above the middle")
            << "lower" << 2 << QPointF(0.5, 0.1) << "0.9"
            << "y1+";
    }
    void cbemaDragStaysInsideTheNeighbours()
    {
        QFETCH(QString, curve);
        QFETCH(int, index);
        QFETCH(QPointF, target);
        QFETCH(QString, expectedX);
        QFETCH(QString, expectedY);
        Fixture f(1);
        Vtl15ImgrCurve* c = f.curveNamed(curve);
        const Vtl15CmgrCurvePoint before[3] = {c->pointAt(0), c->pointAt(1), c->pointAt(2)};
        // Turns "y2+" into point 2's y plus 0.000001 and a plain number into its value. The length
        // alone would not tell them apart, since "0.5" has three characters too; the first letter
        // decides.
        auto expectedValue = [&](const QString& text) {
            if (text.size() != 3 || (text[0] != 'x' && text[0] != 'y'))
                return float(text.toDouble());
            const Vtl15CmgrCurvePoint& p = before[text.mid(1, 1).toInt()];
            const double neighbour = text[0] == 'x' ? p.x() : p.y();
            return float(neighbour + (text[2] == '+' ? 1e-6 : -1e-6));
        };
        f.set().select(c, index);

        drag(&f.view, devicePoint(target.x(), target.y()));

        // The tolerance is a tenth of the 0.000001 gap, so a point that landed on its neighbour's
        // coordinate would fail here.
        QVERIFY(std::fabs(c->pointAt(index).x() - expectedValue(expectedX)) < 1e-7);
        QVERIFY(std::fabs(c->pointAt(index).y() - expectedValue(expectedY)) < 1e-7);
        // Floats near 0.9 are about 0.00000006 apart, so the gap survives the narrowing and the
        // strict comparison holds.
        if (index == 1) {
            // Strictly between, as floats.
            QVERIFY(c->pointAt(1).x() > before[0].x() && c->pointAt(1).x() < before[2].x());
        }
    }

    void pressThenDragMovesThePickedPoint()
    {
        Fixture f;
        Vtl15CmgrCurveANSI& lower = f.limits.ansi().lowerCurve();
        // Pressed 4 px right of the point and 3 px above it, 5 px away, so it is picked without
        // being hit. The drags then place it under the pointer, without keeping that offset.
        press(&f.view, devicePoint(0.4, 0.2) + QPoint(4, -3));
        drag(&f.view, devicePoint(0.5, 0.25));
        drag(&f.view, devicePoint(0.45, 0.22));
        sendMouse(&f.view, QEvent::MouseButtonRelease, devicePoint(0.45, 0.22), Qt::LeftButton,
                  Qt::NoButton);
        // A move without buttons after the release, as mouse tracking delivers while hovering; the
        // point has to stay where the last drag left it.
        drag(&f.view, devicePoint(0.7, 0.28), Qt::NoButton);
        QVERIFY(std::fabs(lower.pointAt(1).x() - 0.45) < 1e-6);
        QVERIFY(std::fabs(lower.pointAt(1).y() - 0.22) < 1e-6);
        QVERIFY(f.limits.ansi().isSelected(&lower, 1));
    }

    void dragsThatChangeNothing_data()
    {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("buttons");
        QTest::newRow("no button held") << 0 << true << devicePoint(0.4, 0.75) << 0;
        QTest::newRow("right button")
            << 0 << true << devicePoint(0.4, 0.75) << int(Qt::RightButton);
        // The plot area ends at column 550, so 555 lies in the right margin. The drag is dropped,
        // not clamped to the edge.
        QTest::newRow("outside the plot area")
            << 0 << true << QPoint(555, 80) << int(Qt::LeftButton);
        QTest::newRow("nothing selected")
            << 0 << false << devicePoint(0.4, 0.75) << int(Qt::LeftButton);
        QTest::newRow("another curve type")
            << 2 << true << devicePoint(0.4, 0.75) << int(Qt::LeftButton);
    }
    void dragsThatChangeNothing()
    {
        QFETCH(int, curveType);
        QFETCH(bool, selected);
        QFETCH(QPoint, position);
        QFETCH(int, buttons);
        Fixture f(curveType);
        Vtl15CmgrCurveANSI& upper = f.limits.ansi().upperCurve();
        if (selected)
            f.limits.ansi().select(&upper, 1);
        QSignalSpy announced(&f.view, &Vtl15CwgCurveEditorView::signalPointSelected);

        drag(&f.view, position, Qt::MouseButtons(buttons));

        QCOMPARE(upper.pointAt(1), Vtl15CmgrCurvePoint(0.3f, 0.8f));
        QCOMPARE(announced.count(), 0);
    }

    void contextMenuOffersWhatTheSelectionAllows_data()
    {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries");
        // The entries follow from what the slots can do: adding puts a point before the selected
        // one and the connection belongs to the line ending at it, so the first point offers
        // neither. Removing needs a point on both sides.
        QTest::newRow("first point") << 0 << "upper" << 0 << QStringList{"Next point"};
        QTest::newRow("inner point") << 0 << "upper" << 2
                                     << QStringList{"Previous point", "Next point", "Add point",
                                                    "Remove point", "Connection type"};
        QTest::newRow("last point")
            << 0 << "upper" << 3 << QStringList{"Previous point", "Add point", "Connection type"};
        QTest::newRow("nothing selected") << 0 << "none" << -1 << QStringList();
        QTest::newRow("CBEMA") << 1 << "upper" << 1 << QStringList();
    }
    void contextMenuOffersWhatTheSelectionAllows()
    {
        QFETCH(int, curveType);
        QFETCH(QString, curve);
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        Fixture f(curveType);
        f.set().select(f.curveNamed(curve), index);

        QScopedPointer<QMenu> menu(f.view.createContextMenu(&f.view));

        if (entries.isEmpty()) {
            QVERIFY(menu.isNull());
            return;
        }
        QVERIFY(!menu.isNull());
        QCOMPARE(menuTexts(menu.data()), entries);
        if (index > 0) {
            // The connection of the line that ends at the point: line 1 is a "Line".
            QMenu* connection = menu->actions().last()->menu();
            QVERIFY(connection != nullptr);
            QCOMPARE(menuTexts(connection), QStringList({"Manhattan", "Line"}));
            const bool isLine = index == 2;
            QVERIFY(connection->actions().at(0)->isCheckable());
            QCOMPARE(connection->actions().at(0)->isChecked(), !isLine);
            QCOMPARE(connection->actions().at(1)->isChecked(), isLine);
        }
    }

    void contextMenuEventShowsTheMenu()
    {
        Fixture f;
        f.limits.ansi().select(&f.limits.ansi().upperCurve(), 0);
        QStringList shown;
        // Queued before the event because the menu blocks in its own event loop: the timer fires
        // inside it, notes the entries and closes the popup, which lets sendEvent return. Without
        // the close the test would hang there.
        QTimer::singleShot(0, [&shown]() {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = menuTexts(menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 40), QPoint(50, 40));
        QApplication::sendEvent(&f.view, &event);
        QCOMPARE(shown, QStringList{"Next point"});
    }

    // A new point takes the x of the selected one and goes before it, and the line ending there is
    // doubled: adding at point 2 turns "0 3 6 10" into "0 3 6 6 10" and MLM into MLLM. The
    // selected index stays the same, so it now names the new point.
    void editingSlotsChangeTheSelectedCurve_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<int>("announced");
        // Points by their x in tenths; lines M (Manhattan) or L (Line).
        QTest::newRow("add before the third point") << "slotAddPoint" << 2 << "0 3 6 6 10"
                                                    << "MLLM" << 2 << 1;
        QTest::newRow("add before the last point") << "slotAddPoint" << 3 << "0 3 6 10 10"
                                                   << "MLMM" << 3 << 1;
        QTest::newRow("add before the first point") << "slotAddPoint" << 0 << "0 3 6 10"
                                                    << "MLM" << 0 << 0;
        // Of the two lines at the removed point the one ending there stays and the one starting
        // there goes: MLM becomes MM, where dropping the first line would leave LM. Index 1 stays
        // selected and now names the point at 0.6.
        QTest::newRow("remove the second point") << "slotRemovePoint" << 1 << "0 6 10"
                                                 << "MM" << 1 << 1;
        QTest::newRow("remove the first point") << "slotRemovePoint" << 0 << "0 3 6 10"
                                                << "MLM" << 0 << 0;
        QTest::newRow("remove the last point") << "slotRemovePoint" << 3 << "0 3 6 10"
                                               << "MLM" << 3 << 0;
        // Stepping is expected to announce twice, adding and removing once, and a step or edit
        // that is refused not at all.
        QTest::newRow("previous point") << "slotPreviousPoint" << 2 << "0 3 6 10"
                                        << "MLM" << 1 << 2;
        QTest::newRow("previous of the first") << "slotPreviousPoint" << 0 << "0 3 6 10"
                                               << "MLM" << 0 << 0;
        QTest::newRow("next point") << "slotNextPoint" << 2 << "0 3 6 10"
                                    << "MLM" << 3 << 2;
        QTest::newRow("next of the last") << "slotNextPoint" << 3 << "0 3 6 10"
                                          << "MLM" << 3 << 0;
        QTest::newRow("join by a line") << "slotChangeLineTypeLine" << 1 << "0 3 6 10"
                                        << "LLM" << 1 << 0;
        QTest::newRow("join Manhattan") << "slotChangeLineTypeManhattan" << 2 << "0 3 6 10"
                                        << "MMM" << 2 << 0;
    }
    void editingSlotsChangeTheSelectedCurve()
    {
        QFETCH(QString, slot);
        QFETCH(int, index);
        QFETCH(QString, points);
        QFETCH(QString, lines);
        QFETCH(int, selectedIndex);
        QFETCH(int, announced);
        Fixture f;
        Vtl15CmgrCurveANSI& upper = f.limits.ansi().upperCurve();
        f.limits.ansi().select(&upper, index);
        QSignalSpy selected(&f.view, &Vtl15CwgCurveEditorView::signalPointSelected);

        // Called by name so that one body serves all rows; invokeMethod returns false for a name
        // it cannot find, which catches a misspelt row.
        QVERIFY(QMetaObject::invokeMethod(&f.view, slot.toLatin1().constData()));

        QStringList xs;
        for (int i = 0; i < upper.pointCount(); ++i)
            xs << QString::number(qRound(upper.pointAt(i).x() * 10));
        QCOMPARE(xs.join(' '), points);
        QCOMPARE(lineTypes(upper), lines);
        QCOMPARE(f.limits.ansi().selectedIndex(), selectedIndex);
        QCOMPARE(selected.count(), announced);
        if (announced > 0) {
            QVERIFY(selected.last().at(0).value<Vtl15ImgrCurve*>() == &upper);
            QCOMPARE(selected.last().at(1).toInt(), selectedIndex);
        }
    }

    // Point 1 has a neighbour on each side, so an ANSI curve would accept all three calls; here
    // both the points and the selection have to stay.
    void editingSlotsLeaveCbemaCurvesAlone()
    {
        Fixture f(1);
        Vtl15CmgrCurveCBEMA& upper = f.limits.cbema().upperCurve();
        f.limits.cbema().select(&upper, 1);
        f.view.slotAddPoint();
        f.view.slotRemovePoint();
        f.view.slotNextPoint();
        QCOMPARE(upper.pointCount(), 3);
        QCOMPARE(f.limits.cbema().selectedIndex(), 1);
    }

    // Five decades from 10^6 ns span the axis, so x 0.2596 is 10^7.298 ns or 19.86 ms, and y
    // 0.3493 of 200 % is 69.86, shown as 70. The exponent moves in steps of three: half a second
    // reads 500.00 with the prefix for -3, a full second 1.00 with the one for 0.
    void toolTipReadsTimeAndVoltage_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("voltageTo");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("voltage");
        QTest::newRow("20 ms at 70 %") << 0.2596 << 0.3493 << 200.0 << "19.86" << -3 << "70";
        QTest::newRow("20.02 ms") << 0.26029 << 0.3493 << 200.0 << "20.02" << -3 << "70";
        QTest::newRow("half a second")
            << (std::log10(5e8) - 6) / 5 << 0.5 << 300.0 << "500.00" << -3 << "150";
        QTest::newRow("axis begin") << 0.0 << 0.0 << 300.0 << "1.00" << -3 << "0";
        QTest::newRow("one second") << 0.6 << 1.0 << 300.0 << "1.00" << 0 << "300";
        QTest::newRow("axis end") << 1.0 << 0.9 << 200.0 << "100.00" << 0 << "180";
        // The scene's voltage is a whole number: 0.0025 of 300 % is 0.75, read as 1.
        QTest::newRow("voltage to the nearest whole")
            << 0.0 << 0.0025 << 300.0 << "1.00" << -3 << "1";
    }
    void toolTipReadsTimeAndVoltage()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, voltageTo);
        QFETCH(QString, number);
        QFETCH(int, exponent);
        QFETCH(QString, voltage);
        Vtl15CwgCurveEditorView view;
        view.resize(kViewWidth, kViewHeight);
        view.setVerticalRange(Vtl15CmgrDoubleRange(0, voltageTo));
        Vtl15CmgrCurveANSI curve;
        curve.appendPoint(Vtl15CmgrCurvePoint(float(x), float(y)));
        QCOMPARE(
            view.toolTipText(&curve, 0),
            QString("Time: %1%2s\nVoltage: %3%").arg(number, unitPrefixName(exponent), voltage));
        // An index past the end or a null curve gives an empty text, so callers need not check
        // either beforehand.
        QCOMPARE(view.toolTipText(&curve, 1), QString());
        QCOMPARE(view.toolTipText(nullptr, 0), QString());
    }

    void toolTipEventShowsOnlyNearAPoint()
    {
        Fixture f;
        // About 3.6 px from upper point 1 at (200, 70), so within reach. The second position below
        // is some 70 px from the nearest point.
        QHelpEvent near(QEvent::ToolTip, QPoint(203, 72), f.view.mapToGlobal(QPoint(203, 72)));
        QVERIFY(QApplication::sendEvent(&f.view, &near));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(),
                                  f.view.toolTipText(&f.limits.ansi().upperCurve(), 1),
                                  VtlTest::kWaitTimeoutMs);
        QHelpEvent far(QEvent::ToolTip, QPoint(300, 150), f.view.mapToGlobal(QPoint(300, 150)));
        QVERIFY(QApplication::sendEvent(&f.view, &far));
        // The ignored event is what tells that no point was near; sendEvent returns true in both
        // cases.
        QVERIFY(!far.isAccepted());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), VtlTest::kWaitTimeoutMs);
    }

    void paintingJoinsAnsiPointsByTheirLineType_data()
    {
        QTest::addColumn<int>("lineType");
        QTest::addColumn<QPoint>("drawn");
        QTest::addColumn<QPoint>("empty");
        // Line 1 from (0.3, 0.8) at (200, 70) to (0.6, 0.7) at (350, 100).
        QTest::newRow("Manhattan: down, then across") << 0 << QPoint(275, 100) << QPoint(275, 85);
        QTest::newRow("Line: straight") << 1 << QPoint(275, 85) << QPoint(275, 100);
    }
    void paintingJoinsAnsiPointsByTheirLineType()
    {
        QFETCH(int, lineType);
        QFETCH(QPoint, drawn);
        QFETCH(QPoint, empty);
        Fixture f;
        f.limits.ansi().upperCurve().line(1).setType(lineType);
        QImage image(f.view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        f.view.render(&image);
        QVERIFY(greenInColumn(image, drawn.x(), drawn.y() - 1, drawn.y() + 1));
        QVERIFY(!greenInColumn(image, empty.x(), empty.y() - 1, empty.y() + 1));
        // The vertical step of the Manhattan join stands at the first point's x.
        const bool step = greenInColumn(image, 199, 80, 90) || greenInColumn(image, 200, 80, 90)
            || greenInColumn(image, 201, 80, 90);
        // A straight join is at row 70 in column 200 and reaches row 80 only at column 250, so
        // green in rows 80 to 90 there can come from the vertical step alone.
        QCOMPARE(step, lineType == 0);
    }

    void paintingDrawsTheCbemaHyperbolaOnlyWhenItFits()
    {
        Fixture f(1);
        Vtl15CmgrCurveCBEMA& upper = f.limits.cbema().upperCurve();
        // y = 0.0375 / (x - 0.025) + 0.4 through (0.1, 0.9) and (0.4, 0.5): at x = 0.2 it is
        // 0.614 (row 10 + 0.386 * 300 = 126 at column 150).
        QImage image(f.view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        f.view.render(&image);
        // Seven rows around 126 leave room for the pen and the rounding. A straight line between
        // the two points would pass column 150 at row 80, well outside.
        QVERIFY(greenInColumn(image, 150, 123, 129));

        // Equal y of the first two points: the markers without a line.
        upper.point(1).setY(0.9f);
        image.fill(Qt::white);
        f.view.render(&image);
        // A hyperbola has no two points at the same height, so none fits. A plain join instead
        // would run along row 40, inside the searched rows; they end at 100, clear of the lower
        // curve further down.
        QVERIFY(!greenInColumn(image, 150, 10, 100));
        for (int i = 0; i < 3; ++i) {
            const Vtl15CmgrCurvePoint& p = upper.pointAt(i);
            QVERIFY(markerFilledWith(image, devicePoint(p.x(), p.y()), Qt::green));
        }
    }

    void paintingMarksTheSelectedPoint()
    {
        Fixture f;
        f.limits.ansi().select(&f.limits.ansi().upperCurve(), 1);
        QImage image(f.view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        f.view.render(&image);
        // The selected marker changes its fill while its neighbour on the same curve stays green,
        // so the selection colours one point and not the curve.
        QVERIFY(markerFilledWith(image, devicePoint(0.3, 0.8), QColor(0xff, 0xa0, 0x00)));
        QVERIFY(markerFilledWith(image, devicePoint(0.6, 0.7), Qt::green));
    }
};

QTEST_MAIN(TstVtl15CwgCurveEditorView)
#include "tst_vtl15cwgcurveeditorview.moc"
