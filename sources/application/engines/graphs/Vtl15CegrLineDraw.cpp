#include "Vtl15CegrLineDraw.h"

#include "DrawerPainting.h"
#include "SampleNavigation.h"
#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QLineF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace Vtl15 {

using DrawerPainting::isNoPoint;

Vtl15CegrLineDraw::~Vtl15CegrLineDraw() = default;

void Vtl15CegrLineDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int, int,
                             const Samples& data)
{
    if (!DrawerPainting::begin(painter, matrix))
        return;
    painter->setBrush(Qt::NoBrush);
    const Vtl15CegrCoordinateMatrix::DeviceMapping mapping = matrix.deviceMapping();
    QPointF previous(0, 0);
    for (const Vtl15SmgrPlotSample& sample : data) {
        const bool present = std::isfinite(sample.first().y) || std::isfinite(sample.second().y);
        QPointF current(0, 0);
        if (present)
            current = mapping.map(sample.time(), sample.first().y);
        if (!isNoPoint(current) && !isNoPoint(previous)) {
            // One call per segment, so a gap costs nothing.
            const QLineF segment(previous, current);
            painter->drawLines(&segment, 1);
        }
        previous = current;
    }
    painter->restore();
}

void Vtl15CegrLineDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                             const Dots& data)
{
    if (!DrawerPainting::begin(painter, matrix))
        return;
    painter->setBrush(Qt::NoBrush);
    QPainterPath path;
    bool connected = false;
    QPointF last(0, 0);
    for (const Vtl15SmgrDot& dot : data) {
        if (std::isfinite(dot.y)) {
            last = toDevice(dot, matrix);
            if (connected)
                path.lineTo(last);
            else
                path.moveTo(last);
            connected = true;
        } else if (connected) {
            // The end of a segment before a gap stays visible, even a segment of one dot.
            painter->drawPoints(&last, 1);
            connected = false;
        }
    }
    // A segment of one dot at the very end is a point as well: a path of a lone moveTo draws
    // nothing, and the newest value would not be shown.
    if (connected)
        painter->drawPoints(&last, 1);
    painter->drawPath(path);
    painter->restore();
}

bool Vtl15CegrLineDraw::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                         const QPointF& position,
                                         const Vtl15CegrCoordinateMatrix& matrix, int, int,
                                         const Samples& data)
{
    double bestDistance = qQNaN();
    Vtl15SmgrDot bestDot{0, qQNaN()};
    QPointF bestPoint(0, 0);
    const auto consider = [&](const Vtl15SmgrDot& candidate) {
        if (!std::isfinite(candidate.y))
            return;
        const QPointF p = toDevice(candidate, matrix);
        if (!matrix.deviceRect().contains(p))
            return;
        const double d = deviceDistance(p, position);
        if (std::isnan(bestDistance) || bestDistance > d) {
            bestDistance = d;
            bestDot = candidate;
            bestPoint = p;
        }
    };
    for (const Vtl15SmgrPlotSample& sample : data) {
        consider(sample.first());
        consider(sample.second());
    }
    dot = bestDot;
    devicePoint = bestPoint;
    distance = bestDistance;
    return !std::isnan(bestDistance);
}

Vtl15IegrDraw::VerticalPoints Vtl15CegrLineDraw::findVerticalDataPoints(
    const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, const Samples& data)
{
    VerticalPoints result;
    const auto consider = [&](const Vtl15SmgrDot& candidate) {
        const QPointF p = toDevice(candidate, matrix);
        if (matrix.deviceRect().contains(p) && qRound(p.x()) == qRound(position.x()))
            result.append(qMakePair(candidate, p));
    };
    for (const Vtl15SmgrPlotSample& sample : data) {
        const Vtl15SmgrDot& first = sample.first();
        const Vtl15SmgrDot& second = sample.second();
        if (std::isfinite(first.y))
            consider(first);
        if (std::isfinite(second.y) && (second.x != first.x || second.y != first.y))
            consider(second);
    }
    return result;
}

bool Vtl15CegrLineDraw::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data)
{
    if (data.isEmpty())
        return false;
    int i = 0;
    while (i < data.size() && data.at(i).time() < reference.x)
        ++i;
    const Vtl15SmgrPlotSample& sample = data.at(qMin(i, data.size() - 1));
    out = SampleNavigation::chosenDot(sample, SampleNavigation::takesSecond(sample, reference.y));
    return true;
}

bool Vtl15CegrLineDraw::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                  const Samples& data)
{
    return SampleNavigation::nextPoint(reference, out, data, &SampleNavigation::lineStart);
}

bool Vtl15CegrLineDraw::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                      const Samples& data)
{
    return SampleNavigation::previousPoint(reference, out, data, &SampleNavigation::lineStart);
}

bool Vtl15CegrLineDraw::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Samples& data)
{
    return SampleNavigation::firstPoint(reference, out, data);
}

bool Vtl15CegrLineDraw::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                  const Samples& data)
{
    return SampleNavigation::lastPoint(reference, out, data);
}

} // namespace Vtl15
