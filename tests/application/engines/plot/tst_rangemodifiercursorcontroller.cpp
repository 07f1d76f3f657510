// ctest-labels: gui
#include "GraphWidget.h"
#include "RangeModifierCursorController.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

// The widget is 400 × 300 with the default margins: the plot area is 240 × 180 pixels from
// (80, 60); both windows are 40 … 60 in limits 0 … 100.
class TstRangeModifierCursorController : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        Fixture()
            : widget(nullptr)
            , controller(&widget)
            , changes(&controller, &RangeModifierCursorController::expectedRangeChanged)
        {
            widget.resize(400, 300);
            controller.addHorizontalRange(&horizontal);
            controller.addVerticalRange(&vertical);
        }

        GraphWidget widget;
        RangeModifierCursorController controller;
        QSignalSpy changes;
        ModifiableRange horizontal{0.0, 100.0, 40.0, 60.0, 1.0};
        ModifiableRange vertical{0.0, 100.0, 40.0, 60.0, 1.0};
    };

private slots:
    void movesDragTheWindowsInTheirZone_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("horizontalLow");
        QTest::addColumn<double>("verticalLow");
        // A drag of 60 pixels right (a quarter of the plot width) and 45 down (a quarter of
        // its height): the windows follow the pointer by a quarter of their width.
        QTest::newRow("plot area") << int(PlotZone) << 35.0 << 45.0;
        QTest::newRow("left margin") << int(LeftZone) << 40.0 << 45.0;
        QTest::newRow("bottom margin") << int(BottomZone) << 35.0 << 40.0;
        QTest::newRow("no zone") << int(NoZone) << 40.0 << 40.0;
    }

    void movesDragTheWindowsInTheirZone()
    {
        QFETCH(int, zone);
        QFETCH(double, horizontalLow);
        QFETCH(double, verticalLow);
        Fixture f;
        const auto z = GraphWidgetZone(zone);
        emit f.widget.graphMoveStartEvent(DeviceCoordinates{100, 100}, z);
        emit f.widget.graphMoveUpdateEvent(DeviceCoordinates{160, 145}, z);
        QCOMPARE(f.horizontal.range().first, horizontalLow);
        QCOMPARE(f.vertical.range().first, verticalLow);
        QCOMPARE(f.horizontal.range().second - f.horizontal.range().first, 20.0);
        QCOMPARE(f.changes.count(), zone == int(NoZone) ? 0 : 1);
    }

    void wheelZoomsAroundThePointer()
    {
        Fixture f;
        // The pointer at a quarter of the plot width: world x 45.
        emit f.widget.graphWheelEvent(DeviceCoordinates{140, 150}, WheelVerticalPositive,
                                      BottomZone);
        QCOMPARE(f.horizontal.range(), (ValueRange{41.0, 57.0}));
        QCOMPARE(f.vertical.range(), (ValueRange{40.0, 60.0}));
        QCOMPARE(f.changes.count(), 1);
        emit f.widget.graphWheelEvent(DeviceCoordinates{140, 150}, WheelHorizontalPositive,
                                      PlotZone);
        QCOMPARE(f.horizontal.range().first, 41.0 - 1.6);
        emit f.widget.graphWheelEvent(DeviceCoordinates{140, 150}, NoWheel, PlotZone);
        QCOMPARE(f.changes.count(), 2);
    }

    void pinchFactorsApplyToTheWindowsAtPinchStart()
    {
        Fixture f;
        const DeviceCoordinates centre{200, 150};
        // A pinch update without a start changes nothing.
        emit f.widget.graphPinchUpdateEvent(centre, 2.0, 2.0, PlotZone);
        QCOMPARE(f.changes.count(), 0);
        emit f.widget.graphPinchStartEvent(centre, PlotZone);
        emit f.widget.graphPinchUpdateEvent(centre, 2.0, 1.0, PlotZone);
        QCOMPARE(f.horizontal.range(), (ValueRange{30.0, 70.0}));
        QCOMPARE(f.vertical.range(), (ValueRange{40.0, 60.0}));
        // The next factor is again relative to the start, not to the last step.
        emit f.widget.graphPinchUpdateEvent(centre, 0.5, 1.0, PlotZone);
        QCOMPARE(f.horizontal.range(), (ValueRange{45.0, 55.0}));
        QCOMPARE(f.changes.count(), 2);
    }
};

VTL_TEST_MAIN(TstRangeModifierCursorController)
#include "tst_rangemodifiercursorcontroller.moc"
