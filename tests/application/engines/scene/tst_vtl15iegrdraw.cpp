/*
 * Exercises Vtl15IegrDraw through a subclass that overrides nothing, so every call lands in the
 * base class. Unsupported drawing, search and navigation calls must log a warning, return false or
 * an empty result and leave their output arguments alone. The static helpers are checked against
 * the same matrix() that the drawing and search calls receive, and the plot samples are checked on
 * their own first.
 */
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15SmgrPlotSample.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace Vtl15;

namespace {

// The base alone: every default.
class PlainDraw : public Vtl15IegrDraw
{
};

Vtl15CegrCoordinateMatrix matrix()
{
    // 1024 units across 128 pixels make 8 units a pixel, and 10 values over 50 pixels make 5
    // pixels a value. Expected numbers in the helper test depend on these figures.
    return {QRectF(10, 20, 128, 50),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(1024, 10.0))};
}

} // namespace

// The drawing interface's defaults, its shared helpers and the plot samples it draws.
class TstVtl15IegrDraw : public QObject
{
    Q_OBJECT

private slots:
    void plotSampleDefaultsAndBoundedSamples()
    {
        const Vtl15SmgrPlotSample empty;
        QCOMPARE(empty.first().x, qint64(0));
        // An empty sample has NaN as both values, while its positions and times are 0, so it
        // cannot pass for a measured value of 0.
        QVERIFY(std::isnan(empty.first().y));
        QVERIFY(std::isnan(empty.second().y));
        QCOMPARE(empty.span(), qint64(0));
        QCOMPARE(empty.time(), qint64(0));

        // A bounded sample of a plot model: lower first, upper second, width as span.
        const Vtl15SmgrBoundedDot bounded{{100, -2.0}, {140, 3.5}, 60, 130};
        const Vtl15SmgrPlotSamples samples =
            Vtl15SmgrPlotSample::fromBounded({bounded, Vtl15SmgrBoundedDot::single(200, qQNaN())});
        QCOMPARE(samples.size(), 2);
        QCOMPARE(samples.at(0).first().x, qint64(100));
        QCOMPARE(samples.at(0).first().y, -2.0);
        QCOMPARE(samples.at(0).second().x, qint64(140));
        QCOMPARE(samples.at(0).second().y, 3.5);
        // Span and time are taken over, not computed: the ends lie 40 apart and their middle is
        // 120, yet the sample reports 60 and 130.
        QCOMPARE(samples.at(0).span(), qint64(60));
        QCOMPARE(samples.at(0).time(), qint64(130));
        // A single dot has its own position, 200, as its time.
        QCOMPARE(samples.at(1).time(), qint64(200));
        QVERIFY(std::isnan(samples.at(1).second().y));
    }

    void defaultsWarnAndLeaveOutputs()
    {
        PlainDraw draw;
        Vtl15IegrDraw& base = draw;
        const Vtl15SmgrPlotSamples samples{Vtl15SmgrPlotSample({1, 1.0}, {1, 2.0}, 1, 1)};
        const QVector<Vtl15SmgrDot> dots{{1, 1.0}};
        // The outputs start with values that differ from zero and from the sample data, so a
        // default that wrote to them would be noticed below.
        Vtl15SmgrDot dot{5, 6.0};
        QPointF device(7, 8);
        double distance = 9;

        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter painter(&image);
            // Plot samples draw nothing and say nothing; the other forms are not supported.
            base.draw(&painter, matrix(), 0, 1, samples);
            // Each expected message is used up by one warning, so it is registered anew before
            // every call that must warn.
            QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
            base.draw(&painter, matrix(), dots);
            QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
            base.draw(&painter, matrix(), samples, {samples});
        }
        QCOMPARE(image.pixel(5, 5), QColor(Qt::white).rgb());

        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(!base.findNearestPoint(dot, device, distance, {0, 0}, matrix(), 0, 0, samples));
        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(!base.findNearestPoint(dot, device, distance, {0, 0}, matrix(), 0, 0, dots));
        QCOMPARE(dot.x, qint64(5));
        QCOMPARE(device, QPointF(7, 8));
        QCOMPARE(distance, 9.0);
        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(base.findNearestPoints({0, 0}, 5, matrix(), dots).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(base.findVerticalDataPoints({0, 0}, matrix(), samples).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Data format not supported");
        QVERIFY(base.findVerticalDataPoints({0, 0}, matrix(), dots).isEmpty());
        QCOMPARE(base.horizontalShift(matrix()), 0.0);
    }

    void navigationDefaults_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        // The number is an index into both function tables of navigationDefaults(), so the rows
        // and the tables must keep the same order.
        QTest::newRow("point") << 0 << "point not supported";
        QTest::newRow("nextPoint") << 1 << "nextPoint not supported";
        QTest::newRow("previousPoint") << 2 << "previousPoint not supported";
        QTest::newRow("firstPoint") << 3 << "firstPoint not supported";
        QTest::newRow("lastPoint") << 4 << "lastPoint not supported";
    }

