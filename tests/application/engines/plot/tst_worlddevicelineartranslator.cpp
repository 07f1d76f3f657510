/*
 * Checks the straight-line mapping between world values and widget pixels, in both directions. A
 * value's share of the world window is scaled to the plot area inside the margins, and the
 * vertical axis is flipped because device y grows downwards. Results are whole pixels and are not
 * held inside the plot area.
 */
#include "VtlTest.h"
#include "WorldDeviceLinearTranslator.h"

#include <QtTest/QtTest>

namespace {

// A 400 × 300 widget with the default margins: plot area x 80 … 320, y 60 … 240.
const DeviceRect kDevice{0, 400, 0, 300};
// The margins are equal in pairs, so exchanging left with right or top with bottom would change no
// expected value here.
const DeviceMargins kMargins{80, 80, 60, 60};

} // namespace

class TstWorldDeviceLinearTranslator : public QObject
{
    Q_OBJECT

private slots:
    void toDevice_data()
    {
        QTest::addColumn<double>("xFrom");
        QTest::addColumn<double>("xTo");
        QTest::addColumn<double>("yFrom");
        QTest::addColumn<double>("yTo");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("deviceX");
        QTest::addColumn<int>("deviceY");
        QTest::newRow("origin on the bottom-left corner")
            << 0.0 << 10.0 << 0.0 << 10.0 << 0.0 << 0.0 << 80 << 240;
        QTest::newRow("far corner on the top-right")
            << 0.0 << 10.0 << 0.0 << 10.0 << 10.0 << 10.0 << 320 << 60;
        QTest::newRow("middle") << 0.0 << 10.0 << 0.0 << 10.0 << 5.0 << 5.0 << 200 << 150;
        // 0.3125 / 10 × 240 + 80 = 87.5 and 1.25 / 10 × 180 + 60 = 82.5, both exact.
        QTest::newRow("halves away from zero")
            << 0.0 << 10.0 << 0.0 << 10.0 << 0.3125 << 1.25 << 88 << 217;
        // yFrom belongs to the bottom edge even when it is the larger value, so 10 lands on 240.
        QTest::newRow("reversed vertical window")
            << 0.0 << 10.0 << 10.0 << 0.0 << 0.0 << 10.0 << 80 << 240;
        // Nothing is clamped: x gives −0.5 × 240 + 80 = −40, and y gives 2 × 180 + 60 = 420 up
        // from the bottom, so 300 − 420 = −120.
        QTest::newRow("outside the window")
            << 0.0 << 10.0 << 0.0 << 10.0 << -5.0 << 20.0 << -40 << -120;
    }

    void toDevice()
    {
        QFETCH(double, xFrom);
        QFETCH(double, xTo);
        QFETCH(double, yFrom);
        QFETCH(double, yTo);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, deviceX);
        QFETCH(int, deviceY);
        const WorldDeviceLinearTranslator translator;
        const DeviceCoordinates d = translator.toDevice(WorldPoint{x, y}, kDevice, kMargins,
                                                        WorldRect{xFrom, xTo, yFrom, yTo});
        QCOMPARE(d.x, deviceX);
        // Height is measured up from the bottom and rounded before the flip. For 82.5 that is 83
        // and then 300 − 83 = 217; flipping first would give 217.5 and round to 218.
        QCOMPARE(d.y, deviceY);
    }

    void toWorldInvertsToDevice()
    {
        const WorldDeviceLinearTranslator translator;
        const WorldRect window{-2.0, 6.0, 100.0, 400.0};
        const WorldPoint corner =
            translator.toWorld(DeviceCoordinates{80, 60}, kDevice, kMargins, window);
        // The top-left pixel pairs the lowest x with the highest y.
        QCOMPARE(corner.first, -2.0);
        QCOMPARE(corner.second, 400.0);
        const WorldPoint middle =
            translator.toWorld(DeviceCoordinates{200, 150}, kDevice, kMargins, window);
        QCOMPARE(middle.first, 2.0);
        QCOMPARE(middle.second, 250.0);
        // The way back is exact because the middle falls on whole pixels; other values lose their
        // fraction to rounding in toDevice.
        const DeviceCoordinates back = translator.toDevice(middle, kDevice, kMargins, window);
        QCOMPARE(back, (DeviceCoordinates{200, 150}));
    }
};

VTL_TEST_MAIN(TstWorldDeviceLinearTranslator)
#include "tst_worlddevicelineartranslator.moc"
