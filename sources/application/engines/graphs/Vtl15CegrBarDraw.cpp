#include "Vtl15CegrBarDraw.h"

#include "DrawerPainting.h"
#include "SampleNavigation.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"

#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

// The horizontal units the samples cover: last time + first span - first time, in 64 bits (so
// positions 2^32 units apart still give the right count); 0 when it overflows or is not positive.
qint64 unitCount(const Vtl15IegrDraw::Samples& data)
{
    if (data.isEmpty())
        return 0;
    qint64 sum = 0;
    qint64 units = 0;
    if (__builtin_add_overflow(data.last().time(), data.first().span(), &sum)
        || __builtin_sub_overflow(sum, data.first().time(), &units))
        return 0;
    return units > 0 ? units : 0;
}

// The left edge of the bar at index among the bars of the unit at foot.
double barLeft(const QPointF& foot, double width, int index)
{
    return foot.x() + width * 0.5 * index + width * 0.25;
}

struct BarPoints
{
    QPointF foot;
    QPointF top;
};

BarPoints barPoints(const Vtl15SmgrPlotSample& sample, const Vtl15CegrCoordinateMatrix& matrix)
{
    return {matrix.mapToDevice(Vtl15CmgrPoint(sample.time(), sample.first().y)),
            matrix.mapToDevice(Vtl15CmgrPoint(sample.time() + sample.span(), sample.second().y))};
}

// A position's drift from the pixel it was placed on, after the viewport kept it as a fraction of
// the plot's width and mapped it back.
constexpr double kPlacementDrift = 1e-6;

// Whether device x lies in the sample's unit column: from the device x of its time up to, not
// including, that of time + span, both mapped (and so rounded) as the marker steps map them, so a
// marker stepped onto a sample's time finds that sample and no neighbour, whatever the plot's
// width. A column narrower than a pixel keeps its pixel.
bool inUnitColumn(double x, const BarPoints& points)
{
    const double left = std::min(points.foot.x(), points.top.x());
    const double right = std::max({points.foot.x(), points.top.x(), left + 1.0});
    const double placed = x + kPlacementDrift;
    return placed >= left && placed < right;
}

} // namespace

Vtl15CegrBarDraw::~Vtl15CegrBarDraw() = default;

double Vtl15CegrBarDraw::barWidth(const Vtl15CegrCoordinateMatrix& matrix, const Samples& data,
                                  int n)
{
    const qint64 units = unitCount(data);
    if (n <= 0 || units == 0)
        return 1.0;
    return (matrix.deviceRect().width() / double(units)) / (n + 2) * 2;
}

qint64 Vtl15CegrBarDraw::barStart(const Vtl15SmgrPlotSample& sample)
{
    if (sample.time() == 0 || sample.time() < sample.span())
        return 0;
    return sample.time() - sample.span();
}

void Vtl15CegrBarDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index,
                            int count, const Samples& data)
{
    if (data.isEmpty() || !DrawerPainting::begin(painter, matrix))
        return;
    const double width = barWidth(matrix, data, count);
    QPen pen = painter->pen();
    QBrush brush = painter->brush();
    const QColor penColor = pen.color();
    pen.setColor(brush.color());
    brush.setColor(penColor);
    painter->setPen(pen);
    painter->setBrush(brush);
    for (const Vtl15SmgrPlotSample& sample : data) {
        const BarPoints points = barPoints(sample, matrix);
        // Normalised, so a foot above the top draws the same bar as the exchanged values.
        const QRectF bar = QRectF(barLeft(points.foot, width, index), points.foot.y(), width,
                                  points.top.y() - points.foot.y())
                               .normalized();
        painter->drawRects(&bar, 1);
    }
    painter->restore();
}

bool Vtl15CegrBarDraw::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                        const QPointF& position,
                                        const Vtl15CegrCoordinateMatrix& matrix, int, int,
                                        const Samples& data)
{
    const double width = barWidth(matrix, data, count());
    double bestDistance = qQNaN();
    Vtl15SmgrDot bestDot{0, qQNaN()};
    QPointF bestPoint(0, 0);
    const auto consider = [&](const Vtl15SmgrDot& candidate, const QPointF& p) {
        if (!std::isfinite(candidate.y) || !matrix.deviceRect().contains(p))
            return;
        const double d = deviceDistance(p, position);
        if (std::isnan(bestDistance) || bestDistance > d) {
            bestDistance = d;
            bestDot = candidate;
            bestPoint = p;
        }
    };
    for (const Vtl15SmgrPlotSample& sample : data) {
        const BarPoints points = barPoints(sample, matrix);
        const double centre = barLeft(points.foot, width, index()) + width / 2;
        consider(sample.first(), QPointF(centre, points.foot.y()));
        consider(sample.second(), QPointF(centre, points.top.y()));
    }
    dot = bestDot;
    devicePoint = bestPoint;
    distance = bestDistance;
    return !std::isnan(bestDistance);
}

Vtl15IegrDraw::VerticalPoints Vtl15CegrBarDraw::findVerticalDataPoints(
    const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, const Samples& data)
{
    VerticalPoints result;
    const double width = barWidth(matrix, data, count());
    for (const Vtl15SmgrPlotSample& sample : data) {
        const BarPoints points = barPoints(sample, matrix);
        if (inUnitColumn(position.x(), points)) {
            const double centre = barLeft(points.foot, width, index()) + width / 2;
            result.append(qMakePair(sample.first(), QPointF(centre, points.foot.y())));
            result.append(qMakePair(sample.second(), QPointF(centre, points.top.y())));
        }
    }
    return result;
}

double Vtl15CegrBarDraw::horizontalShift(const Vtl15CegrCoordinateMatrix& matrix)
{
    const Vtl15CmgrRect& bounds = matrix.bounds();
    if (bounds.width() > 0) {
        const QPointF a = matrix.mapToDevice(Vtl15CmgrPoint(bounds.left(), bounds.top()));
        const QPointF b = matrix.mapToDevice(Vtl15CmgrPoint(bounds.left() + 1, bounds.top()));
        return deviceDistance(a, b) / 2;
    }
    return matrix.deviceRect().width() / 2;
}

bool Vtl15CegrBarDraw::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data)
{
    return SampleNavigation::stepPoint(reference, out, data, &barStart);
}

bool Vtl15CegrBarDraw::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                 const Samples& data)
{
    return SampleNavigation::nextPoint(reference, out, data, &barStart);
}

bool Vtl15CegrBarDraw::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                     const Samples& data)
{
    return SampleNavigation::previousPoint(reference, out, data, &barStart);
}

bool Vtl15CegrBarDraw::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                  const Samples& data)
{
    return SampleNavigation::firstPoint(reference, out, data);
}

bool Vtl15CegrBarDraw::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                 const Samples& data)
{
    return SampleNavigation::lastPoint(reference, out, data);
}

} // namespace Vtl15
