/*
 * Exercises points, sizes and rectangles with 64-bit integers, from arithmetic and scaling to
 * debug texts and the binary stream form. A rectangle is kept by its edges, and its width is right
 * minus left without an added one, so extent 0 still holds a point and the null rectangle has
 * edges 0, 0, -1, -1. Reversed edges stay as they were set, while containment, union and
 * intersection work on the normalised ones. Rows with values above 32 bits catch a narrowing on
 * the way.
 */
#include "Vtl15CmgePoint64.h"
#include "Vtl15CmgeRect64.h"
#include "Vtl15CmgeSize64.h"
#include "VtlTest.h"

#include <QtCore/QDataStream>

#include <limits>

using namespace Vtl15;

namespace {
// The ends of the 64-bit range, at which scaling has to stop instead of wrapping round.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The QDebug object is a temporary that ends with its statement, so its output has reached the
// string before the return. The blank it adds after an item stays, hence the trailing blanks in
// the expected texts.
template <typename T>
QString debugText(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// Uses the defaults of QDataStream, so the bytes are in big-endian order.
template <typename T>
QByteArray streamed(const T& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// Reads one value with the stream's default settings. A caller that wants no status passes none;
// the pointer is then null and is not written to.
template <typename T>
T readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    T value;
    in >> value;
    if (status)
        *status = in.status();
    return value;
}

using Rect = Vtl15CmgeRect64;
using Point = Vtl15CmgePoint64;
using Size = Vtl15CmgeSize64;
} // namespace

class TstVtl15CmgeGeometry64 : public QObject
{
    Q_OBJECT

private slots:
    void pointBasics()
    {
        const Point origin;
        QVERIFY(origin.isNull());
        Point p(3, -4);
        QVERIFY(!p.isNull());
        QCOMPARE(p.manhattanLength(), qint64(7));
        // rx() and ry() return references, so the point changes in place: 3 + 1 = 4 and then y
        // becomes 6.
        p.rx() += 1;
        p.ry() = 6;
        QCOMPARE(p, Point(4, 6));
        QCOMPARE(p + Point(1, 1), Point(5, 7));
        QCOMPARE(p - Point(10, 1), Point(-6, 5));
        QVERIFY(p != Point(4, 7));
        // Coordinates beyond 32 bits keep every bit.
        const Point far(qint64(1) << 40, -(qint64(1) << 50));
        QCOMPARE((far + far).x(), qint64(1) << 41);
    }

    void pointScaling_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<bool>("multiply");
        QTest::addColumn<double>("operand");
        QTest::addColumn<Point>("expected");
        // Halves round towards positive infinity and not away from zero: 2.5 becomes 3 and -2.5
        // becomes -2.
        QTest::newRow("halves go up") << Point(1, -1) << true << 2.5 << Point(3, -2);
        QTest::newRow("divide halves") << Point(5, -5) << false << 2.0 << Point(3, -2);
        // -3 * 0.4 = -1.2 goes to -1 and 7 * 0.4 = 2.8 goes to 3.
        QTest::newRow("nearest") << Point(-3, 7) << true << 0.4 << Point(-1, 3);
        QTest::newRow("beyond 32 bits")
            << Point(qint64(1) << 40, 3) << true << 2.0 << Point(qint64(1) << 41, 6);
        // Twice either end of the range does not fit into 64 bits, so each coordinate stops at its
        // own end.
        QTest::newRow("saturates") << Point(kMax, kMin) << true << 2.0 << Point(kMax, kMin);
        // Dividing by 0.0 gives plus infinity for 1 and minus infinity for -1, which are cut to
        // the two ends of the range in the same way.
        QTest::newRow("zero divisor saturates")
            << Point(1, -1) << false << 0.0 << Point(kMax, kMin);
        // NaN lies on neither side of the range, so it has a result of its own, 0.
        QTest::newRow("nan gives zero")
            << Point(1, 1) << true << std::numeric_limits<double>::quiet_NaN() << Point(0, 0);
    }

