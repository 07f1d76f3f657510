/*
 * Supplies the fallbacks behind a concrete drawer: painting plot samples does nothing, bounded
 * samples are converted and sent back through the virtual draw, and unsupported forms and queries
 * log a warning and return an empty or false result. The static helpers at the end give drawers a
 * common clip area, point mapping and pixel distance. Only the position is stored here, and it
 * must be set before a query that reads it.
 */
#include "Vtl15IegrDraw.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"

#include <QtCore/QDebug>
#include <QtGui/QVector2D>

namespace Vtl15 {

namespace {

constexpr char kDataFormatNotSupported[] = "Data format not supported";

} // namespace

Vtl15IegrDraw::~Vtl15IegrDraw() = default;

// Silent, unlike the other unsupported forms: a drawer without this overload paints nothing and
// logs nothing.
void Vtl15IegrDraw::draw(QPainter*, const Vtl15CegrCoordinateMatrix&, int, int, const Samples&) { }

void Vtl15IegrDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index,
                         int count, const BoundedSamples& data)
{
    // The call is virtual, so a drawer that overrides only the plot sample form still paints
    // bounded data. The price is a converted copy of the whole vector on each paint, which an
    // override of this overload avoids.
    draw(painter, matrix, index, count, Vtl15SmgrPlotSample::fromBounded(data));
}

void Vtl15IegrDraw::draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Dots&)
{
    qWarning() << kDataFormatNotSupported;
}

void Vtl15IegrDraw::draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Samples&,
                         const QVector<Samples>&)
{
    qWarning() << kDataFormatNotSupported;
}

// The output parameters are unnamed because they are never written; a caller must test the result
// before using them.
bool Vtl15IegrDraw::findNearestPoint(Vtl15SmgrDot&, QPointF&, double&, const QPointF&,
                                     const Vtl15CegrCoordinateMatrix&, int, int, const Samples&)
{
    qWarning() << kDataFormatNotSupported;
    return false;
}

bool Vtl15IegrDraw::findNearestPoint(Vtl15SmgrDot&, QPointF&, double&, const QPointF&,
                                     const Vtl15CegrCoordinateMatrix&, int, int, const Dots&)
{
    qWarning() << kDataFormatNotSupported;
    return false;
}

Vtl15IegrDraw::Dots Vtl15IegrDraw::findNearestPoints(const QPointF&, double,
                                                     const Vtl15CegrCoordinateMatrix&, const Dots&)
{
    // An empty result here looks the same as a search that found no dot; only the warning tells
    // them apart.
    qWarning() << kDataFormatNotSupported;
    return {};
}

Vtl15IegrDraw::VerticalPoints
Vtl15IegrDraw::findVerticalDataPoints(const QPointF&, const Vtl15CegrCoordinateMatrix&,
                                      const Samples&)
{
    qWarning() << kDataFormatNotSupported;
    return {};
}

Vtl15IegrDraw::VerticalPoints
Vtl15IegrDraw::findVerticalDataPoints(const QPointF&, const Vtl15CegrCoordinateMatrix&, const Dots&)
{
    qWarning() << kDataFormatNotSupported;
    return {};
}

// Zero leaves the scale labels where they are, so a drawer without an offset need not override
// this, and no warning is logged.
double Vtl15IegrDraw::horizontalShift(const Vtl15CegrCoordinateMatrix&)
{
    return 0;
}

// The navigation fallbacks name their operation in the warning, which shows the step a drawer
// lacks. False leaves the out dot unchanged.
bool Vtl15IegrDraw::point(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Samples&)
{
    qWarning() << "point not supported";
    return false;
}

bool Vtl15IegrDraw::nextPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Samples&)
{
    qWarning() << "nextPoint not supported";
    return false;
}

bool Vtl15IegrDraw::previousPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Samples&)
{
    qWarning() << "previousPoint not supported";
    return false;
}

bool Vtl15IegrDraw::firstPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Samples&)
{
    qWarning() << "firstPoint not supported";
    return false;
}

bool Vtl15IegrDraw::lastPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Samples&)
{
    qWarning() << "lastPoint not supported";
    return false;
}

// The dot overloads are separate virtual functions: overriding the plot sample form of a step does
// not cover this one.
bool Vtl15IegrDraw::point(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Dots&)
{
    qWarning() << "point not supported";
    return false;
}

bool Vtl15IegrDraw::nextPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Dots&)
{
    qWarning() << "nextPoint not supported";
    return false;
}

bool Vtl15IegrDraw::previousPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Dots&)
{
    qWarning() << "previousPoint not supported";
    return false;
}

bool Vtl15IegrDraw::firstPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Dots&)
{
    qWarning() << "firstPoint not supported";
    return false;
}

bool Vtl15IegrDraw::lastPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Dots&)
{
    qWarning() << "lastPoint not supported";
    return false;
}

void Vtl15IegrDraw::setPosition(int index, int count)
{
    m_index = index;
    m_count = count;
}

// The extra pixel keeps points on the far edges visible. A device rectangle at x 10 with width 100
// maps its last position to pixel 110, which a clip ending at 110 would cut off; this one ends at
// 111.
QRectF Vtl15IegrDraw::clipRect(const Vtl15CegrCoordinateMatrix& matrix)
{
    const QRectF& device = matrix.deviceRect();
    return {device.x(), device.y(), device.width() + 1, device.height() + 1};
}

// The dot is not tested against the bounds, so one outside them gets a point outside the device
// rectangle.
QPointF Vtl15IegrDraw::toDevice(const Vtl15SmgrDot& dot, const Vtl15CegrCoordinateMatrix& matrix)
{
    return matrix.mapToDevice(Vtl15CmgrPoint(dot.x, dot.y));
}

double Vtl15IegrDraw::deviceDistance(const QPointF& a, const QPointF& b)
{
    // The difference is taken in double and only then narrowed to float, so large coordinates
    // close together lose little. An offset of (3, 4) gives 5.
    return double(QVector2D(a - b).length());
}

} // namespace Vtl15
