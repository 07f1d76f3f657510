/*
 * Checks the bar drawer against geometry worked out by hand, mostly on six bars at orders 0 to 5
 * over a plot of 120 pixels. One order is a unit 20 pixels wide; bars of several waveforms share
 * it and overlap by half. Painting takes the waveform's index and count as arguments, while the
 * searches take them from an earlier setPosition call. The remaining tests cover the pick of a
 * unit column under a marker, the label shift and stepping from bar to bar, including empty data
 * and values that are NaN.
 */
#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace Vtl15;

namespace {

const double kNaN = qQNaN();

// Orders 0 .. 6 over 120 pixels (20 pixels a unit); device y = 100 - value.
Vtl15CegrCoordinateMatrix orderMatrix()
{
    return {QRectF(0, 0, 120, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(6, 100.0))};
}

// Foot and top sit at the same position; the order also fills the sample's last field.
Vtl15SmgrPlotSample bar(qint64 order, double foot, double top, qint64 span = 1)
{
    return {Vtl15SmgrDot{order, foot}, Vtl15SmgrDot{order, top}, span, order};
}

// Orders 0 .. 5, each a bar from 0 to 50.
Vtl15IegrDraw::Samples sixBars(double foot = 0, double top = 50)
{
    Vtl15IegrDraw::Samples data;
    for (qint64 order = 0; order < 6; ++order)
        data.append(bar(order, foot, top));
    return data;
}

QImage paint(const Vtl15IegrDraw::Samples& data, int index, int count)
{
    QImage image(130, 110, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Pen and brush differ in colour so the tests can tell the inside, which takes the pen's
    // colour, from the outline.
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(QBrush(Qt::blue));
    Vtl15CegrBarDraw draw;
    draw.draw(&painter, orderMatrix(), index, count, data);
    return image;
}

} // namespace

// The bar drawer: bar geometry, nearest point, unit columns, label shift and navigation.
class TstVtl15CegrBarDraw : public QObject
{
    Q_OBJECT

private slots:
    // The unit comes from the data: orders 0 to 5 with span 1 make 6 units, 120 / 6 = 20 pixels.
    void barWidth_data()
    {
        QTest::addColumn<QVector<Vtl15SmgrPlotSample>>("data");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");

        // One waveform: two thirds of the 20-pixel unit.
        QTest::newRow("one waveform") << sixBars() << 1 << 40.0 / 3;
        // This row and the one before fit 2 × unit / (count + 2): 40 / 3 for one waveform, 40 / 5
        // = 8 for three.
        QTest::newRow("three waveforms") << sixBars() << 3 << 8.0;
        // Without a waveform, a unit or data the width falls back to 1 pixel rather than dividing
        // by zero.
        QTest::newRow("count 0") << sixBars() << 0 << 1.0;
        QTest::newRow("single sample of span 0")
            << Vtl15IegrDraw::Samples{bar(3, 0, 50, 0)} << 1 << 1.0;
        QTest::newRow("empty") << Vtl15IegrDraw::Samples() << 1 << 1.0;
        // Positions 2^32 units apart still count every unit.
        QTest::newRow("beyond 32 bits")
            << Vtl15IegrDraw::Samples{bar(0, 0, 1), bar(qint64(1) << 32, 0, 1)} << 1
            << 120.0 / (double(qint64(1) << 32) + 1) / 3 * 2;
    }

    void barWidth()
    {
        QFETCH(QVector<Vtl15SmgrPlotSample>, data);
        QFETCH(int, count);
        QFETCH(double, width);
        QCOMPARE(Vtl15CegrBarDraw::barWidth(orderMatrix(), data, count), width);
    }