    void pointScaling()
    {
        QFETCH(Point, point);
        QFETCH(bool, multiply);
        QFETCH(double, operand);
        QFETCH(Point, expected);
        QCOMPARE(multiply ? point * operand : point / operand, expected);
        // The compound operators have to round and saturate exactly like the binary ones, so they
        // run on the same rows.
        Point compound(point);
        if (multiply)
            compound *= operand;
        else
            compound /= operand;
        QCOMPARE(compound, expected);
    }

    void sizeBasics()
    {
        // A default size is -1 by -1: invalid and empty, yet not null, since null means that both
        // sides are 0.
        const Size invalid;
        QCOMPARE(invalid.width(), qint64(-1));
        QCOMPARE(invalid.height(), qint64(-1));
        QVERIFY(!invalid.isValid());
        QVERIFY(invalid.isEmpty());
        QVERIFY(!invalid.isNull());

        const Size zero(0, 0);
        // A size of 0 by 0 is valid, because validity asks for sides that are not negative, while
        // emptiness begins at 0.
        QVERIFY(zero.isNull() && zero.isEmpty() && zero.isValid());
        QVERIFY(Size(0, 5).isEmpty());
        QVERIFY(!Size(1, 1).isEmpty());

        Size s(3, 8);
        s.transpose();
        QCOMPARE(s, Size(8, 3));
        // Each side is chosen on its own: of 8 x 3 and 5 x 9 the larger sides make 8 x 9 and the
        // smaller ones 5 x 3.
        QCOMPARE(s.expandedTo(Size(5, 9)), Size(8, 9));
        QCOMPARE(s.boundedTo(Size(5, 9)), Size(5, 3));
        QCOMPARE(s + Size(1, 2), Size(9, 5));
        QCOMPARE(s - Size(1, 2), Size(7, 1));
        // Sizes follow the rounding rule of points: 2.5 gives 3 and -2.5 gives -2.
        QCOMPARE(Size(5, -5) / 2.0, Size(3, -2));
        QCOMPARE(Size(1, -1) * 2.5, Size(3, -2));
        s.rwidth() = 1;
        s.rheight() = 2;
        QCOMPARE(s, Size(1, 2));
    }

    void sizeScale_data()
    {
        QTest::addColumn<Size>("size");
        QTest::addColumn<Size>("target");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Size>("expected");
        QTest::newRow("ignore") << Size(10, 20) << Size(15, 15) << int(Qt::IgnoreAspectRatio)
                                << Size(15, 15);
        // The width at the target height is 15 * 10 / 20 = 7.5, truncated to 7. It fits into 15,
        // so the height decides.
        QTest::newRow("keep by height")
            << Size(10, 20) << Size(15, 15) << int(Qt::KeepAspectRatio) << Size(7, 15);
        // Here the width at the target height would be 15 * 20 / 10 = 30, more than 15, so the
        // width decides and the height is 15 * 10 / 20 = 7.
        QTest::newRow("keep by width")
            << Size(20, 10) << Size(15, 15) << int(Qt::KeepAspectRatio) << Size(15, 7);
        // Expanding has to cover the target. A width of 7 would not reach 15, so the width is
        // taken and the height grows to 15 * 20 / 10 = 30.
        QTest::newRow("expand by width")
            << Size(10, 20) << Size(15, 15) << int(Qt::KeepAspectRatioByExpanding) << Size(15, 30);
        QTest::newRow("expand by height")
            << Size(20, 10) << Size(15, 15) << int(Qt::KeepAspectRatioByExpanding) << Size(30, 15);
        // A side of 0 has no ratio to keep and would end up as a divisor, so the target is taken
        // as it is.
        QTest::newRow("zero width takes target")
            << Size(0, 5) << Size(8, 9) << int(Qt::KeepAspectRatio) << Size(8, 9);
        QTest::newRow("zero height takes target")
            << Size(5, 0) << Size(8, 9) << int(Qt::KeepAspectRatioByExpanding) << Size(8, 9);
        // 10 * -2 / 3 is about -6.67, which becomes -6; rounding down would give -7.
        QTest::newRow("negative width, quotient truncated towards zero")
            << Size(-2, 3) << Size(10, 10) << int(Qt::KeepAspectRatio) << Size(-6, 10);
        // The width at the target height is 10 * 3 / -2 = -15, below the target's 10, so the width
        // decides and the height is 10 * -2 / 3, truncated to -6.
        QTest::newRow("negative height, quotient truncated towards zero")
            << Size(3, -2) << Size(10, 10) << int(Qt::KeepAspectRatioByExpanding) << Size(10, -6);
        // The width at the target height would be 2^41, twice the target, so the height becomes
        // 2^40 * 2^20 / 2^21 = 2^39. The product in between is 2^60, far beyond 32 bits.
        QTest::newRow("beyond 32 bits")
            << Size(qint64(1) << 21, qint64(1) << 20) << Size(qint64(1) << 40, qint64(1) << 40)
            << int(Qt::KeepAspectRatio) << Size(qint64(1) << 40, qint64(1) << 39);
        // 7 x 2 / 3 truncates to 4, exactly the target width: both modes keep the target height.
        QTest::newRow("keep, width at target height equals the target width")
            << Size(2, 3) << Size(4, 7) << int(Qt::KeepAspectRatio) << Size(4, 7);
        // Had the width decided, the height would be 4 * 3 / 2 = 6 and not 7.
        QTest::newRow("expand, width at target height equals the target width")
            << Size(2, 3) << Size(4, 7) << int(Qt::KeepAspectRatioByExpanding) << Size(4, 7);
    }

