/*
 * Checks the box a Series computes around its points and the optional name it carries. The data
 * rows give points and the expected extremes, and boundingBox converts them to world points before
 * building the series. An axis on which all values agree is widened by 5 % of that value, and a
 * series without points reports NaN on all four sides.
 */
#include "Series.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

class TstSeries : public QObject
{
    Q_OBJECT

private slots:
    void boundingBox_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QRectF>("box"); // x: xmin … xmax, y: ymin … ymax
        QTest::newRow("spread") << QVector<QPointF>{{3, -1}, {-2, 4}, {1, 2}}
                                << QRectF(QPointF(-2, -1), QPointF(3, 4));
        // The 5 % is taken as a magnitude: −20 gives −21 … −19, with the smaller value still
        // first.
        QTest::newRow("one point widened by 5 % each way")
            << QVector<QPointF>{{10, -20}} << QRectF(QPointF(9.5, -21), QPointF(10.5, -19));
        // The axes are treated separately: x is widened around 1, while y already spans 2 … 4 and
        // stays.
        QTest::newRow("equal values")
            << QVector<QPointF>{{1, 2}, {1, 4}} << QRectF(QPointF(0.95, 2), QPointF(1.05, 4));
        // 5 % of zero is zero, so this box has no width.
        QTest::newRow("all x zero stay zero")
            << QVector<QPointF>{{0, 2}, {0, 4}} << QRectF(QPointF(0, 2), QPointF(0, 4));
    }

    void boundingBox()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(QRectF, box);
        std::vector<WorldPoint> world;
        for (const QPointF& point : points) {
            world.push_back(WorldPoint{point.x(), point.y()});
        }
        const Series series(world, std::string("U1"));
        QCOMPARE(series.points().size(), world.size());
        const WorldRect b = series.boundingBox();
        QCOMPARE(b.xFrom, box.left());
        QCOMPARE(b.xTo, box.right());
        QCOMPARE(b.yFrom, box.top());
        QCOMPARE(b.yTo, box.bottom());
    }

    void emptySeriesHasNoBox()
    {
        const Series series({});
        QVERIFY(std::isnan(series.boundingBox().xFrom));
        QVERIFY(std::isnan(series.boundingBox().xTo));
        QVERIFY(std::isnan(series.boundingBox().yFrom));
        QVERIFY(std::isnan(series.boundingBox().yTo));
        QVERIFY(!series.name().has_value());
        // An empty name is a name.
        QVERIFY(Series({}, std::string()).name().has_value());
    }
};

VTL_TEST_MAIN(TstSeries)
#include "tst_series.moc"
