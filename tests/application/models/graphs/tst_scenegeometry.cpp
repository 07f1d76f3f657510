/*
 * Checks the value types that place things in a graph scene, where the horizontal axis is a qint64
 * and the vertical one a double. Points are the base: a rectangle is built from two of them or
 * from a corner with extents, and its width and height are plain differences of the corners. Much
 * of the checking concerns the borders between null, empty and valid, and how NaN falls on the
 * invalid side. The tests work on local values and can run in any order.
 */
#include "Vtl15CmgrInt64Range.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrSize.h"
#include "VtlTest.h"

#include <limits>

using namespace Vtl15;

// The scene point, size, rectangle and range of the graph engine.
class TstSceneGeometry : public QObject
{
    Q_OBJECT

private slots:
    void pointKeepsNanosecondsOfLargeTimes()
    {
        // 2026 in nanoseconds does not fit the 53-bit mantissa of QPointF.
        const qint64 t = 1798416000123456789;
        // Near 1.8e18 neighbouring doubles are 256 apart, so adding 1 would be lost if x passed
        // through a double anywhere. rx() and ry() give references, which lets the point be
        // changed in place.
        Vtl15CmgrPoint a(t, 1.5);
        a.rx() += 1;
        a.ry() = 2.5;
        QCOMPARE(a.x(), t + 1);
        QCOMPARE(a.y(), 2.5);
        // Subtraction works per axis: (t + 1) - t = 1 and 2.5 - 0.5 = 2.0.
        const Vtl15CmgrPoint difference = a - Vtl15CmgrPoint(t, 0.5);
        QCOMPARE(difference, Vtl15CmgrPoint(1, 2.0));
        QCOMPARE(Vtl15CmgrPoint(), Vtl15CmgrPoint(0, 0.0));
    }

    void sizeValidity_data()
    {
        QTest::addColumn<Vtl15CmgrSize>("size");
        QTest::addColumn<bool>("valid");
        // A default size is invalid and therefore differs from an explicit 0 by 0 size, which is
        // valid.
        QTest::newRow("default") << Vtl15CmgrSize() << false;
        QTest::newRow("zero") << Vtl15CmgrSize(0, 0.0) << true;
        QTest::newRow("negative width") << Vtl15CmgrSize(-1, 3.0) << false;
        QTest::newRow("negative height") << Vtl15CmgrSize(5, -0.5) << false;
        // Comparisons with NaN are false, so validity has to be tested as height >= 0; a test for
        // height < 0 would let NaN pass.
        QTest::newRow("NaN height") << Vtl15CmgrSize(5, qQNaN()) << false;
    }

    void sizeValidity()
    {
        QFETCH(Vtl15CmgrSize, size);
        QTEST(size.isValid(), "valid");
    }

    void rectExtentsAndNull()
    {
        const Vtl15CmgrRect null;
        // The width of -1 tells the null rectangle from an empty one, since the height is 0.0 in
        // both.
        QCOMPARE(null.width(), qint64(-1));
        QCOMPARE(null.height(), 0.0);
        QVERIFY(null.isNull());
        // Two equal corners are a rectangle of size 0, not the null rectangle.
        const Vtl15CmgrRect point(Vtl15CmgrPoint(7, 2.0), Vtl15CmgrPoint(7, 2.0));
        // Width is right minus left without the extra 1 that QRect counts.
        QCOMPARE(point.width(), qint64(0));
        QCOMPARE(point.height(), 0.0);
        QVERIFY(!point.isNull());

        // This constructor takes left, top, width and height, so right is 10 + 20 = 30 and bottom
        // is -1.5 + 4.0 = 2.5.
        const Vtl15CmgrRect r(10, -1.5, 20, 4.0);
        QCOMPARE(r.left(), qint64(10));
        QCOMPARE(r.right(), qint64(30));
        QCOMPARE(r.top(), -1.5);
        QCOMPARE(r.bottom(), 2.5);
        QCOMPARE(r.topLeft(), Vtl15CmgrPoint(10, -1.5));
        QCOMPARE(r.width(), qint64(20));
        QCOMPARE(r.height(), 4.0);
        QCOMPARE(r, Vtl15CmgrRect(Vtl15CmgrPoint(10, -1.5), Vtl15CmgrPoint(30, 2.5)));
    }

