/*
 * Checks the point drawer in two ways: by counting pixels in a painted image, and by calling its
 * searches and navigation directly on lists of dots. The matrix maps one scene unit to one pixel
 * with the vertical axis flipped, so value 70 lies in row 30. The searches take a device position
 * and the matrix, while navigation needs neither and goes by the x of a reference dot, over dots
 * listed in ascending x.
 */
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrPointDraw.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace Vtl15;

namespace {

using Dots = Vtl15IegrDraw::Dots;

// Scene and device coincide: x 0 .. 100 over 100 pixels, values 0 .. 100 upwards.
Vtl15CegrCoordinateMatrix matrix()
{
    return {QRectF(0, 0, 100, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(100, 100.0))};
}

// The red pen supplies the fill colour of the dots; grey switches to the single pixels of the
// overview.
QImage paint(const Dots& dots, bool grey)
{
    QImage image(110, 110, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red));
    Vtl15CegrPointDraw draw;
    draw.setGrey(grey);
    draw.draw(&painter, matrix(), dots);
    return image;
}

// QRect's bottom() and right() are the last row and column inside it, so the loops include them:
// QRect(46, 46, 9, 9) covers 46 to 54.
int nonWhite(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    return count;
}

} // namespace

// The point drawer: circles and overview points, the searches and the navigation over dots.
class TstVtl15CegrPointDraw : public QObject
{
    Q_OBJECT

private slots:
    void dotsAreFilledCirclesWithABlackOutline()
    {
        const QImage image = paint({{50, 50.0}}, false);
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::red));
        int black = 0;
        for (int x = 45; x <= 55; ++x)
            black += image.pixelColor(x, 50) == QColor(Qt::black) ? 1 : 0;
        QVERIFY(black >= 2);
        // Radius 3: a circle of 6 pixels' diameter, nothing beyond.
        QVERIFY(nonWhite(image, QRect(46, 46, 9, 9)) >= 25);
        // Equal counts mean that no painted pixel lies outside the 9 x 9 square.
        QCOMPARE(nonWhite(image, QRect(0, 0, 110, 110)), nonWhite(image, QRect(46, 46, 9, 9)));
    }

    void theOverviewDrawsSinglePixels()
    {
        const QImage image = paint({{50, 50.0}, {20, 70.0}}, true);
        // One pixel for each dot, with no outline. The colour is left open, so the next checks ask
        // just for a pixel that is not white.
        QCOMPARE(nonWhite(image, QRect(0, 0, 110, 110)), 2);
        QVERIFY(image.pixelColor(50, 50) != QColor(Qt::white));
        QVERIFY(image.pixelColor(20, 30) != QColor(Qt::white));
    }

    void nearestPointKeepsTheFirstOfEqualDistances()
    {
        Vtl15CegrPointDraw draw;
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        // (40, 50) and (60, 50) lie 10 pixels from (50, 50); the finite dot outside and the NaN
        // dot never count.
        const Dots dots{{0, qQNaN()}, {150, 50.0}, {60, 50.0}, {40, 50.0}};
        // The dot at x 60 is listed before the one at 40 and wins the tie, so a later dot has to
        // be strictly nearer to replace it.
        QVERIFY(draw.findNearestPoint(dot, device, distance, {50, 50}, matrix(), 0, 0, dots));
        QCOMPARE(dot.x, qint64(60));
        QCOMPARE(device, QPointF(60, 50));
        QCOMPARE(distance, 10.0);
        // With no dot inside the plot the result is false, and the 10 left in distance from the
        // call above is overwritten with NaN.
        QVERIFY(
            !draw.findNearestPoint(dot, device, distance, {50, 50}, matrix(), 0, 0, {{150, 50.0}}));
        QVERIFY(std::isnan(distance));
    }

    void nearestPointsAreStrictlyWithinTheDistance()
    {
        Vtl15CegrPointDraw draw;
        // The distances from (50, 50) are 5, 10 and 3; the 10 equals the limit and drops out. The
        // result keeps the order of the list, 5 before 3, and is not sorted by nearness.
        const Dots dots{{50, 55.0}, {50, 60.0}, {53, 50.0}, {0, qQNaN()}};
        const Dots found = draw.findNearestPoints({50, 50}, 10.0, matrix(), dots);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).y, 55.0);
        QCOMPARE(found.at(1).x, qint64(53));
    }

    void verticalPointsShareThePixelColumn()
    {
        Vtl15CegrPointDraw draw;
        // Position 30.4 falls into column 30, so the dot at 31 is left out, as is the NaN. Height
        // plays no part: row 5 finds the dots in rows 90 and 10.
        const Dots dots{{30, 10.0}, {31, 20.0}, {30, 90.0}, {30, qQNaN()}};
        const Vtl15IegrDraw::VerticalPoints points =
            draw.findVerticalDataPoints({30.4, 5}, matrix(), dots);
        QCOMPARE(points.size(), 2);
        // A pair holds the dot first and its device position second, so value 10 shows up here as
        // row 90.
        QCOMPARE(points.at(0).second, QPointF(30, 90));
        QCOMPARE(points.at(1).first.y, 90.0);
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("referenceX");
        QTest::addColumn<qint64>("expectedX");
        // The y value tells the two dots at x 20 apart: 3.0 is the later one, which a step back
        // from 30 reaches first.
        QTest::addColumn<double>("expectedY");
        // Dots at x 10, 20, 20, 30, 40.
        QTest::newRow("point at a dot gives the one before")
            << "point" << qint64(30) << qint64(20) << 3.0;
        QTest::newRow("point before all gives the first")
            << "point" << qint64(5) << qint64(10) << 1.0;
        QTest::newRow("point beyond all gives the last")
            << "point" << qint64(99) << qint64(40) << 5.0;
        QTest::newRow("next skips every dot at the reference x")
            << "next" << qint64(20) << qint64(30) << 4.0;
        // Staying at an end still counts as found, since navigation() requires true for each row.
        QTest::newRow("next from the last stays") << "next" << qint64(40) << qint64(40) << 5.0;
        QTest::newRow("previous") << "previous" << qint64(30) << qint64(20) << 3.0;
        QTest::newRow("previous from the first stays")
            << "previous" << qint64(10) << qint64(10) << 1.0;
        QTest::newRow("first") << "first" << qint64(30) << qint64(10) << 1.0;
        QTest::newRow("last") << "last" << qint64(10) << qint64(40) << 5.0;
    }

    void navigation()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, referenceX);
        QFETCH(qint64, expectedX);
        QFETCH(double, expectedY);
        const Dots dots{{10, 1.0}, {20, 2.0}, {20, 3.0}, {30, 4.0}, {40, 5.0}};
        Vtl15CegrPointDraw draw;
        Vtl15SmgrDot out;
        const Vtl15SmgrDot reference{referenceX, 0.0};
        bool found = false;
        // A name without its own branch ends in lastPoint, so a new operation in the table needs a
        // branch before the else.
        if (operation == "point")
            found = draw.point(reference, out, dots);
        else if (operation == "next")
            found = draw.nextPoint(reference, out, dots);
        else if (operation == "previous")
            found = draw.previousPoint(reference, out, dots);
        else if (operation == "first")
            found = draw.firstPoint(reference, out, dots);
        else
            found = draw.lastPoint(reference, out, dots);
        QVERIFY(found);
        QCOMPARE(out.x, expectedX);
        QCOMPARE(out.y, expectedY);
    }

    void navigationOverNoDotsLeavesTheOutput()
    {
        Vtl15CegrPointDraw draw;
        // A preset that the calls must leave alone when they return false.
        Vtl15SmgrDot out{7, 7.0};
        QVERIFY(!draw.nextPoint({1, 0}, out, Dots()));
        QVERIFY(!draw.point({1, 0}, out, Dots()));
        QCOMPARE(out.x, qint64(7));
    }
};

VTL_TEST_MAIN(TstVtl15CegrPointDraw)
#include "tst_vtl15cegrpointdraw.moc"
