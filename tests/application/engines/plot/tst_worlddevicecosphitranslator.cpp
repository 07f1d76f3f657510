/*
 * Checks the mapping of a power factor onto a scale that has ±1 in the middle and 0.9 and −0.9 on
 * the top and bottom edges. The vertical scale is fixed, so only the horizontal part of the world
 * window matters. Values off the scale come back as a far-away point.
 */
#include "VtlTest.h"
#include "WorldDeviceCosPhiTranslator.h"

#include <QtTest/QtTest>

namespace {

// A 400 × 300 widget with the default margins: plot area x 80 … 320, y 60 … 240 (height 180).
const DeviceRect kDevice{0, 400, 0, 300};
// The margins leave 90 pixels on either side of mid-height, y 150.
const DeviceMargins kMargins{80, 80, 60, 60};

} // namespace

class TstWorldDeviceCosPhiTranslator : public QObject
{
    Q_OBJECT

private slots:
    void toDevice_data()
    {
        QTest::addColumn<double>("cosPhi");
        QTest::addColumn<int>("deviceX");
        QTest::addColumn<int>("deviceY");
        QTest::newRow("0.9 on the top edge") << 0.9 << 200 << 60;
        // The distance from 1 sets the height: 0.05 of the 0.1 up to the edge is half of 90, so
        // 150 − 45 = 105.
        QTest::newRow("0.95 a quarter below the top") << 0.95 << 200 << 105;
        QTest::newRow("1 at mid-height") << 1.0 << 200 << 150;
        QTest::newRow("-1 at mid-height as well") << -1.0 << 200 << 150;
        QTest::newRow("-0.95 a quarter above the bottom") << -0.95 << 200 << 195;
        QTest::newRow("-0.9 on the bottom edge") << -0.9 << 200 << 240;
        // Both coordinates become 1000, although x alone would map to 200.
        QTest::newRow("0.5 off the scale") << 0.5 << 1000 << 1000;
        QTest::newRow("0 off the scale") << 0.0 << 1000 << 1000;
    }

    void toDevice()
    {
        QFETCH(double, cosPhi);
        QFETCH(int, deviceX);
        QFETCH(int, deviceY);
        const WorldDeviceCosPhiTranslator translator;
        // The window's y fields do not matter.
        const DeviceCoordinates d = translator.toDevice(WorldPoint{5.0, cosPhi}, kDevice, kMargins,
                                                        WorldRect{0.0, 10.0, -7.0, 3.0});
        QCOMPARE(d.x, deviceX);
        QCOMPARE(d.y, deviceY);
    }

    void horizontalExtentIsTakenAsMagnitude()
    {
        const WorldDeviceCosPhiTranslator translator;
        const DeviceCoordinates d = translator.toDevice(WorldPoint{7.5, 1.0}, kDevice, kMargins,
                                                        WorldRect{5.0, 15.0, 0.0, 0.0});
        // 7.5 is a quarter of the way from 5 to 15, so 80 + 240 / 4 = 140.
        QCOMPARE(d.x, 140);
        // The reverse mapping gives no position here: the middle of the plot yields 0, 0, where
        // inverting x would give 10.
        QCOMPARE(translator.toWorld(DeviceCoordinates{200, 150}, kDevice, kMargins,
                                    WorldRect{5.0, 15.0, 0.0, 0.0}),
                 (WorldPoint{0.0, 0.0}));
    }
};

VTL_TEST_MAIN(TstWorldDeviceCosPhiTranslator)
#include "tst_worlddevicecosphitranslator.moc"
