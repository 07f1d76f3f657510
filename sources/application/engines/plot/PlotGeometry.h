#pragma once

#include <QtCore/QMetaType>

#include <utility>

// Value types of the plot library: device points, rectangles and margins in pixels, the world
// window of a plot, and the zone and wheel codes of the plot widget's gestures.

// A device point in pixels: origin at the widget's top-left corner, y downwards.
struct DeviceCoordinates
{
    int x = 0;
    int y = 0;

    bool operator==(const DeviceCoordinates& other) const { return x == other.x && y == other.y; }
    bool operator!=(const DeviceCoordinates& other) const { return !(*this == other); }
};

// A device rectangle; right and bottom of a widget's own rectangle are its width and height.
struct DeviceRect
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Free pixels around the plot area, in this order: left, right, bottom, top.
struct DeviceMargins
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
};

// The world window a plot shows; from and to need not be ordered (a reversed pair reverses the
// axis).
struct WorldRect
{
    double xFrom = 0.0;
    double xTo = 0.0;
    double yFrom = 0.0;
    double yTo = 0.0;
};

// A world point (x, y).
using WorldPoint = std::pair<double, double>;

// Where on the plot widget a gesture began; the codes are those the signals carry.
enum GraphWidgetZone : int {
    LeftZone = 0,
    RightZone = 1,
    BottomZone = 2,
    TopZone = 3,
    PlotZone = 4,
    NoZone = 5
};

// What a wheel turn of the plot widget was.
enum WheelEventType : int {
    NoWheel = 0,
    WheelVerticalPositive = 1,
    WheelVerticalNegative = 2,
    WheelHorizontalPositive = 3,
    WheelHorizontalNegative = 4,
    WheelBothVerticalPositive = 5,
    WheelBothVerticalNegative = 6
};

// The rectangle inside the margins of a device rectangle.
DeviceRect plotArea(const DeviceRect& device, const DeviceMargins& margins);

// A height measured upwards from the bottom edge of the device rectangle as a device y.
int flipY(int value, const DeviceRect& device);

// True when the point lies in the rectangle, edges included.
bool containsInclusive(const DeviceRect& rect, const DeviceCoordinates& point);

Q_DECLARE_METATYPE(DeviceCoordinates)
Q_DECLARE_METATYPE(GraphWidgetZone)
Q_DECLARE_METATYPE(WheelEventType)