    void sizeScale()
    {
        QFETCH(Size, size);
        QFETCH(Size, target);
        QFETCH(int, mode);
        QFETCH(Size, expected);
        // scale() changes the object itself, so each overload gets a fresh copy.
        Size byTarget(size);
        byTarget.scale(target, Qt::AspectRatioMode(mode));
        QCOMPARE(byTarget, expected);
        Size bySides(size);
        bySides.scale(target.width(), target.height(), Qt::AspectRatioMode(mode));
        QCOMPARE(bySides, expected);
    }

    // Each test that names two sides or two coordinates needs both of them.
    void predicatesNeedBothSides()
    {
        QVERIFY(!Point(0, 1).isNull());
        QVERIFY(!Point(1, 0).isNull());

        QVERIFY(!Size(0, 5).isNull());
        QVERIFY(!Size(5, 0).isNull());
        QVERIFY(Size(5, 0).isEmpty());
        QVERIFY(!Size(-1, 5).isValid());
        QVERIFY(!Size(5, -1).isValid());

        Rect onlyHeightReversed;
        onlyHeightReversed.setCoords(0, 0, -1, 5);
        Rect onlyWidthReversed;
        onlyWidthReversed.setCoords(0, 0, 5, -1);
        // Each of the two has one extent of -1 and one of 5. Null takes -1 in both, empty is
        // satisfied by one, and valid needs neither to be negative.
        for (const Rect& r : {onlyHeightReversed, onlyWidthReversed}) {
            QVERIFY(!r.isNull());
            QVERIFY(r.isEmpty());
            QVERIFY(!r.isValid());
        }
    }