    void translateMovesBothCorners()
    {
        Vtl15CmgrRect r(Vtl15CmgrPoint(1, 1.0), Vtl15CmgrPoint(3, 2.0));
        // translated() returns a moved copy, and the original is checked before translate()
        // changes it in place. Left goes from 1 to -3 and right from 3 to -1, so the width stays
        // 2.
        const Vtl15CmgrRect moved = r.translated(-4, 0.5);
        QCOMPARE(r, Vtl15CmgrRect(Vtl15CmgrPoint(1, 1.0), Vtl15CmgrPoint(3, 2.0)));
        QCOMPARE(moved, Vtl15CmgrRect(Vtl15CmgrPoint(-3, 1.5), Vtl15CmgrPoint(-1, 2.5)));
        r.translate(-4, 0.5);
        QCOMPARE(r, moved);
    }

    void contains_data()
    {
        QTest::addColumn<Vtl15CmgrRect>("rect");
        QTest::addColumn<Vtl15CmgrPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("properlyInside");
        const Vtl15CmgrRect r(Vtl15CmgrPoint(10, 0.0), Vtl15CmgrPoint(20, 5.0));
        QTest::newRow("middle") << r << Vtl15CmgrPoint(15, 2.0) << true << true;
        // A proper test excludes the left and right edges, while the plain one includes them.
        QTest::newRow("left edge") << r << Vtl15CmgrPoint(10, 2.0) << true << false;
        QTest::newRow("right edge") << r << Vtl15CmgrPoint(20, 2.0) << true << false;
        // The value edges belong to the rectangle even when proper.
        QTest::newRow("top edge") << r << Vtl15CmgrPoint(15, 0.0) << true << true;
        QTest::newRow("bottom edge") << r << Vtl15CmgrPoint(15, 5.0) << true << true;
        QTest::newRow("one unit left") << r << Vtl15CmgrPoint(9, 2.0) << false << false;
        QTest::newRow("above") << r << Vtl15CmgrPoint(15, 5.01) << false << false;
        QTest::newRow("NaN value") << r << Vtl15CmgrPoint(15, qQNaN()) << false << false;
        // The corners are given in descending order on both axes, so contains() has to order them
        // before comparing.
        const Vtl15CmgrRect reversed(Vtl15CmgrPoint(20, 5.0), Vtl15CmgrPoint(10, 0.0));
        QTest::newRow("corners reversed") << reversed << Vtl15CmgrPoint(12, 1.0) << true << true;
        const Vtl15CmgrRect flat(Vtl15CmgrPoint(10, 3.0), Vtl15CmgrPoint(20, 3.0));
        // A rectangle of height 0 contains nothing, not even its own corner, although its width is
        // 10.
        QTest::newRow("height 0, middle") << flat << Vtl15CmgrPoint(15, 3.0) << false << false;
        QTest::newRow("height 0, corner") << flat << Vtl15CmgrPoint(10, 3.0) << false << false;
        QTest::newRow("null rectangle") << Vtl15CmgrRect() << Vtl15CmgrPoint() << false << false;
    }

    void contains()
    {
        QFETCH(Vtl15CmgrRect, rect);
        QFETCH(Vtl15CmgrPoint, point);
        QTEST(rect.contains(point), "inside");
        QTEST(rect.contains(point, true), "properlyInside");
    }

    void int64RangeIsAPlainPair()
    {
        Vtl15CmgrInt64Range range;
        QCOMPARE(range.begin(), qint64(0));
        QCOMPARE(range.end(), qint64(0));
        range.setBegin(std::numeric_limits<qint64>::max());
        // The end lies far below the begin and must be stored as given: the range neither swaps
        // nor clamps its values. Code that subtracts the two has to allow for overflow.
        range.setEnd(-3);
        const Vtl15CmgrInt64Range copy = range;
        QCOMPARE(copy.begin(), std::numeric_limits<qint64>::max());
        QCOMPARE(copy.end(), qint64(-3));
        QCOMPARE(copy, Vtl15CmgrInt64Range(std::numeric_limits<qint64>::max(), -3));
    }
};

VTL_TEST_MAIN_CORE(TstSceneGeometry)
#include "tst_scenegeometry.moc"
