// The voltage-tolerance curve models: the index rules of points and lines, the nearest-point
// search of a curve and of a set, the selection and its signal, copying, and the scales of the
// signalling-voltage diagram.

#include "VtlTest.h"

#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmgrCurveSetSignals.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

using Points = QList<QPointF>;

// Points are appended in list order, so position i of the list becomes point index i of the curve.
// Coordinates are narrowed from double to float on the way in, so a value such as 0.1 would come
// back slightly changed. No lines are added; a test that needs them appends them itself.
template <typename Curve>
Curve curveOf(const Points& points)
{
    Curve curve;
    for (const QPointF& p : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(float(p.x()), float(p.y())));
    return curve;
}

// Reads the points back through the const accessor, from index 0 up to pointCount(), and so stays
// clear of the out-of-range fallback. Taking the base class lets the ANSI, CBEMA and signals
// curves share this helper.
Points pointsOf(const Vtl15ImgrCurve& curve)
{
    Points points;
    for (int i = 0; i < curve.pointCount(); ++i)
        points << QPointF(curve.pointAt(i).x(), curve.pointAt(i).y());
    return points;
}

QList<int> lineTypesOf(const Vtl15CmgrCurveANSI& curve)
{
    QList<int> types;
    for (int i = 0; i < curve.lineCount(); ++i)
        types << curve.lineAt(i).type();
    return types;
}

// Values a float holds exactly, so that they compare equal after the trip through the curve.
const Points kThree{{0.125, 0.25}, {0.375, 0.5}, {0.625, 0.75}};

// NaN compares unequal to itself, so an ordinary == against a (NaN, NaN) point could not confirm
// the fallback. Both coordinates must be NaN: a fallback with one coordinate overwritten does not
// pass.
bool isNaNPoint(const Vtl15CmgrCurvePoint& point)
{
    return std::isnan(point.x()) && std::isnan(point.y());
}

} // namespace

