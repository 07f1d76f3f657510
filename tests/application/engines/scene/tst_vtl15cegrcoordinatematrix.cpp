#include "LogScale.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "VtlTest.h"

#include <cmath>
#include <limits>

using namespace Vtl15;

// The waveform matrix's mapping with its rounding, the scene view and the logarithmic axis.
class TstVtl15CegrCoordinateMatrix : public QObject
{
    Q_OBJECT

private:
    // Device (10, 20) 200 x 100 showing 1000..3000 and values -5..5.
    static Vtl15CegrCoordinateMatrix plotMatrix()
    {
        return {QRectF(10, 20, 200, 100),
                Vtl15CmgrRect(Vtl15CmgrPoint(1000, -5.0), Vtl15CmgrPoint(3000, 5.0))};
    }
    // Fractions of a half pixel are exact in binary here: 256 pixels over 512 units and 128
    // pixels over 64 values, or 4 pixels over 8 values.
    static Vtl15CegrCoordinateMatrix halfPixelMatrix()
    {
        return {QRectF(0, 0, 256, 4),
                Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(512, 8.0))};
    }

private slots:
    void mapToDevice_data()
    {
        QTest::addColumn<Vtl15CegrCoordinateMatrix>("matrix");
        QTest::addColumn<Vtl15CmgrPoint>("point");
        QTest::addColumn<QPointF>("device");
        const Vtl15CegrCoordinateMatrix plot = plotMatrix();
        // The smallest value lands on the bottom edge, the largest on the top edge.
        QTest::newRow("left, top") << plot << Vtl15CmgrPoint(1000, -5.0) << QPointF(10, 120);
        QTest::newRow("right, bottom") << plot << Vtl15CmgrPoint(3000, 5.0) << QPointF(210, 20);
        QTest::newRow("centre") << plot << Vtl15CmgrPoint(2000, 0.0) << QPointF(110, 70);
        QTest::newRow("whole pixels") << plot << Vtl15CmgrPoint(1013, -4.93) << QPointF(11, 119);
        const Vtl15CegrCoordinateMatrix half = halfPixelMatrix();
        // Halves go away from zero on both sides of the origin (Qt 5's qRound would give
        // (0, 4) for the negative ones).
        QTest::newRow("half pixel right, up") << half << Vtl15CmgrPoint(1, 1.0) << QPointF(1, 3);
        QTest::newRow("half pixel left, down")
            << half << Vtl15CmgrPoint(-1, -1.0) << QPointF(-1, 5);
        // The difference to left is taken in 64 bits before it becomes a double.
        const qint64 t = 1798416000123456789;
        const Vtl15CegrCoordinateMatrix time(
            QRectF(0, 0, 1000, 10),
            Vtl15CmgrRect(Vtl15CmgrPoint(t, 0.0), Vtl15CmgrPoint(t + 1000, 10.0)));
        QTest::newRow("nanoseconds of 2026")
            << time << Vtl15CmgrPoint(t + 3, 0.0) << QPointF(3, 10);
        const Vtl15CegrCoordinateMatrix flat(
            QRectF(5, 5, 100, 100), Vtl15CmgrRect(Vtl15CmgrPoint(7, 2.0), Vtl15CmgrPoint(7, 2.0)));
        QTest::newRow("zero-size bounds") << flat << Vtl15CmgrPoint(9, 3.0) << QPointF(5, 105);
        QTest::newRow("NaN value on the bottom edge")
            << plot << Vtl15CmgrPoint(2000, qQNaN()) << QPointF(110, 120);
        QTest::newRow("far outside is cut")
            << plot << Vtl15CmgrPoint(2000, 1e300) << QPointF(110, 120 - 1e9);
        QTest::newRow("far below is cut")
            << plot << Vtl15CmgrPoint(2000, -1e300) << QPointF(110, 120 + 1e9);
        QTest::newRow("infinity is cut")
            << plot << Vtl15CmgrPoint(2000, qInf()) << QPointF(110, 120 - 1e9);
        // 2.5 and 1.5 pixels, either side of the origin.
        QTest::newRow("halves with whole parts") << half << Vtl15CmgrPoint(5, 3.0) << QPointF(3, 2);
        QTest::newRow("negative halves with whole parts")
            << half << Vtl15CmgrPoint(-5, -3.0) << QPointF(-3, 6);
        // One pixel per value: the largest double below a half stays below it.
        const Vtl15CegrCoordinateMatrix unit(
            QRectF(0, 0, 1, 1), Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(1, 1.0)));
        QTest::newRow("just below a half")
            << unit << Vtl15CmgrPoint(0, 0.49999999999999994) << QPointF(0, 1);
        QTest::newRow("just below minus a half")
            << unit << Vtl15CmgrPoint(0, -0.49999999999999994) << QPointF(0, 1);
        // Half a billion and a half pixels, below the cut: rounded away from zero.
        QTest::newRow("a half near the cut")
            << unit << Vtl15CmgrPoint(0, 999999999.5) << QPointF(0, 1 - 1e9);
        // A span of 8e18 nanoseconds over 1000 pixels: the middle and the right edge.
        const Vtl15CegrCoordinateMatrix huge(
            QRectF(0, 0, 1000, 10),
            Vtl15CmgrRect(Vtl15CmgrPoint(-4000000000000000000, 0.0),
                          Vtl15CmgrPoint(4000000000000000000, 10.0)));
        QTest::newRow("huge span, middle") << huge << Vtl15CmgrPoint(0, 5.0) << QPointF(500, 5);
        QTest::newRow("huge span, right")
            << huge << Vtl15CmgrPoint(4000000000000000000, 10.0) << QPointF(1000, 0);
        // A series without values has NaN bounds: its points land on the bottom edge.
        const Vtl15CegrCoordinateMatrix valueless(
            QRectF(0, 0, 100, 50),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, qQNaN()), Vtl15CmgrPoint(100, qQNaN())));
        QTest::newRow("NaN bounds") << valueless << Vtl15CmgrPoint(50, 3.0) << QPointF(50, 50);
    }

    // A run of points mapped with the factors taken once lands where each single point does.
    void mapToDevice()
    {
        QFETCH(Vtl15CegrCoordinateMatrix, matrix);
        QFETCH(Vtl15CmgrPoint, point);
        QFETCH(QPointF, device);
        QCOMPARE(matrix.mapToDevice(point), device);
        QCOMPARE(matrix.deviceMapping().map(point.x(), point.y()), device);
    }

    // Every half, and the doubles beside it, rounded as std::round rounds them (half away from
    // zero), in both forms.
    void roundsEveryHalfAwayFromZero()
    {
        const Vtl15CegrCoordinateMatrix unit(
            QRectF(0, 0, 1, 1), Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(1, 1.0)));
        const Vtl15CegrCoordinateMatrix::DeviceMapping mapping = unit.deviceMapping();
        for (const double whole : {0.0, 1.0, 2.0, 7.0, 1e6, 123456789.0, 999999998.0}) {
            for (const double sign : {1.0, -1.0}) {
                const double half = sign * (whole + 0.5);
                for (const double v :
                     {std::nextafter(half, 0.0), half, std::nextafter(half, sign * 2e9)}) {
                    const QPointF expected(0, 1 - std::round(v));
                    QCOMPARE(unit.mapToDevice(Vtl15CmgrPoint(0, v)), expected);
                    QCOMPARE(mapping.map(0, v), expected);
                }
            }
        }
    }

    void mapToDeviceInsideGivesNoPointOutside()
    {
        const Vtl15CegrCoordinateMatrix plot = plotMatrix();
        QCOMPARE(plot.mapToDeviceInside(Vtl15CmgrPoint(3000, 5.0)), QPointF(210, 20));
        QCOMPARE(plot.mapToDeviceInside(Vtl15CmgrPoint(999, -5.0)), QPointF(0, 0));
        QCOMPARE(plot.mapToDeviceInside(Vtl15CmgrPoint(2000, 5.5)), QPointF(0, 0));
    }

    void mapToScene_data()
    {
        QTest::addColumn<QPointF>("device");
        QTest::addColumn<Vtl15CmgrPoint>("scene");
        // Not mirrored: the device's top edge gives the smaller value.
        QTest::newRow("top-left corner") << QPointF(0, 0) << Vtl15CmgrPoint(0, 0.0);
        QTest::newRow("bottom-right corner") << QPointF(256, 4) << Vtl15CmgrPoint(512, 8.0);
        QTest::newRow("half unit right") << QPointF(0.25, 0) << Vtl15CmgrPoint(1, 0.0);
        QTest::newRow("half unit left") << QPointF(-0.25, 0) << Vtl15CmgrPoint(-1, 0.0);
        // One pixel is two values; a quarter of a pixel is half a value, rounded up.
        QTest::newRow("value rounded before top is added")
            << QPointF(0, 0.25) << Vtl15CmgrPoint(0, 1.0);
        QTest::newRow("value rounded down") << QPointF(0, 0.2) << Vtl15CmgrPoint(0, 0.0);
    }

    void mapToScene()
    {
        QFETCH(QPointF, device);
        QTEST(halfPixelMatrix().mapToScene(device), "scene");
    }

    void mapToSceneOfAnEmptyDeviceGivesTheCorner()
    {
        const Vtl15CegrCoordinateMatrix empty(QRectF(10, 10, 0, 0), plotMatrix().bounds());
        QCOMPARE(empty.mapToScene(QPointF(50, 50)), Vtl15CmgrPoint(1000, -5.0));
    }

    void sceneViewKeepsBothRectangles()
    {
        Vtl15CegeCoordinateMatrix view(
            QRectF(1, 2, 3, 4), Vtl15CmgeRect64(Vtl15CmgePoint64(-10, 5), Vtl15CmgePoint64(30, 2)));
        QCOMPARE(view.sceneWidth(), qint64(40));
        QCOMPARE(view.sceneHeight(), qint64(-3));
        view.deviceRect().setWidth(30);
        view.sceneRect().setBottom(9);
        const Vtl15CegeCoordinateMatrix copy = view;
        QCOMPARE(copy.deviceRect(), QRectF(1, 2, 30, 4));
        QCOMPARE(copy.sceneHeight(), qint64(4));
    }

    void logScale_data()
    {
        QTest::addColumn<qint64>("linear");
        QTest::addColumn<qint64>("scaled");
        QTest::newRow("1") << qint64(1) << qint64(0);
        QTest::newRow("2") << qint64(2) << qint64(1262611);
        QTest::newRow("10") << qint64(10) << qint64(4194304);
        QTest::newRow("100") << qint64(100) << qint64(8388608);
        QTest::newRow("0") << qint64(0) << qint64(0);
        QTest::newRow("-5") << qint64(-5) << qint64(0);
    }

    void logScale()
    {
        QFETCH(qint64, linear);
        QTEST(logScaled(linear), "scaled");
    }

    void logUnscaledInvertsWholeOrders()
    {
        QCOMPARE(logUnscaled(4194304), qint64(10));
        QCOMPARE(logUnscaled(0), qint64(1));
        for (const qint64 order : {1, 2, 3, 7, 25, 50, 2500, 9000})
            QCOMPARE(logUnscaled(logScaled(order)), order);
        // Twenty decades are beyond qint64: cut, not undefined.
        QCOMPARE(logUnscaled(20 * 4194304LL), std::numeric_limits<qint64>::max());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegrCoordinateMatrix)
#include "tst_vtl15cegrcoordinatematrix.moc"