    // Moving one edge carries the opposite edge along; setting one edge leaves it.
    void rectEdgeMoves_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<bool>("move");
        QTest::addColumn<Rect>("expected");
        // setCoords() takes the four edges, whereas the constructor with four numbers takes a
        // position, a width and a height.
        const auto coords = [](qint64 l, qint64 t, qint64 r, qint64 b) {
            Rect rect;
            rect.setCoords(l, t, r, b);
            return rect;
        };
        // The start rectangle has the edges 1, 2, 4, 6 and so measures 3 by 4. Moving the left
        // edge to 10 takes the right one to 13. Setting it to 10 leaves the right edge at 4, and
        // the result is a reversed rectangle that is not corrected.
        QTest::newRow("move left") << 0 << true << coords(10, 2, 13, 6);
        QTest::newRow("move top") << 1 << true << coords(1, 10, 4, 14);
        QTest::newRow("move right") << 2 << true << coords(7, 2, 10, 6);
        QTest::newRow("move bottom") << 3 << true << coords(1, 6, 4, 10);
        QTest::newRow("set left") << 0 << false << coords(10, 2, 4, 6);
        QTest::newRow("set top") << 1 << false << coords(1, 10, 4, 6);
        QTest::newRow("set right") << 2 << false << coords(1, 2, 10, 6);
        QTest::newRow("set bottom") << 3 << false << coords(1, 2, 4, 10);
    }

    void rectEdgeMoves()
    {
        QFETCH(int, edge);
        QFETCH(bool, move);
        Rect r;
        r.setCoords(1, 2, 4, 6);
        // The numbers are those of the edge column: 0 left, 1 top, 2 right and, as the default, 3
        // bottom.
        switch (edge) {
        case 0: move ? r.moveLeft(10) : r.setLeft(10); break;
        case 1: move ? r.moveTop(10) : r.setTop(10); break;
        case 2: move ? r.moveRight(10) : r.setRight(10); break;
        default: move ? r.moveBottom(10) : r.setBottom(10); break;
        }
        QTEST(r, "expected");
    }

    void rectExtentHasNoAddedOne()
    {
        const Rect null;
        QVERIFY(null.isNull());
        QVERIFY(null.isEmpty());
        QVERIFY(!null.isValid());
        QCOMPARE(null.width(), qint64(-1));
        QCOMPARE(null.height(), qint64(-1));

        // The right edge is 10 + 30 = 40 and the bottom edge 20 + 40 = 60. The constructors below
        // have to arrive at the same edges from four numbers and from two corners.
        const Rect r(Point(10, 20), Size(30, 40));
        QCOMPARE(r.right(), qint64(40));
        QCOMPARE(r.bottom(), qint64(60));
        QCOMPARE(r.size(), Size(30, 40));
        QCOMPARE(Rect(10, 20, 30, 40), r);
        QCOMPARE(Rect(Point(10, 20), Point(40, 60)), r);
        QCOMPARE(r.topRight(), Point(40, 20));
        QCOMPARE(r.bottomLeft(), Point(10, 60));

        // With both extents 0 the four edges meet in one point. Such a rectangle is neither null
        // nor empty, and it contains that point.
        const Rect dot(5, 7, 0, 0);
        QVERIFY(!dot.isNull());
        QVERIFY(!dot.isEmpty());
        QVERIFY(dot.isValid());
        QCOMPARE(dot.width(), qint64(0));
        QVERIFY(dot.contains(5, 7));
        // The flag asks for the inside without the edges, which a single point does not have.
        QVERIFY(!dot.contains(Point(5, 7), true));

        qint64 x = 0, y = 0, w = 0, h = 0;
        r.getRect(&x, &y, &w, &h);
        QCOMPARE(QVector<qint64>({x, y, w, h}), QVector<qint64>({10, 20, 30, 40}));
        // The same variables now receive the right and bottom edges in place of the width and
        // height.
        r.getCoords(&x, &y, &w, &h);
        QCOMPARE(QVector<qint64>({x, y, w, h}), QVector<qint64>({10, 20, 40, 60}));
        // Callers may pass null for the values they do not want.
        r.getRect(nullptr, &y, nullptr, nullptr);
        QCOMPARE(y, qint64(20));
    }

    void rectEditing()
    {
        Rect r(10, 20, 30, 40);
        // The right edge stays at 40, so the width grows from 30 to 40.
        r.setLeft(0);
        QCOMPARE(r.right(), qint64(40));
        // Width and size changes keep the left and top edges and shift the opposite ones: 0 + 5 =
        // 5.
        r.setWidth(5);
        QCOMPARE(r.right(), qint64(5));
        r.setSize(Size(1, 2));
        QCOMPARE(r, Rect(0, 20, 1, 2));

        Rect moved(10, 20, 30, 40);
        moved.moveTo(-5, 100);
        QCOMPARE(moved, Rect(-5, 100, 30, 40));
        // The named corner goes to the given point and the size stays 30 by 40, so the top left
        // corner lands at (0 - 30, 0 - 40).
        moved.moveBottomRight(Point(0, 0));
        QCOMPARE(moved, Rect(-30, -40, 30, 40));
        moved.moveTopRight(Point(50, 1));
        QCOMPARE(moved, Rect(20, 1, 30, 40));
        moved.moveBottomLeft(Point(0, 0));
        QCOMPARE(moved, Rect(0, -40, 30, 40));
        // Half of 30 and half of 40 are taken off the new centre, giving -15 and -20.
        moved.moveCenter(Point(0, 0));
        QCOMPARE(moved, Rect(-15, -20, 30, 40));
        moved.moveCenter(Point(0, 0));
        QCOMPARE(moved.center(), Point(0, 0));

        QCOMPARE(Rect(0, 0, 3, 3).translated(Point(1, -1)), Rect(1, -1, 3, 3));
        // The four numbers are added to the left, top, right and bottom edges: 0 + 1, 0 + 2, 3 + 3
        // and 3 + 4.
        QCOMPARE(Rect(0, 0, 3, 3).adjusted(1, 2, 3, 4), Rect(Point(1, 2), Point(6, 7)));

        // Each corner setter writes the two edges that meet there. After the first two calls the
        // edges are 1, 2, 5, 6; the top right corner then replaces right and top, and the bottom
        // left corner replaces left and bottom.
        Rect corners;
        corners.setTopLeft(Point(1, 2));
        corners.setBottomRight(Point(5, 6));
        QCOMPARE(corners, Rect(1, 2, 4, 4));
        corners.setTopRight(Point(9, 0));
        corners.setBottomLeft(Point(-1, 3));
        QCOMPARE(corners, Rect(Point(-1, 0), Point(9, 3)));
    }

    void rectCenter_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<Point>("center");
        QTest::newRow("positive") << Rect(Point(0, 0), Point(3, 3)) << Point(1, 1);
        // (-3 + 0) / 2 is -1.5 and becomes -1. A right shift in place of the division would give
        // -2.
        QTest::newRow("negative truncates towards zero")
            << Rect(Point(-3, -3), Point(0, 0)) << Point(-1, -1);
        // The edges 2^40 and 3 * 2^40 add up to 2^42, and half of that is 2^41.
        QTest::newRow("wide") << Rect(Point(qint64(1) << 40, 0), Point(qint64(3) << 40, 2))
                              << Point(qint64(1) << 41, 1);
    }

    void rectCenter()
    {
        QFETCH(Rect, rect);
        QFETCH(Point, center);
        QCOMPARE(rect.center(), center);
    }

    // The centre moves, the size stays; half the width and height are truncated towards zero.
    void rectMoveCenter_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<Point>("center");
        QTest::addColumn<Rect>("expected");
        // Half of 3 is cut to 1, so the left edge is 0 - 1 = -1 and the right edge -1 + 3 = 2.
        QTest::newRow("odd size") << Rect(Point(0, 0), Point(3, 3)) << Point(0, 0)
                                  << Rect(Point(-1, -1), Point(2, 2));
        // The width is -3 and its half is cut to -1, so the left edge is 0 + 1 = 1 and the right
        // edge 1 - 3 = -2. The rectangle stays reversed.
        QTest::newRow("negative width")
            << Rect(Point(5, 0), Point(2, 0)) << Point(0, 0) << Rect(Point(1, 0), Point(-2, 0));
        QTest::newRow("beyond 32 bits") << Rect(0, 0, qint64(6) << 32, 2) << Point(0, 0)
                                        << Rect(-(qint64(3) << 32), -1, qint64(6) << 32, 2);
    }

    void rectMoveCenter()
    {
        QFETCH(Rect, rect);
        QFETCH(Point, center);
        QFETCH(Rect, expected);
        rect.moveCenter(center);
        QCOMPARE(rect, expected);
    }

    void rectNormalizing()
    {
        const Rect reversed(Point(10, 0), Point(2, 5));
        QVERIFY(reversed.isEmpty());
        QVERIFY(!reversed.isValid());
        // Just the x edges are swapped, since 0 and 5 are already in order.
        QCOMPARE(reversed.normalized(), Rect(Point(2, 0), Point(10, 5)));
        // Containment works on the normalised edges.
        QVERIFY(reversed.contains(Point(2, 5)));
        QVERIFY(reversed.contains(Point(6, 3), true));
        // (2, 3) lies on the normalised left edge, so it is contained but not properly.
        QVERIFY(!reversed.contains(Point(2, 3), true));
    }

    void rectContainment_data()
    {
        QTest::addColumn<Rect>("outer");
        QTest::addColumn<Rect>("inner");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("containsProperly");
        const Rect outer(0, 0, 10, 10);
        QTest::newRow("inside") << outer << Rect(1, 1, 8, 8) << true << true;
        // Shared edges count as contained, but proper containment needs the inner edges strictly
        // inside.
        QTest::newRow("itself") << outer << outer << true << false;
        QTest::newRow("sticking out") << outer << Rect(5, 5, 10, 1) << false << false;
        // Normalised, the inner rectangle spans (1, 1) to (9, 9) and lies well within 0 to 10.
        QTest::newRow("reversed inner") << outer << Rect(Point(9, 9), Point(1, 1)) << true << true;
        QTest::newRow("null inner") << outer << Rect() << false << false;
        // The normalised null rectangle spans -1 to 0 and would hold the point at (0, 0). The
        // expected false shows that a null rectangle contains no other rectangle, whatever its
        // edges.
        QTest::newRow("null outer") << Rect() << Rect(0, 0, 0, 0) << false << false;
    }

    void rectContainment()
    {
        QFETCH(Rect, outer);
        QFETCH(Rect, inner);
        QFETCH(bool, contains);
        QFETCH(bool, containsProperly);
        QCOMPARE(outer.contains(inner), contains);
        QCOMPARE(outer.contains(inner, true), containsProperly);
    }

    // Point containment asks no nullness: the null rectangle (0, 0, -1, -1), normalised, holds
    // the four points from (-1, -1) to (0, 0), none of them properly.
    void nullRectContainsItsNormalisedCorners_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<Point>("point");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("containsProperly");
        QTest::newRow("null, origin") << Rect() << Point(0, 0) << true << false;
        QTest::newRow("null, (-1, -1)") << Rect() << Point(-1, -1) << true << false;
        QTest::newRow("null, (-1, 0)") << Rect() << Point(-1, 0) << true << false;
        QTest::newRow("null, (1, 0)") << Rect() << Point(1, 0) << false << false;
        QTest::newRow("null, (0, -2)") << Rect() << Point(0, -2) << false << false;
        // Null depends on both extents being -1 and not on the position, so edges of 5, 5, 4, 4
        // are null as well.
        QTest::newRow("null at (5, 5), its corner")
            << Rect(Point(5, 5), Point(4, 4)) << Point(5, 5) << true << false;
        QTest::newRow("null at (5, 5), outside")
            << Rect(Point(5, 5), Point(4, 4)) << Point(6, 5) << false << false;
    }

    void nullRectContainsItsNormalisedCorners()
    {
        QFETCH(Rect, rect);
        QFETCH(Point, point);
        QFETCH(bool, contains);
        QFETCH(bool, containsProperly);
        QVERIFY(rect.isNull());
        QCOMPARE(rect.contains(point), contains);
        // The overload with two coordinates has to agree with the one that takes a point.
        QCOMPARE(rect.contains(point.x(), point.y()), contains);
        QCOMPARE(rect.contains(point, true), containsProperly);
    }

    void rectUnionAndIntersection()
    {
        const Rect a(Point(0, 0), Point(10, 10));
        const Rect b(Point(10, 2), Point(20, 5));
        QVERIFY(a.intersects(b));
        // The shared part runs from the larger left edge, 10, to the smaller right edge, also 10.
        // Touching edges thus overlap in a strip of width 0, which is not null.
        const Rect shared = a & b;
        QVERIFY(!shared.isNull());
        QCOMPARE(shared, Rect(Point(10, 2), Point(10, 5)));
        QCOMPARE(shared.width(), qint64(0));
        QCOMPARE(a.intersected(b), shared);

        // One unit further right there is no common x left, and the intersection is null.
        const Rect apart(Point(11, 0), Point(20, 5));
        QVERIFY(!a.intersects(apart));
        QVERIFY((a & apart).isNull());

        // The null rectangle is neutral in a union from either side, while an intersection with it
        // is null. Its own edges at -1 and 0 must not enter the result.
        QCOMPARE(a | Rect(), a);
        QCOMPARE(Rect() | a, a);
        QVERIFY(!a.intersects(Rect()));
        QVERIFY((a & Rect()).isNull());
        // The operand normalises to (15, -5) to (20, 3), so the union takes its top edge of -5 and
        // its right edge of 20 and keeps left 0 and bottom 10.
        QCOMPARE(a.united(Rect(Point(20, -5), Point(15, 3))), Rect(Point(0, -5), Point(20, 10)));

        // Overlap and intersection work on the normalised edges.
        const Rect reversed(Point(10, 10), Point(0, 0));
        const Rect corner(Point(5, 5), Point(20, 20));
        QVERIFY(reversed.intersects(corner));
        QVERIFY(corner.intersects(reversed));
        QCOMPARE(reversed & corner, Rect(Point(5, 5), Point(10, 10)));

        Rect grown(a);
        grown |= b;
        QCOMPARE(grown, Rect(Point(0, 0), Point(20, 10)));
        // The grown rectangle encloses b, so the intersection gives back b itself.
        grown &= b;
        QCOMPARE(grown, b);
    }

    void debugTexts()
    {
        QCOMPARE(debugText(Point(1, -1)), QStringLiteral("Vtl15CmgePoint64(1, -1) "));
        QCOMPARE(debugText(Size()), QStringLiteral("Vtl15CmgeSize64(-1, -1) "));
        // A rectangle shows its position and then width x height, not its right and bottom edges.
        // The null one in the next line therefore shows -1x-1.
        QCOMPARE(debugText(Rect(10, 20, 30, 40)), QStringLiteral("Vtl15CmgeRect64(10, 20 30x40) "));
        QCOMPARE(debugText(Rect()), QStringLiteral("Vtl15CmgeRect64(0, 0 -1x-1) "));

        QString text;
        QDebug(&text) << Point(qint64(1) << 40, 0) << "next";
        QCOMPARE(text, QStringLiteral("Vtl15CmgePoint64(1099511627776, 0) next "));
    }

    void dataStreamForms()
    {
        const QByteArray pointBytes = streamed(Point(1, -2));
        // Each coordinate takes eight bytes in two's complement with the highest byte first, so -2
        // ends in fe.
        QCOMPARE(pointBytes.toHex(), QByteArray("0000000000000001fffffffffffffffe"));
        QCOMPARE(readBack<Point>(pointBytes), Point(1, -2));

        // The stream's byte order rules.
        QByteArray littleEndian;
        QDataStream out(&littleEndian, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << Point(1, -2) << Size(3, -4);
        QCOMPARE(littleEndian.toHex(),
                 QByteArray("0100000000000000feffffffffffffff"
                            "0300000000000000fcffffffffffffff"));
        QDataStream in(littleEndian);
        // The bytes do not record their order, so the reader has to be set to the same one as the
        // writer.
        in.setByteOrder(QDataStream::LittleEndian);
        Point point;
        Size size;
        in >> point >> size;
        QCOMPARE(point, Point(1, -2));
        QCOMPARE(size, Size(3, -4));

        const QByteArray sizeBytes = streamed(Size(kMax, kMin));
        QCOMPARE(sizeBytes.size(), 16);
        QCOMPARE(readBack<Size>(sizeBytes), Size(kMax, kMin));

        // The stream carries the edges in the order left, top, right, bottom, and a reversed
        // rectangle comes back unchanged.
        const Rect reversed(Point(5, 6), Point(-7, -8));
        const QByteArray rectBytes = streamed(reversed);
        QCOMPARE(rectBytes.toHex(),
                 QByteArray("0000000000000005"
                            "0000000000000006"
                            "fffffffffffffff9"
                            "fffffffffffffff8"));
        QCOMPARE(readBack<Rect>(rectBytes), reversed);

        QDataStream::Status status = QDataStream::Ok;
        // A whole rectangle takes 32 bytes. The first 20 hold two edges and half of the third, so
        // the read runs past the end and has to leave that in the status.
        readBack<Rect>(rectBytes.left(20), &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgeGeometry64)
#include "tst_vtl15cmgegeometry64.moc"