    void oneBarIsFilledWithThePenColour()
    {
        // Order 2's unit is 40 .. 60; the bar is 43.3 .. 56.7, from value 0 (y 100) to 50 (y 50).
        const QImage image = paint(sixBars(), 0, 1);
        QCOMPARE(image.pixelColor(50, 75), QColor(Qt::red));
        QCOMPARE(image.pixelColor(45, 75), QColor(Qt::red));
        QCOMPARE(image.pixelColor(42, 75), QColor(Qt::white));
        QCOMPARE(image.pixelColor(58, 75), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 45), QColor(Qt::white));
        // The outline takes the brush's colour.
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::blue));
    }

    void threeBarsShareAUnit()
    {
        // Width 8: index 0 covers 42 .. 50, index 2 covers 50 .. 58 of order 2's unit.
        const QImage first = paint(sixBars(), 0, 3);
        // 46 and 54 are the centres of the two outer bars. The middle one, index 1, would reach
        // from 46 to 54 and touch both, so it is not painted here.
        QCOMPARE(first.pixelColor(46, 75), QColor(Qt::red));
        QCOMPARE(first.pixelColor(54, 75), QColor(Qt::white));
        const QImage third = paint(sixBars(), 2, 3);
        QCOMPARE(third.pixelColor(46, 75), QColor(Qt::white));
        QCOMPARE(third.pixelColor(54, 75), QColor(Qt::red));
    }

    void footAboveTopDrawsTheSameBar()
    {
        QCOMPARE(paint(sixBars(50, 0), 0, 1), paint(sixBars(0, 50), 0, 1));
    }

    void findNearestPointAtTheBarCentres()
    {
        Vtl15CegrBarDraw draw;
        // Needed before the search, which has no index or count among its arguments.
        draw.setPosition(1, 3);
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        // Index 1 of three: the centre of order 2's bar is 40 + 8 × 0.75 + 4 = 50.
        QVERIFY(draw.findNearestPoint(dot, device, distance, QPointF(51, 52), orderMatrix(), 0, 0,
                                      sixBars()));
        QCOMPARE(dot.x, qint64(2));
        QCOMPARE(dot.y, 50.0);
        QCOMPARE(device, QPointF(50, 50));
        // From (51, 52) to (50, 50) the distance is the root of 1 + 4.
        QVERIFY(qAbs(distance - std::sqrt(5.0)) < 1e-6);

        // A bar without finite values and bars outside the device are no candidates.
        const Vtl15IegrDraw::Samples far = {bar(2, kNaN, kNaN), bar(5, 0, 150)};
        // Order 2 has no value and order 5's top, 150, maps to y = -50, above the device. Order
        // 5's foot at y = 100 is left.
        QVERIFY(draw.findNearestPoint(dot, device, distance, QPointF(50, 50), orderMatrix(), 0, 0,
                                      far));
        QCOMPARE(dot.x, qint64(5));
        QCOMPARE(dot.y, 0.0);
        QVERIFY(!draw.findNearestPoint(dot, device, distance, QPointF(50, 50), orderMatrix(), 0, 0,
                                       Vtl15IegrDraw::Samples{bar(2, kNaN, kNaN)}));
    }

    // A bar found counts as two points, foot and top; none means that no unit lies under x.
    void findVerticalDataPoints_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("points");
        QTest::addColumn<qint64>("order");

        QTest::newRow("inside order 2") << 41.0 << 2 << qint64(2);
        QTest::newRow("middle of order 2") << 50.0 << 2 << qint64(2);
        // A column holds its left edge (where the marker steps put it) and not its right one.
        QTest::newRow("left edge of order 2") << 40.0 << 2 << qint64(2);
        QTest::newRow("just left of order 3") << 59.5 << 2 << qint64(2);
        QTest::newRow("left edge of order 3") << 60.0 << 2 << qint64(3);
        QTest::newRow("left of the data") << -5.0 << 0 << qint64(0);
    }

    void findVerticalDataPoints()
    {
        QFETCH(double, x);
        QFETCH(int, points);
        Vtl15IegrDraw::Samples data = sixBars();
        data[2] = bar(2, kNaN, kNaN); // reported although it has no value
        Vtl15CegrBarDraw draw;
        draw.setPosition(0, 1);
        const Vtl15IegrDraw::VerticalPoints found =
            draw.findVerticalDataPoints(QPointF(x, 0), orderMatrix(), data);
        QCOMPARE(found.size(), points);
        if (points > 0) {
            QFETCH(qint64, order);
            QCOMPARE(found.at(0).first.x, order);
            // Order 2 was made NaN above, so it has to come back with its position but no value.
            QCOMPARE(std::isnan(found.at(0).first.y), order == 2);
            // The points carry the middle of the unit, 20 × 2 + 10 = 50 for order 2, wherever in
            // the unit the search began.
            QCOMPARE(found.at(0).second.x(), 20.0 * double(order) + 10.0);
        }
    }

    // A spectrum whose unit is not a whole number of pixels: the marker steps place the marker on
    // a sample's time mapped to the (rounded) pixel and keep it as a fraction of the plot's width;
    // the vertical search at that place finds that sample alone, at every width.
    void findVerticalDataPointsAtASteppedMarker_data()
    {
        // The plot spans orders 1 to 51, 50 units, so 452 pixels give 9.04 a unit.
        QTest::addColumn<double>("width");
        QTest::newRow("7.5 pixels a unit") << 375.0;
        QTest::newRow("9.04 pixels a unit") << 452.0;
        QTest::newRow("9.28 pixels a unit") << 464.0;
        QTest::newRow("7.74 pixels a unit") << 387.0;
    }

    void findVerticalDataPointsAtASteppedMarker()
    {
        QFETCH(double, width);
        const QRectF plot(60, 20, width, 710);
        // Orders 1 .. 50 of a harmonics spectrum.
        const Vtl15CegrCoordinateMatrix matrix(
            plot, Vtl15CmgrRect(Vtl15CmgrPoint(1, 0.0), Vtl15CmgrPoint(51, 230.0)));
        Vtl15IegrDraw::Samples data;
        for (qint64 order = 1; order <= 50; ++order)
            data.append(bar(order, 0, order == 1 ? 230.0 : 10.0));
        Vtl15CegrBarDraw draw;
        draw.setPosition(0, 1);
        for (const Vtl15SmgrPlotSample& sample : qAsConst(data)) {
            const QPointF stepped = matrix.mapToDevice(Vtl15CmgrPoint(sample.time(), 0.0));
            // Storing the place as a fraction and back can also shift it by a rounding error. With
            // 452 pixels order 2 begins at 60 + 9.04 = 69.04, and rounded to the pixel its marker
            // is at 69, still within order 1 by plain arithmetic; the search has to give order 2
            // all the same.
            const double fraction = (stepped.x() - plot.left()) / plot.width() - 0.5;
            const QPointF marker(plot.left() + (fraction + 0.5) * plot.width(), stepped.y());
            const Vtl15IegrDraw::VerticalPoints found =
                draw.findVerticalDataPoints(marker, matrix, data);
            // Two points are one bar, so a neighbour found as well would fail here.
            QVERIFY2(found.size() == 2 && found.at(0).first.x == sample.time(),
                     qPrintable(QStringLiteral("order %1 at x %2: %3 points, first of order %4")
                                    .arg(sample.time())
                                    .arg(marker.x(), 0, 'f', 6)
                                    .arg(found.size())
                                    .arg(found.isEmpty() ? -1 : found.at(0).first.x)));
        }
    }

    void horizontalShiftIsHalfAUnit()
    {
        Vtl15CegrBarDraw draw;
        QCOMPARE(draw.horizontalShift(orderMatrix()), 10.0);
        const Vtl15CegrCoordinateMatrix flat(
            QRectF(0, 0, 120, 100), Vtl15CmgrRect(Vtl15CmgrPoint(3, 0.0), Vtl15CmgrPoint(3, 1.0)));
        // A range from 3 to 3 has no width; the result is as if the whole plot were one unit, and
        // half of 120 is 60.
        QCOMPARE(draw.horizontalShift(flat), 60.0);
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("referenceX");
        // The reference value picks the foot or the top, whichever is nearer: 10 gives 0, 40 gives
        // 50 and 26 gives 50. At 25, exactly between, the foot is taken.
        QTest::addColumn<double>("referenceY");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<double>("y");

        // Orders 0 .. 5 one unit wide, values 0 and 50.
        QTest::newRow("point at an order") << "point" << qint64(2) << 10.0 << qint64(2) << 0.0;
        QTest::newRow("point at the first") << "point" << qint64(0) << 40.0 << qint64(0) << 50.0;
        // Beyond the last bar, or stepping past either end, the outermost bar is the answer and
        // the call still succeeds.
        QTest::newRow("point beyond the last") << "point" << qint64(9) << 0.0 << qint64(5) << 0.0;
        QTest::newRow("next") << "next" << qint64(2) << 0.0 << qint64(3) << 0.0;
        QTest::newRow("next from the last") << "next" << qint64(5) << 0.0 << qint64(5) << 0.0;
        QTest::newRow("previous") << "previous" << qint64(2) << 50.0 << qint64(1) << 50.0;
        QTest::newRow("previous from the first")
            << "previous" << qint64(0) << 0.0 << qint64(0) << 0.0;
        QTest::newRow("first") << "first" << qint64(3) << 25.0 << qint64(0) << 0.0;
        QTest::newRow("last") << "last" << qint64(3) << 26.0 << qint64(5) << 50.0;
    }

    void navigation()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, referenceX);
        QFETCH(double, referenceY);
        using Navigation = bool (Vtl15CegrBarDraw::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                      const Vtl15IegrDraw::Samples&);
        const QMap<QString, Navigation> operations = {
            {"point", &Vtl15CegrBarDraw::point},
            {"next", &Vtl15CegrBarDraw::nextPoint},
            {"previous", &Vtl15CegrBarDraw::previousPoint},
            {"first", &Vtl15CegrBarDraw::firstPoint},
            {"last", &Vtl15CegrBarDraw::lastPoint}};
        Vtl15CegrBarDraw draw;
        const Navigation navigate = operations.value(operation);
        const Vtl15SmgrDot reference{referenceX, referenceY};
        // A value no bar has, so the check below shows that empty data leaves out untouched.
        Vtl15SmgrDot out{-1, -1};
        QVERIFY(!(draw.*navigate)(reference, out, Vtl15IegrDraw::Samples()));
        QCOMPARE(out.x, qint64(-1));
        QVERIFY((draw.*navigate)(reference, out, sixBars()));
        QFETCH(qint64, x);
        QCOMPARE(out.x, x);
        QFETCH(double, y);
        QCOMPARE(out.y, y);
    }
};

VTL_TEST_MAIN(TstVtl15CegrBarDraw)
#include "tst_vtl15cegrbardraw.moc"