// Qt Test runs the private slots as test cases. A slot whose name ends in _data fills a table, and
// its namesake then runs once for each row. The tests build their curves and sets locally, so none
// relies on what another left behind.
class TstCurveModels : public QObject
{
    Q_OBJECT

private slots:
    // An index out of range reads one shared (NaN, NaN) point per operation; a write to the
    // modifiable one does not reach the next out-of-range reader.
    void pointOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        // With three points the valid indexes are 0 to 2, so 3 is the first one past the end.
        QTest::newRow("minus one") << -1;
        QTest::newRow("count") << 3;
        QTest::newRow("far beyond") << 1000;
    }
    void pointOutOfRange()
    {
        QFETCH(int, index);
        auto curve = curveOf<Vtl15CmgrCurveCBEMA>(kThree);
        const Vtl15ImgrCurve& constCurve = curve;
        QVERIFY(isNaNPoint(constCurve.pointAt(index)));
        // The bool counts as 0 or 1: index 3 is compared with index 10 and 1000 with 1007, which
        // shows that different bad indexes share one object. For -1 the offset is 0, so that row
        // checks that repeated calls return the same address.
        QCOMPARE(&constCurve.pointAt(index), &constCurve.pointAt(index + 7 * (index >= 0)));

        Vtl15CmgrCurvePoint& shared = curve.point(index);
        QVERIFY(isNaNPoint(shared));
        // Dirties the fallback. The next point() call must return the same address with both
        // coordinates back at NaN, so the accessor has to reset the object each time it hands it
        // out. That reset also changes what the earlier reference reads.
        shared.setX(0.25f);
        QCOMPARE(&curve.point(index), &shared);
        QVERIFY(isNaNPoint(curve.point(index)));
        // The write must not have reached a stored point or appended a new one.
        QCOMPARE(pointsOf(curve), kThree);
    }

    // A reference handed out for an index out of range stays with its curve: writing through it
    // while another curve hands out its own out-of-range point or line changes neither that one
    // nor the read-only fallbacks.
    void outOfRangeWritesStayWithTheirCurve()
    {
        // Both curves hold three points and no lines, so point(3) and line(0) are already out of
        // range.
        auto first = curveOf<Vtl15CmgrCurveANSI>(kThree);
        auto second = curveOf<Vtl15CmgrCurveANSI>(kThree);
        Vtl15CmgrCurvePoint& firstPoint = first.point(3);
        Vtl15CmgrCurveLine& firstLine = first.line(0);
        firstPoint.setX(0.5f);
        firstLine.setType(Vtl15CmgrCurveLine::LineType_Line);

        // The second curve is asked after the first one's fallbacks were changed. A fallback
        // shared between curves would either show x = 0.5 here or, when reset for this call, wipe
        // the value that firstPoint still refers to.
        Vtl15CmgrCurvePoint& secondPoint = second.point(-1);
        Vtl15CmgrCurveLine& secondLine = second.line(7);
        QVERIFY(isNaNPoint(secondPoint));
        QCOMPARE(secondLine.type(), int(Vtl15CmgrCurveLine::LineType_Manhattan));
        secondPoint.setY(0.75f);
        secondLine.setType(Vtl15CmgrCurveLine::LineType_Line);

        // The first curve's references keep exactly what was written through them: x is 0.5, y is
        // still NaN, and the line type is still Line.
        QCOMPARE(firstPoint.x(), 0.5f);
        QVERIFY(std::isnan(firstPoint.y()));
        QCOMPARE(firstLine.type(), int(Vtl15CmgrCurveLine::LineType_Line));
        // The const accessors need fallbacks of their own. If they shared the modifiable ones, y =
        // 0.75 and the Line type written just above would show up here.
        const Vtl15CmgrCurveANSI& constSecond = second;
        QVERIFY(isNaNPoint(constSecond.pointAt(3)));
        QCOMPARE(constSecond.lineAt(0).type(), int(Vtl15CmgrCurveLine::LineType_Manhattan));
        QCOMPARE(pointsOf(first), kThree);
        QCOMPARE(pointsOf(second), kThree);
        QCOMPARE(first.lineCount(), 0);
        QCOMPARE(second.lineCount(), 0);
    }

    void duplicateAndRemove_data()
    {
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<int>("index");
        QTest::addColumn<Points>("expected");
        // A duplicate lands beside its original and later points move up by one: index 1 of A, B,
        // C gives A, B, B, C. An index of -1 or 3 leaves the list as it was, for duplicating and
        // removing alike.
        QTest::newRow("duplicate first")
            << true << 0 << Points{kThree[0], kThree[0], kThree[1], kThree[2]};
        QTest::newRow("duplicate middle")
            << true << 1 << Points{kThree[0], kThree[1], kThree[1], kThree[2]};
        QTest::newRow("duplicate last")
            << true << 2 << Points{kThree[0], kThree[1], kThree[2], kThree[2]};
        QTest::newRow("duplicate minus one") << true << -1 << kThree;
        QTest::newRow("duplicate count") << true << 3 << kThree;
        QTest::newRow("remove first") << false << 0 << Points{kThree[1], kThree[2]};
        QTest::newRow("remove last") << false << 2 << Points{kThree[0], kThree[1]};
        QTest::newRow("remove minus one") << false << -1 << kThree;
        QTest::newRow("remove count") << false << 3 << kThree;
    }
    void duplicateAndRemove()
    {
        QFETCH(bool, duplicate);
        QFETCH(int, index);
        QFETCH(Points, expected);
        auto curve = curveOf<Vtl15CmgrCurveANSI>(kThree);
        // The middle type differs from its neighbours, so a wrong index shows up: removing index 0
        // leaves 0, 1 while removing index 2 leaves 1, 0.
        for (int type : {1, 0, 1})
            curve.appendLine(Vtl15CmgrCurveLine(type));
        if (duplicate) {
            curve.duplicatePoint(index);
            curve.duplicateLine(index);
        } else {
            curve.removePoint(index);
            curve.removeLine(index);
        }
        QCOMPARE(pointsOf(curve), expected);
        // Lines follow the same rules on their own list (three lines, as three points).
        QList<int> types{1, 0, 1};
        // The expected list needs this guard because QList::insert and removeAt require a valid
        // index, whereas the curve's own methods must ignore a bad one.
        if (index >= 0 && index < 3) {
            if (duplicate)
                types.insert(index, types.at(index));
            else
                types.removeAt(index);
        }
        QCOMPARE(lineTypesOf(curve), types);
    }

    void lineOutOfRange()
    {
        Vtl15CmgrCurveANSI curve;
        // With a single line, index 0 is valid and both -1 and 1 are out of range; they must read
        // the same Manhattan fallback.
        curve.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
        const Vtl15CmgrCurveANSI& constCurve = curve;
        QCOMPARE(constCurve.lineAt(1).type(), int(Vtl15CmgrCurveLine::LineType_Manhattan));
        QCOMPARE(&constCurve.lineAt(-1), &constCurve.lineAt(1));
        curve.line(5).setType(Vtl15CmgrCurveLine::LineType_Line);
        QCOMPARE(curve.line(5).type(), int(Vtl15CmgrCurveLine::LineType_Manhattan));
        QCOMPARE(curve.lineAt(0).type(), int(Vtl15CmgrCurveLine::LineType_Line));
    }

    void nearestPointIndex_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("expected");
        QTest::newRow("no points") << Points{} << QPointF(0.5, 0.5) << -1;
        QTest::newRow("on a point") << kThree << QPointF(0.375, 0.5) << 1;
        QTest::newRow("nearest last") << kThree << QPointF(0.9, 0.9) << 2;
        // The position lies 0.125 away from points 0 and 1 on both axes. These numbers are exact
        // in binary, so the distances are truly equal and a later point may replace an earlier one
        // only when it is strictly nearer.
        QTest::newRow("tie: earlier wins") << kThree << QPointF(0.25, 0.375) << 0;
        QTest::newRow("equal points: first")
            << Points{{0.5, 0.5}, {0.5, 0.5}} << QPointF(0, 0) << 0;
    }
    void nearestPointIndex()
    {
        QFETCH(Points, points);
        QFETCH(QPointF, position);
        QFETCH(int, expected);
        QCOMPARE(curveOf<Vtl15CmgrCurveCBEMA>(points).nearestPointIndex(position), expected);
    }

    void copying()
    {
        auto source = curveOf<Vtl15CmgrCurveANSI>(kThree);
        source.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
        source.setLastYMin(0.25);
        source.setLastYMax(0.75);
        Vtl15CmgrCurveANSI copy = source;
        source.point(0).setX(0.9f);
        source.line(0).setType(Vtl15CmgrCurveLine::LineType_Manhattan);
        QCOMPARE(pointsOf(copy), kThree);
        QCOMPARE(lineTypesOf(copy), QList<int>{Vtl15CmgrCurveLine::LineType_Line});
        QCOMPARE(copy.lastYMin(), 0.25);
        QCOMPARE(copy.lastYMax(), 0.75);
    }

    void defaults()
    {
        const Vtl15CmgrCurveLimits limits;
        const Vtl15ImgrCurveSet* sets[] = {&limits.ansi(), &limits.cbema()};
        // The split is where the two curves of a set meet by default: the upper one spans from it
        // to 1.0 and the lower one from 0.0 to it. The three arrays run in parallel, with ANSI at
        // 0 and CBEMA at 1.
        const double splits[] = {0.5, 0.333333};
        const int types[] = {Vtl15ImgrCurve::CurveType_ANSI, Vtl15ImgrCurve::CurveType_CBEMA};
        for (int i = 0; i < 2; ++i) {
            const Vtl15ImgrCurveSet& set = *sets[i];
            QCOMPARE(set.upperCurve().curveType(), types[i]);
            QCOMPARE(set.upperCurve().pointCount(), 0);
            QCOMPARE(set.lowerCurve().pointCount(), 0);
            QCOMPARE(set.upperCurve().lastYMin(), splits[i]);
            QCOMPARE(set.upperCurve().lastYMax(), 1.0);
            QCOMPARE(set.lowerCurve().lastYMin(), 0.0);
            QCOMPARE(set.lowerCurve().lastYMax(), splits[i]);
            QCOMPARE(set.selectedCurve(), nullptr);
            QCOMPARE(set.selectedIndex(), -1);
        }
        QCOMPARE(&limits.curveSet(Vtl15ImgrCurve::CurveType_CBEMA), sets[1]);
        // All of these values lead to the ANSI set, including the negative one and 99, so
        // curveSet() gives a usable reference for them.
        for (int other : {0, 2, -1, 99})
            QCOMPARE(&limits.curveSet(other), sets[0]);
    }

    // The nearer curve wins, the upper one on a tie; without points the distance is untouched.
    void findNearestPoint_data()
    {
        QTest::addColumn<Points>("upper");
        QTest::addColumn<Points>("lower");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("curve"); // 0 upper, 1 lower, -1 none
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("distance");
        const Points upper{{0.0, 0.75}, {0.5, 0.875}};
        const Points lower{{0.0, 0.25}, {0.5, 0.125}};
        // At (0.5, 0.625) the upper point (0.5, 0.875) is 0.25 away and the lower point (0.5,
        // 0.125) is 0.5 away, so the result is upper curve, index 1.
        QTest::newRow("upper nearer") << upper << lower << QPointF(0.5, 0.625) << 0 << 1 << 0.25;
        QTest::newRow("lower nearer") << upper << lower << QPointF(0.0, 0.375) << 1 << 0 << 0.125;
        // From (0.0, 0.5) the first points of both curves, at 0.75 and 0.25, are exactly 0.25
        // away.
        QTest::newRow("tie") << upper << lower << QPointF(0.0, 0.5) << 0 << 0 << 0.25;
        QTest::newRow("only lower") << Points{} << lower << QPointF(0.5, 0.875) << 1 << 1 << 0.75;
        // The distance of -7.0 is the starting value set by the test.
        QTest::newRow("none") << Points{} << Points{} << QPointF(0.5, 0.5) << -1 << -1 << -7.0;
    }
    void findNearestPoint()
    {
        QFETCH(Points, upper);
        QFETCH(Points, lower);
        QFETCH(QPointF, position);
        QFETCH(int, curve);
        QFETCH(int, index);
        QFETCH(double, distance);
        Vtl15CmgrCurveSetANSI set;
        set.upperCurve() = curveOf<Vtl15CmgrCurveANSI>(upper);
        set.lowerCurve() = curveOf<Vtl15CmgrCurveANSI>(lower);
        // The outputs start with values that no row expects as a default result. Without points,
        // the curve must become null and the index -1, while the distance stays at -7.0. The
        // negative start also shows that the incoming distance does not serve as a limit for the
        // search.
        Vtl15ImgrCurve* found = &set.upperCurve();
        int foundIndex = 42;
        double foundDistance = -7.0;
        set.findNearestPoint(position, &found, &foundIndex, &foundDistance);
        // Shifting by one maps -1 to null, 0 to the upper curve and 1 to the lower one.
        Vtl15ImgrCurve* const curves[] = {nullptr, &set.upperCurve(), &set.lowerCurve()};
        QCOMPARE(found, curves[curve + 1]);
        QCOMPARE(foundIndex, index);
        QVERIFY(qAbs(foundDistance - distance) < 1e-6);
    }

    void selection()
    {
        Vtl15CmgrCurveLimits limits;
        // The string form of SIGNAL is matched by text at run time. If the signature changes
        // without this line, the spy is invalid and records nothing, although the code still
        // compiles.
        QSignalSpy forwarded(&limits, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
        QSignalSpy own(&limits.cbema(), SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
        Vtl15ImgrCurve* lower = &limits.cbema().lowerCurve();
        limits.cbema().select(lower, 2);
        // Selecting the same point again emits again, so both spies count 2. A selection matches
        // only when the curve and the index both agree, as the three checks below show.
        limits.cbema().select(lower, 2);
        QVERIFY(limits.cbema().isSelected(lower, 2));
        QVERIFY(!limits.cbema().isSelected(lower, 1));
        QVERIFY(!limits.cbema().isSelected(&limits.cbema().upperCurve(), 2));
        QCOMPARE(own.count(), 2);
        QCOMPARE(forwarded.count(), 2);
        QCOMPARE(forwarded.at(0).at(0).value<Vtl15ImgrCurve*>(), lower);
        QCOMPARE(forwarded.at(0).at(1).toInt(), 2);

        // Selections in the ANSI set reach the same forwarding signal, and its curve argument
        // tells the receiver which set was meant.
        limits.ansi().select(&limits.ansi().upperCurve(), 0);
        QCOMPARE(forwarded.count(), 3);
        QCOMPARE(forwarded.last().at(0).value<Vtl15ImgrCurve*>(), &limits.ansi().upperCurve());
    }

    // Assignment copies the curves of both sets, not the selections.
    void limitsAssignment()
    {
        Vtl15CmgrCurveLimits source;
        source.ansi().upperCurve() = curveOf<Vtl15CmgrCurveANSI>(kThree);
        source.ansi().upperCurve().appendLine(Vtl15CmgrCurveLine(1));
        source.cbema().lowerCurve() = curveOf<Vtl15CmgrCurveCBEMA>(kThree);
        source.cbema().lowerCurve().setLastYMax(0.4);
        source.ansi().select(&source.ansi().upperCurve(), 1);

        Vtl15CmgrCurveLimits target;
        // Made before the spy exists, so the final count covers the assignment alone. The target
        // selects in CBEMA and the source in ANSI, so a copied or cleared selection would show in
        // one of the two sets.
        target.cbema().select(&target.cbema().upperCurve(), 0);
        QSignalSpy spy(&target, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
        target = source;
        QCOMPARE(pointsOf(target.ansi().upperCurve()), kThree);
        QCOMPARE(lineTypesOf(target.ansi().upperCurve()), QList<int>{1});
        QCOMPARE(pointsOf(target.cbema().lowerCurve()), kThree);
        QCOMPARE(target.cbema().lowerCurve().lastYMax(), 0.4);
        QCOMPARE(target.ansi().selectedCurve(), nullptr);
        // The selection is a pointer to the target's own curve. It stays good because assignment
        // replaces the contents of that curve and not the curve object.
        QCOMPARE(target.cbema().selectedCurve(), &target.cbema().upperCurve());
        QCOMPARE(spy.count(), 0);
    }
    void signalsScale_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("x");
        // The axis is logarithmic over three decades: x = log10(value / 0.1) / 3. So 0.1 gives 0,
        // 1 gives 1/3, 100 gives 1, and 0.5 gives log10(5) / 3, about 0.233.
        QTest::newRow("left end") << 0.1 << 0.0;
        QTest::newRow("right end") << 100.0 << 1.0;
        QTest::newRow("half") << 0.5 << std::log10(5.0) / 3.0;
        QTest::newRow("one") << 1.0 << 1.0 / 3.0;
    }
    void signalsScale()
    {
        QFETCH(double, value);
        QFETCH(double, x);
        QVERIFY(qAbs(Vtl15CmgrCurveSetSignals::toX(value) - x) < 1e-12);
        // The tolerance grows with the value because fromX() raises to a power, which scales the
        // rounding error: at 100 it is 1e-10.
        QVERIFY(qAbs(Vtl15CmgrCurveSetSignals::fromX(x) - value) < 1e-12 * value);
        QCOMPARE(Vtl15CmgrCurveSetSignals::toY(value), value / 10.0);
        QCOMPARE(Vtl15CmgrCurveSetSignals::fromY(Vtl15CmgrCurveSetSignals::toY(value)), value);
        // The scale equals the ratio of the two ends of the axis, 100 / 0.1.
        QCOMPARE(Vtl15CmgrCurveSetSignals::horizontalScale(), 1000.0);
    }

    void signalsSet()
    {
        QObject owner;
        // The owner on the stack deletes the set when the test ends, so there is no explicit
        // delete.
        auto* set = new Vtl15CmgrCurveSetSignals(&owner);
        QCOMPARE(set->parent(), &owner);
        QCOMPARE(set->curve().curveType(), int(Vtl15ImgrCurve::CurveType_Signals));
        QCOMPARE(set->curve().lastYMin(), 1.0);
        QCOMPARE(set->curve().lastYMax(), 10.0);
        QCOMPARE(set->selectedIndex(), -1);

        // This set has a single curve, so the search returns no curve pointer. Without points the
        // index is overwritten with -1 and the distance keeps its starting value.
        int index = 5;
        double distance = -1.0;
        set->findNearestPoint(QPointF(0.5, 0.5), &index, &distance);
        QCOMPARE(index, -1);
        QCOMPARE(distance, -1.0);

        set->curve() = curveOf<Vtl15CmgrCurveSignals>(kThree);
        // Point 2 at (0.625, 0.75) lies straight above the position, 0.125 away; point 1 is about
        // 0.28 away.
        set->findNearestPoint(QPointF(0.625, 0.625), &index, &distance);
        QCOMPARE(index, 2);
        QCOMPARE(distance, 0.125);
        QCOMPARE(set->curve().lineAt(0).type(), int(Vtl15CmgrCurveLine::LineType_Manhattan));

        QSignalSpy spy(set, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
        set->select(1);
        set->select(1);
        QVERIFY(set->isSelected(1));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<Vtl15ImgrCurve*>(), &set->curve());
        QCOMPARE(spy.at(1).at(1).toInt(), 1);

        Vtl15CmgrCurveSetSignals copy(nullptr);
        // Index 1 is selected in the source at this moment, yet the copy must still report -1:
        // assignment takes over the curve and leaves the selection behind.
        copy = *set;
        QCOMPARE(pointsOf(copy.curve()), kThree);
        QCOMPARE(copy.selectedIndex(), -1);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it; otherwise its meta-object code would be missing at link time.
VTL_TEST_MAIN_CORE(TstCurveModels)
#include "tst_curvemodels.moc"
