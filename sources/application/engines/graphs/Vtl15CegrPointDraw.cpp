/*
 * Paints dots and answers point queries straight from the dot list, with no index or cache.
 * Queries by position convert each dot to device pixels and pass over those without a finite value
 * or outside the plot. The stepping queries compare x values and rely on the list being in
 * ascending x order. Stepping past either end yields the dot at that end, so these calls return
 * false only for an empty list.
 */
#include "Vtl15CegrPointDraw.h"

#include "DrawerPainting.h"
#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <cmath>

namespace Vtl15 {

namespace {

// The device point of a dot that takes part in a search: finite and inside the plot.
bool searchable(const Vtl15SmgrDot& dot, const Vtl15CegrCoordinateMatrix& matrix, QPointF& device)
{
    // Such a dot fails before device is written, so callers may use the point only after a true
    // result.
    if (!std::isfinite(dot.y))
        return false;
    device = Vtl15IegrDraw::toDevice(dot, matrix);
    return matrix.deviceRect().contains(device);
}

// The first dot with a finite value whose x is not before the reference; data.size() when none.
int firstFiniteFrom(qint64 x, const Vtl15IegrDraw::Dots& data)
{
    for (int i = 0; i < data.size(); ++i) {
        if (std::isfinite(data.at(i).y) && data.at(i).x >= x)
            return i;
    }
    // One past the last index means none; callers must clamp it or subtract one before reading a
    // dot.
    return data.size();
}

} // namespace

Vtl15CegrPointDraw::~Vtl15CegrPointDraw() = default;

void Vtl15CegrPointDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                              const Dots& data)
{
    // The restore() at the end pairs with the state saved in begin(), so the early return must not
    // call it.
    if (!DrawerPainting::begin(painter, matrix))
        return;
    // The brush has to take the pen's colour before the next line turns the pen black.
    painter->setBrush(QBrush(painter->pen().color(), Qt::SolidPattern));
    painter->setPen(QColor(Qt::black));
    const double diameter = 2.0 * m_radius;
    for (const Vtl15SmgrDot& dot : data) {
        const QPointF p = toDevice(dot, matrix);
        if (isGrey())
            painter->drawPoint(p);
        else
            painter->drawEllipse(QRectF(p.x() - m_radius, p.y() - m_radius, diameter, diameter));
    }
    painter->restore();
}

bool Vtl15CegrPointDraw::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                          const QPointF& position,
                                          const Vtl15CegrCoordinateMatrix& matrix, int, int,
                                          const Dots& data)
{
    double bestDistance = qQNaN();
    Vtl15SmgrDot bestDot{0, qQNaN()};
    QPointF bestPoint(0, 0);
    for (const Vtl15SmgrDot& candidate : data) {
        QPointF p;
        if (!searchable(candidate, matrix, p))
            continue;
        const double d = deviceDistance(p, position);
        // NaN stands for no candidate yet. It needs its own test, because a comparison with NaN is
        // false and the first dot would never be taken.
        if (std::isnan(bestDistance) || bestDistance > d) {
            bestDistance = d;
            bestDot = candidate;
            bestPoint = p;
        }
    }
    dot = bestDot;
    devicePoint = bestPoint;
    distance = bestDistance;
    return !std::isnan(bestDistance);
}

Vtl15IegrDraw::Dots Vtl15CegrPointDraw::findNearestPoints(const QPointF& position,
                                                          double maximumDistance,
                                                          const Vtl15CegrCoordinateMatrix& matrix,
                                                          const Dots& data)
{
    Dots found;
    for (const Vtl15SmgrDot& candidate : data) {
        QPointF p;
        if (searchable(candidate, matrix, p) && deviceDistance(p, position) < maximumDistance)
            found.append(candidate);
    }
    return found;
}

Vtl15IegrDraw::VerticalPoints Vtl15CegrPointDraw::findVerticalDataPoints(
    const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, const Dots& data)
{
    VerticalPoints result;
    for (const Vtl15SmgrDot& candidate : data) {
        QPointF p;
        // Both sides are rounded to whole pixels, so 99.6 and 100.4 share column 100; the vertical
        // distance plays no part.
        if (searchable(candidate, matrix, p) && qRound(p.x()) == qRound(position.x()))
            result.append(qMakePair(candidate, p));
    }
    return result;
}

bool Vtl15CegrPointDraw::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data)
{
    if (data.isEmpty())
        return false;
    int a = 0;
    while (a < data.size() && data.at(a).x < reference.x)
        ++a;
    // With dots at x 10, 20 and 30, a reference of 25 stops at index 2 and yields 20, 5 yields 10,
    // and 40 runs to the end and yields 30.
    out = a == 0 ? data.first() : data.at(a - 1);
    return true;
}

bool Vtl15CegrPointDraw::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Dots& data)
{
    if (data.isEmpty())
        return false;
    const int last = data.size() - 1;
    // With dots at x 10, 20, 20 and 30, a reference of 20 starts at index 1, steps over both twins
    // and yields 30, while 15 yields the first 20 at once. A reference beyond the end gives 4,
    // bounded to 3.
    int i = qBound(0, firstFiniteFrom(reference.x, data), last);
    while (i < data.size() && data.at(i).x == reference.x)
        ++i;
    out = data.at(qBound(0, i, last));
    return true;
}

bool Vtl15CegrPointDraw::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Dots& data)
{
    if (data.isEmpty())
        return false;
    // One before the first match is normally already smaller in x. The loop still has work when a
    // dot of the same x but without a finite value was passed over by the search.
    int i = qMax(0, firstFiniteFrom(reference.x, data) - 1);
    while (i > 0 && data.at(i).x == reference.x)
        --i;
    out = data.at(i);
    return true;
}

bool Vtl15CegrPointDraw::firstPoint(const Vtl15SmgrDot&, Vtl15SmgrDot& out, const Dots& data)
{
    if (data.isEmpty())
        return false;
    out = data.first();
    return true;
}

// The reference is ignored: the end of the list is the same from wherever the step starts.
bool Vtl15CegrPointDraw::lastPoint(const Vtl15SmgrDot&, Vtl15SmgrDot& out, const Dots& data)
{
    if (data.isEmpty())
        return false;
    out = data.last();
    return true;
}

} // namespace Vtl15