    void navigationDefaults()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        PlainDraw draw;
        Vtl15IegrDraw& base = draw;
        const Vtl15SmgrPlotSamples samples{Vtl15SmgrPlotSample({1, 1.0}, {1, 2.0}, 1, 1)};
        const QVector<Vtl15SmgrDot> dots{{1, 1.0}};
        using SampleOperation = bool (Vtl15IegrDraw::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                        const Vtl15IegrDraw::Samples&);
        using DotOperation =
            bool (Vtl15IegrDraw::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Vtl15IegrDraw::Dots&);
        // Each name is overloaded for samples and for dots; the element type of the array selects
        // the overload. Operation 1 is nextPoint in this table and in the next.
        const SampleOperation sampleOperations[] = {
            &Vtl15IegrDraw::point, &Vtl15IegrDraw::nextPoint, &Vtl15IegrDraw::previousPoint,
            &Vtl15IegrDraw::firstPoint, &Vtl15IegrDraw::lastPoint};
        const DotOperation dotOperations[] = {
            &Vtl15IegrDraw::point, &Vtl15IegrDraw::nextPoint, &Vtl15IegrDraw::previousPoint,
            &Vtl15IegrDraw::firstPoint, &Vtl15IegrDraw::lastPoint};
        // Neither number occurs in the samples or dots, so a point copied out by mistake would
        // change them.
        Vtl15SmgrDot out{42, 4.2};
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QVERIFY(!(base.*sampleOperations[operation])({1, 1.0}, out, samples));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QVERIFY(!(base.*dotOperations[operation])({1, 1.0}, out, dots));
        QCOMPARE(out.x, qint64(42));
        QCOMPARE(out.y, 4.2);
    }

    void stateFlags()
    {
        PlainDraw draw;
        QVERIFY(!draw.isGrey());
        // -1 marks a position that was never set, since 0 would be a real index.
        QCOMPARE(draw.index(), -1);
        QCOMPARE(draw.count(), -1);
        draw.setGrey(true);
        draw.setPosition(2, 3);
        QVERIFY(draw.isGrey());
        QCOMPARE(draw.index(), 2);
        QCOMPARE(draw.count(), 3);
    }

    void sharedHelpers()
    {
        // One pixel wider and taller than the device rectangle, 129 by 51 instead of 128 by 50,
        // with the origin unchanged. The far edges at x 138 and y 70 thus lie inside it.
        QCOMPARE(Vtl15IegrDraw::clipRect(matrix()), QRectF(10, 20, 129, 51));
        // Whole pixels through the matrix: 4 units are half a pixel, rounded up.
        QCOMPARE(Vtl15IegrDraw::toDevice({4, 10.0}, matrix()), QPointF(11, 20));
        // Device y grows downwards, so value 0 is at the bottom edge, 20 + 50 = 70, and value 10
        // at the top, 20.
        QCOMPARE(Vtl15IegrDraw::toDevice({0, 0.0}, matrix()), QPointF(10, 70));
        QCOMPARE(Vtl15IegrDraw::deviceDistance({0, 0}, {3, 4}), 5.0);
        // Single precision: 0.1 is not a float.
        QCOMPARE(Vtl15IegrDraw::deviceDistance({0, 0}, {0.1, 0}), double(0.1f));
        // Compared exactly, because the difference is tiny: 0.1 as a float is about 0.1000000015.
        QVERIFY(Vtl15IegrDraw::deviceDistance({0, 0}, {0.1, 0}) != 0.1);
    }
};

VTL_TEST_MAIN(TstVtl15IegrDraw)
#include "tst_vtl15iegrdraw.moc"
