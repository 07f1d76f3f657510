/*
 * Checks the line drawer in two ways: it paints into a small white image and reads pixels back,
 * and it compares the results of point searches and navigation with known values. Apart from the
 * clipping test, painting uses a matrix whose device pixels equal scene units, so an expected
 * pixel can be read straight off the test data. Three tests paint the same data along two routes
 * and demand equal images. Slots ending in _data supply the rows for the slot of the same name,
 * and each test makes its own drawer, so no state passes between them.
 */
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmstRowOverview.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace Vtl15;

namespace {

// Marks a value as absent in the test data, and a result as not found.
const double kNaN = qQNaN();

// Scene and device coincide horizontally; device y = 100 - value.
Vtl15CegrCoordinateMatrix unitMatrix()
{
    // Value 0 maps to device y 100 and value 100 to y 0, so value 80 at time 20 lands on pixel
    // (20, 20).
    return {QRectF(0, 0, 100, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(100, 100.0))};
}

// Both dots get the same time: different values make a vertical run at that time, equal values a
// plain row.
Vtl15SmgrPlotSample sample(qint64 time, double first, double second, qint64 span = 10)
{
    return {Vtl15SmgrDot{time, first}, Vtl15SmgrDot{time, second}, span, time};
}

QImage blankImage()
{
    // Larger than the 100 by 100 device area, so paint to its right or below it has somewhere to
    // show.
    QImage image(110, 110, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Demands exact black, so a pixel blended to grey by antialiasing would count as not black.
bool isBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

// The line drawer: painting of samples and dots, nearest point, pixel column and navigation.
class TstVtl15CegrLineDraw : public QObject
{
    Q_OBJECT

private slots:
    // A sample with one finite value, such as 50 and NaN at 20, still ends the segment from 10.
    void samplesBreakAtAbsentSamples()
    {
        // 10-20 drawn; 30 absent; 40 alone between absent samples; 60-70 drawn.
        const Vtl15IegrDraw::Samples data = {sample(10, 50, 50),     sample(20, 50, kNaN),
                                             sample(30, kNaN, kNaN), sample(40, 50, 50),
                                             sample(50, kNaN, kNaN), sample(60, 50, 50),
                                             sample(70, 50, 50)};
        QImage image = blankImage();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        // Red differs from a new painter's brush, so the check after painting notices a brush that
        // draw() left changed.
        painter.setBrush(Qt::red);
        Vtl15CegrLineDraw draw;
        draw.draw(&painter, unitMatrix(), 0, 1, data);
        // The state the graph set is back after the paint.
        QCOMPARE(painter.brush().color(), QColor(Qt::red));
        // The state checks come before end(), since an ended painter has no state to ask for. No
        // clip was set beforehand, so one found here would be the drawer's own.
        QVERIFY(!painter.hasClipping());
        painter.end();

        QVERIFY(isBlack(image, 15, 50));
        QVERIFY(!isBlack(image, 25, 50));
        QVERIFY(!isBlack(image, 35, 50));
        // The lone row at 40 leaves no mark, unlike a lone dot in the dot form of draw().
        QVERIFY(!isBlack(image, 40, 50));
        QVERIFY(!isBlack(image, 45, 50));
        QVERIFY(isBlack(image, 65, 50));
    }

    void groupsRunFromTheirLowestToTheirHighestValue_data()
    {
        // Device y = 100 - value; a sample of a group of rows spans its lowest to its highest
        // value at its time, so that its peak is drawn.
        QTest::addColumn<QVector<Vtl15SmgrPlotSample>>("data");
        QTest::addColumn<QVector<QPoint>>("drawn");
        QTest::addColumn<QVector<QPoint>>("blank");
        // The row at 50 is equally far from 20 and 80, and the tie goes to the first value: the
        // line enters at 20 through (15, 65), runs up to 80 (device y 20) and leaves from there
        // through (25, 35).
        QTest::newRow("group between rows")
            << Vtl15IegrDraw::Samples{sample(10, 50, 50), sample(20, 20, 80), sample(30, 50, 50)}
            << QVector<QPoint>{{20, 20}, {20, 50}, {20, 80}, {15, 65}, {25, 35}}
            << QVector<QPoint>{{20, 18}, {20, 82}};
        // Coming from 90, the end at 80 is nearer (10 away against 70), so the line passes (15,
        // 15), runs down to 20 and goes on level at device y 80. Entering at 20 instead would put
        // it on (15, 45), which must stay blank.
        QTest::newRow("entered at the nearer end")
            << Vtl15IegrDraw::Samples{sample(10, 90, 90), sample(20, 20, 80), sample(30, 20, 20)}
            << QVector<QPoint>{{15, 15}, {20, 20}, {20, 80}, {25, 80}}
            << QVector<QPoint>{{15, 45}, {25, 50}, {20, 82}};
        // With no neighbour to join, the group still draws its own vertical, between device y 70
        // and 30.
        QTest::newRow("lone group between gaps")
            << Vtl15IegrDraw::Samples{sample(10, kNaN, kNaN), sample(20, 30, 70),
                                      sample(30, kNaN, kNaN)}
            << QVector<QPoint>{{20, 30}, {20, 50}, {20, 70}}
            << QVector<QPoint>{{15, 50}, {25, 50}, {20, 28}};
        // Equal first and second values add no vertical, so only the straight line from (10, 60)
        // to (20, 40) appears.
        QTest::newRow("rows keep their line")
            << Vtl15IegrDraw::Samples{sample(10, 40, 40), sample(20, 60, 60)}
            << QVector<QPoint>{{10, 60}, {15, 50}, {20, 40}} << QVector<QPoint>{{15, 30}, {15, 70}};
        // A sample whose first value is NaN joins the line through its second, so no gap opens at
        // 20.
        QTest::newRow("second value only")
            << Vtl15IegrDraw::Samples{sample(10, 70, 70), sample(20, kNaN, 70), sample(30, 70, 70)}
            << QVector<QPoint>{{15, 30}, {20, 30}, {25, 30}} << QVector<QPoint>{{20, 50}};
    }

    void groupsRunFromTheirLowestToTheirHighestValue()
    {
        QFETCH(QVector<Vtl15SmgrPlotSample>, data);
        QFETCH(QVector<QPoint>, drawn);
        QFETCH(QVector<QPoint>, blank);
        QImage image = blankImage();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        Vtl15CegrLineDraw draw;
        draw.draw(&painter, unitMatrix(), 0, 1, data);
        painter.end();
        // The message names the pixel, as a row lists several and the first wrong one ends the
        // test.
        for (const QPoint& p : drawn)
            QVERIFY2(isBlack(image, p.x(), p.y()),
                     qPrintable(QStringLiteral("%1,%2 blank").arg(p.x()).arg(p.y())));
        for (const QPoint& p : blank)
            QVERIFY2(!isBlack(image, p.x(), p.y()),
                     qPrintable(QStringLiteral("%1,%2 drawn").arg(p.x()).arg(p.y())));
    }

    void denseRowsDrawEverySegmentsPixels_data()
    {
        // Rows per pixel column, and their values: scattered, a slow wave whose columns are short
        // and often do not overlap, or level steps.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perColumn");
        QTest::addColumn<QString>("values");
        QTest::newRow("scattered, 1 pixel") << 1 << 5 << "scattered";
        QTest::newRow("scattered, 2 pixels") << 2 << 5 << "scattered";
        QTest::newRow("wave, 1 pixel") << 1 << 3 << "wave";
        QTest::newRow("wave, 2 pixels") << 2 << 3 << "wave";
        QTest::newRow("wave, a row per column") << 2 << 1 << "wave";
        QTest::newRow("steps, 1 pixel") << 1 << 1 << "steps";
        QTest::newRow("steps, 2 pixels") << 2 << 2 << "steps";
    }

    void denseRowsDrawEverySegmentsPixels()
    {
        // Rows drawn as a line from row to row, some of them gaps: the picture of every segment
        // drawn on its own with the same pen.
        QFETCH(int, width);
        QFETCH(int, perColumn);
        QFETCH(QString, values);
        Vtl15IegrDraw::Samples data;
        // Fills the 90 columns from x 10 to 99. With 5 rows per column there are 450 rows, and the
        // last, 449, lands at 10 + 449 / 5 = 99 by whole-number division.
        for (int i = 0; i < 90 * perColumn; ++i) {
            // 37 and 71 share no factor, so the values jump about between 10 and 80 and repeat
            // only after 71 rows.
            double value = double((i * 37) % 71 + 10);
            // Rounding puts the points on whole device coordinates. Dividing by perColumn keeps
            // the wave at 0.7 radians per column whatever the density.
            if (values == QLatin1String("wave"))
                value = std::round(50 + 40 * std::sin(i * 0.7 / perColumn));
            else if (values == QLatin1String("steps"))
                value = 40 + 20 * ((i / (9 * perColumn)) % 2);
            // Rows 7, 30, 53 and so on become gaps. The runs between them hold several rows each,
            // so no row stands alone.
            if (i % 23 == 7)
                value = kNaN;
            data.append(sample(10 + i / perColumn, value, value));
        }
        // Both pictures use this pen. Square caps reach half the width past the ends of a segment,
        // so those pixels have to match too.
        const QPen pen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        QImage drawn = blankImage();
        {
            QPainter painter(&drawn);
            painter.setPen(pen);
            Vtl15CegrLineDraw draw;
            draw.draw(&painter, unitMatrix(), 0, 1, data);
        }
        QImage expected = blankImage();
        {
            QPainter painter(&expected);
            painter.setPen(pen);
            // Mirrors the drawer's own clip, the device rectangle plus one pixel.
            painter.setClipRect(QRectF(0, 0, 101, 101));
            // The plain rule the drawer must reproduce: one segment for each pair of neighbouring
            // rows that are both finite, and none across a gap.
            for (int i = 1; i < data.size(); ++i) {
                const double a = data.at(i - 1).first().y;
                const double b = data.at(i).first().y;
                if (std::isfinite(a) && std::isfinite(b))
                    painter.drawLine(QPointF(double(data.at(i - 1).time()), 100 - a),
                                     QPointF(double(data.at(i).time()), 100 - b));
            }
        }
        // Whole images are compared, so a single extra or missing pixel fails the row.
        QCOMPARE(drawn, expected);
    }

    // The bounded samples of a model, read in place, draw the line of the plot samples they
    // make, pixel for pixel.
    void boundedSamplesDrawTheSameLine()
    {
        // Mixes the shapes a sample can take: plain rows, first value only, second value only, no
        // value, and a group from 20.5 to 80. The fractional values fall between pixels.
        const Vtl15IegrDraw::Samples data = {sample(10, 50, 50),     sample(20, 50, kNaN),
                                             sample(30, kNaN, kNaN), sample(40, 50, 50),
                                             sample(50, kNaN, 60),   sample(60, 50, 50),
                                             sample(70, 20.5, 80),   sample(85, 99.5, 99.5)};
        Vtl15IegrDraw::BoundedSamples bounded;
        for (const Vtl15SmgrPlotSample& s : data)
            bounded.append({s.first(), s.second(), s.span(), s.time()});
        Vtl15CegrLineDraw draw;
        // Generic so that one body paints either container; the type of samples decides which
        // draw() is called.
        const auto drawn = [&](const auto& samples) {
            QImage image = blankImage();
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            draw.draw(&painter, unitMatrix(), 0, 1, samples);
            return image;
        };
        const QImage fromBounded = drawn(bounded);
        QCOMPARE(fromBounded, drawn(data));
        // Two blank images would be equal as well, so these pixels pin the line down: drawn
        // between 10 and 20, broken by the absent sample at 30.
        QVERIFY(isBlack(fromBounded, 15, 50));
        QVERIFY(!isBlack(fromBounded, 25, 50));
    }

    // An overview's groups, read in place, draw the line of the bounded samples they stand for,
    // pixel for pixel: each group from its lowest to its highest value at its start, the line
    // broken across missing groups.
    void overviewLineDrawsTheSameLine()
    {
        // Rows one unit apart from 12 to 47 and from 72 to 95, each valued 30 + its place in its
        // group of 12: the groups at 12, 24 and 36, a gap, then 72 and 84, each from 30 to 41.
        QVector<qint64> times;
        // One series, whose values belong to the times at the same index, so both lists have to
        // grow together.
        QVector<QVector<float>> series(1);
        for (qint64 t = 12; t < 96; ++t) {
            // Leaves out the whole groups at 48 and 60, so the gap begins and ends on group
            // bounds.
            if (t >= 48 && t < 72)
                continue;
            times.append(t);
            series[0].append(float(30 + t % 12));
        }
        const Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::fromRows(1, times, series);
        const Vtl15CmstRowOverview::Line line = overview.line(0, 0, 0, 100);
        // One sample more than the five groups that hold rows.
        QCOMPARE(line.sampleCount(), 6);
        Vtl15CegrLineDraw draw;
        QImage fromLine = blankImage();
        {
            QPainter painter(&fromLine);
            painter.setPen(QPen(Qt::black, 1));
            draw.drawOverviewLine(&painter, unitMatrix(), line);
        }
        QImage fromSamples = blankImage();
        {
            QPainter painter(&fromSamples);
            painter.setPen(QPen(Qt::black, 1));
            // Uses the same arguments as the call to line(), so both pictures cover the same
            // stretch.
            draw.draw(&painter, unitMatrix(), 0, 1, overview.samples(0, 0, 0, 100));
        }
        QCOMPARE(fromLine, fromSamples);
        // The vertical of the group at 24, from 41 to 30 (device 59 to 70), and nothing in the
        // gap between the groups at 36 and 72.
        QVERIFY(isBlack(fromLine, 24, 59) && isBlack(fromLine, 24, 70));
        QVERIFY(!isBlack(fromLine, 24, 50) && !isBlack(fromLine, 24, 80));
        // Column 54 is halfway between 36 and 72. It is searched at full height because a line
        // wrongly drawn across the gap could cross it at different heights, depending on the ends
        // it joined.
        for (int y = 0; y < fromLine.height(); ++y)
            QVERIFY2(!isBlack(fromLine, 54, y), qPrintable(QString::number(y)));
    }

    void dotsKeepTheEndOfASegmentBeforeAGap()
    {
        const Vtl15IegrDraw::Dots data = {{10, 50}, {20, kNaN}, {30, 50},   {40, kNaN},
                                          {50, 50}, {60, 50},   {70, kNaN}, {90, 50}};
        QImage image = blankImage();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        Vtl15CegrLineDraw draw;
        draw.draw(&painter, unitMatrix(), data);
        painter.end();

        QVERIFY(isBlack(image, 10, 50)); // lone dot before a gap: a point
        QVERIFY(!isBlack(image, 15, 50));
        QVERIFY(isBlack(image, 30, 50));
        QVERIFY(isBlack(image, 55, 50)); // segment 50-60
        QVERIFY(!isBlack(image, 80, 50));
        QVERIFY(isBlack(image, 90, 50)); // lone dot at the very end: a point as well
    }

    void paintingIsClippedAndNeedsADevice()
    {
        // The device rectangle 20..60 (plus one pixel) clips a line that runs far beyond it.
        const Vtl15CegrCoordinateMatrix matrix(
            QRectF(20, 20, 40, 40),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(10, 10.0)));
        // At 4 pixels per unit this line runs from device x -20 to 100, level at y 40, past both
        // sides of the rectangle.
        const Vtl15IegrDraw::Samples data = {sample(-10, 5, 5), sample(20, 5, 5)};
        QImage image = blankImage();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        // This clip lies wholly outside the device rectangle. Pixel (40, 40) can turn black only
        // if the drawer replaces the clip instead of intersecting with it, and the caller's clip
        // has to be back afterwards.
        painter.setClipRect(QRect(0, 0, 5, 5));
        Vtl15CegrLineDraw draw;
        draw.draw(&painter, matrix, 0, 1, data);
        QCOMPARE(painter.clipBoundingRect(), QRectF(0, 0, 5, 5));
        painter.end();
        QVERIFY(isBlack(image, 40, 40));
        // x 60 is the extra pixel at the right edge.
        QVERIFY(isBlack(image, 60, 40));
        QVERIFY(!isBlack(image, 15, 40));
        QVERIFY(!isBlack(image, 62, 40));

        // A painter that was never begun, and then a null one: draw() must simply return. Getting
        // past these calls is the whole check.
        QPainter inactive;
        draw.draw(&inactive, matrix, 0, 1, data);
        draw.draw(nullptr, matrix, Vtl15IegrDraw::Dots{{1, 1}, {2, 2}});
    }

    void findNearestPoint_data()
    {
        QTest::addColumn<QVector<Vtl15SmgrPlotSample>>("data");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("found");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("distance");

        QTest::newRow("empty") << Vtl15IegrDraw::Samples() << QPointF(10, 10) << false << qint64(0)
                               << kNaN << kNaN;
        // The dots of the first sample sit at device y 80 and 20, which is 55 and 5 away from y
        // 25, so the second wins.
        QTest::newRow("second dot nearer")
            << Vtl15IegrDraw::Samples{sample(10, 20, 80), sample(30, 40, 40)} << QPointF(10, 25)
            << true << qint64(10) << 80.0 << 5.0;
        // Values 40 and 60 sit at device y 60 and 40, both 10 away.
        QTest::newRow("tie keeps the first dot")
            << Vtl15IegrDraw::Samples{sample(10, 40, 60)} << QPointF(10, 50) << true << qint64(10)
            << 40.0 << 10.0;
        QTest::newRow("tie keeps the earlier sample")
            << Vtl15IegrDraw::Samples{sample(40, 50, kNaN), sample(60, 50, kNaN)} << QPointF(50, 50)
            << true << qint64(40) << 50.0 << 10.0;
        // The dot at 120 is only 19 away but lies right of the device area, so the one at 60, 41
        // away, is returned.
        QTest::newRow("outside the device never found")
            << Vtl15IegrDraw::Samples{sample(120, 50, 50), sample(60, 50, 50)} << QPointF(101, 50)
            << true << qint64(60) << 50.0 << 41.0;
        QTest::newRow("non-finite values skipped")
            << Vtl15IegrDraw::Samples{sample(10, kNaN, qInf())} << QPointF(10, 50) << false
            << qint64(0) << kNaN << kNaN;
    }

    void findNearestPoint()
    {
        QFETCH(QVector<Vtl15SmgrPlotSample>, data);
        QFETCH(QPointF, position);
        QFETCH(bool, found);
        Vtl15CegrLineDraw draw;
        // The outputs start at 7 to show that a failed search resets them instead of leaving what
        // the caller had.
        Vtl15SmgrDot dot{7, 7};
        QPointF device(7, 7);
        double outDistance = 7;
        QCOMPARE(
            draw.findNearestPoint(dot, device, outDistance, position, unitMatrix(), 0, 0, data),
            found);
        QFETCH(qint64, x);
        QCOMPARE(dot.x, x);
        QFETCH(double, y);
        QFETCH(double, distance);
        // A NaN y in the row means nothing is found. NaN does not equal itself, hence the isnan
        // checks.
        if (std::isnan(y)) {
            QVERIFY(std::isnan(dot.y));
            QVERIFY(std::isnan(outDistance));
            QCOMPARE(device, QPointF(0, 0));
        } else {
            QCOMPARE(dot.y, y);
            QCOMPARE(outDistance, distance);
            QCOMPARE(device, QPointF(double(dot.x), 100 - y));
        }
    }

    void findVerticalDataPoints()
    {
        const Vtl15IegrDraw::Samples data = {
            sample(10, 20, 20),  // second equals first: once
            sample(10, 30, 70),  // both
            sample(10, kNaN, 5), // second only
            sample(11, 50, 50),  // another column
            sample(10, 150, 150) // outside the device
        };
        Vtl15CegrLineDraw draw;
        // Position 10.4 falls in pixel column 10. Its y of 0 does not limit the search, as points
        // down to device y 95 are expected.
        const Vtl15IegrDraw::VerticalPoints points =
            draw.findVerticalDataPoints(QPointF(10.4, 0), unitMatrix(), data);
        // Has to hold before the loop, which indexes four expected values by the size of the
        // result.
        QCOMPARE(points.size(), 4);
        // The order is that of the data, first before second within a sample, not sorted by value.
        const QList<double> values = {20, 30, 70, 5};
        for (int i = 0; i < points.size(); ++i) {
            QCOMPARE(points.at(i).first.y, values.at(i));
            QCOMPARE(points.at(i).second, QPointF(10, 100 - values.at(i)));
        }
        QVERIFY(draw.findVerticalDataPoints(QPointF(10, 0), unitMatrix(), Vtl15IegrDraw::Samples())
                    .isEmpty());
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("referenceX");
        QTest::addColumn<double>("referenceY");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<double>("y");

        // Samples at 10, 20, 30, 40 (span 10), values 1 and 3.
        QTest::newRow("point at a sample") << "point" << qint64(20) << 0.0 << qint64(20) << 1.0;
        // 25 is midway between 20 and 30 and goes to the later sample; 2.9 picks 3, the nearer
        // value.
        QTest::newRow("point between") << "point" << qint64(25) << 2.9 << qint64(30) << 3.0;
        QTest::newRow("point beyond the last") << "point" << qint64(99) << 1.0 << qint64(40) << 1.0;
        QTest::newRow("next") << "next" << qint64(20) << 1.0 << qint64(30) << 1.0;
        // Stepping past either end stays on the end sample and still counts as success.
        QTest::newRow("next from the last") << "next" << qint64(40) << 1.0 << qint64(40) << 1.0;
        QTest::newRow("previous") << "previous" << qint64(30) << 3.0 << qint64(20) << 3.0;
        QTest::newRow("previous from the first")
            << "previous" << qint64(10) << 1.0 << qint64(10) << 1.0;
        // A reference past all samples steps back to the last one, 40, and not to 30.
        QTest::newRow("previous beyond the last")
            << "previous" << qint64(99) << 1.0 << qint64(40) << 1.0;
        // 2.0 is as far from 1 as from 3, and the tie goes to the first value.
        QTest::newRow("first, value exactly between")
            << "first" << qint64(0) << 2.0 << qint64(10) << 1.0;
        QTest::newRow("first, nearer the second")
            << "first" << qint64(0) << 2.5 << qint64(10) << 3.0;
        // A NaN reference is near to neither value, so the first one is taken.
        QTest::newRow("last, no reference value")
            << "last" << qint64(0) << kNaN << qint64(40) << 1.0;
    }

    void navigation()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, referenceX);
        QFETCH(double, referenceY);
        Vtl15IegrDraw::Samples data;
        for (qint64 t = 10; t <= 40; t += 10)
            data.append(sample(t, 1, 3));
        // One navigation row per operation, the same reference and data for each.
        using Navigation = bool (Vtl15CegrLineDraw::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                       const Vtl15IegrDraw::Samples&);
        // The Navigation type picks the overload that takes samples, as nextPoint also has one for
        // dots. An operation named in a data row must be a key here, since value() gives a null
        // pointer for an unknown one.
        const QMap<QString, Navigation> operations = {
            {"point", &Vtl15CegrLineDraw::point},
            {"next", &Vtl15CegrLineDraw::nextPoint},
            {"previous", &Vtl15CegrLineDraw::previousPoint},
            {"first", &Vtl15CegrLineDraw::firstPoint},
            {"last", &Vtl15CegrLineDraw::lastPoint}};
        Vtl15CegrLineDraw draw;
        const Navigation navigate = operations.value(operation);
        const Vtl15SmgrDot reference{referenceX, referenceY};
        // No sample has this time, so the check after the call without data shows that out was
        // left alone.
        Vtl15SmgrDot out{-1, -1};
        QVERIFY(!(draw.*navigate)(reference, out, Vtl15IegrDraw::Samples()));
        QCOMPARE(out.x, qint64(-1));
        QVERIFY((draw.*navigate)(reference, out, data));
        QFETCH(qint64, x);
        QCOMPARE(out.x, x);
        QFETCH(double, y);
        QCOMPARE(out.y, y);
    }

    void unsupportedFormsWarn()
    {
        Vtl15CegrLineDraw draw;
        Vtl15SmgrDot out;
        // An expected message has to be announced before the call that logs it, and the test fails
        // if it does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "nextPoint not supported");
        QVERIFY(!draw.nextPoint(Vtl15SmgrDot{}, out, Vtl15IegrDraw::Dots{{1, 1}}));
        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(
            draw.findVerticalDataPoints(QPointF(), unitMatrix(), Vtl15IegrDraw::Dots{}).isEmpty());
        QCOMPARE(draw.horizontalShift(unitMatrix()), 0.0);
    }
};

// Q_OBJECT in a .cpp file needs the output of moc included after the class, hence the last line.
VTL_TEST_MAIN(TstVtl15CegrLineDraw)
#include "tst_vtl15cegrlinedraw.moc"
