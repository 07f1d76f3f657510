/*
 * Paints limit bands and judges each one against the data series drawn with them. In band mode
 * draw() flattens all series into one time-ordered list with merged(), asks holds() for a verdict
 * on each limit, then maps the band's corners through the matrix to device pixels. intervalOf()
 * gives both the merging and the verdict their closed time intervals, and the saturating helpers
 * keep those positions from wrapping at the ends of the 64-bit range. Line mode skips the data
 * altogether. Point search and stepping between points are handed to the line drawer and to
 * SampleNavigation.
 */
#include "Vtl15CegrLimitDraw.h"

#include "DrawerPainting.h"
#include "SampleNavigation.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr int kPenWidth = 3;
constexpr int kHalfAlpha = 128;
// The value range above which the bands are shifted by half a unit like the bars.
constexpr double kShiftAboveHeight = 2.0;

// Overflow upwards gives the largest qint64, overflow downwards gives 0 rather than the smallest
// value. A negative sum that does not overflow is returned unchanged.
qint64 saturatedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : 0;
    return sum;
}

// Any negative result becomes 0, so a span longer than the time before it makes the interval start
// at 0: 30 - 50 gives 0.
qint64 saturatedSubtract(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference) || difference < 0)
        return 0;
    return difference;
}

bool sameInterval(const Vtl15CegrLimitDraw::Interval& a, const Vtl15CegrLimitDraw::Interval& b)
{
    return a.from == b.from && a.to == b.to;
}

// Both ends are closed, so intervals sharing a single position overlap: 1..100 and 100..150 do,
// 1..100 and 101..150 do not.
bool overlaps(const Vtl15CegrLimitDraw::Interval& a, const Vtl15CegrLimitDraw::Interval& b)
{
    return a.from <= b.to && b.from <= a.to;
}

bool within(const Vtl15CegrLimitDraw::Interval& inner, const Vtl15CegrLimitDraw::Interval& outer)
{
    return outer.from <= inner.from && inner.to <= outer.to;
}

// The sample with the lower first value (by value) and the higher second value of the two.
Vtl15SmgrPlotSample widened(const Vtl15SmgrPlotSample& current, const Vtl15SmgrPlotSample& other)
{
    // The strict comparisons keep the dot of current on a tie, and also when a value is NaN. Span
    // and time come from current, so the result still covers current's interval.
    const Vtl15SmgrDot first =
        other.first().y < current.first().y ? other.first() : current.first();
    const Vtl15SmgrDot second =
        other.second().y > current.second().y ? other.second() : current.second();
    return {first, second, current.span(), current.time()};
}

// The start of a sample as the key of navigation: time - span, 0 when negative.
qint64 limitStart(const Vtl15SmgrPlotSample& sample)
{
    return SampleNavigation::lineStart(sample);
}

QPen halfTransparentPen(int red, int green, int blue, Qt::PenStyle style = Qt::SolidLine)
{
    QColor colour(red, green, blue);
    colour.setAlpha(kHalfAlpha);
    QPen pen(colour, kPenWidth);
    pen.setStyle(style);
    return pen;
}

QBrush halfTransparentBrush(int red, int green, int blue)
{
    QColor colour(red, green, blue);
    colour.setAlpha(kHalfAlpha);
    return QBrush(colour, Qt::SolidPattern);
}

} // namespace

// A kept limit gets a green edge over a grey fill, an exceeded one an orange edge over a yellow
// fill. All are half transparent, so what lies beneath shows through.
Vtl15CegrLimitDraw::Vtl15CegrLimitDraw()
    : m_linePen(halfTransparentPen(255, 128, 0, Qt::DashLine))
    , m_okPen(halfTransparentPen(0, 255, 0))
    , m_okBrush(halfTransparentBrush(128, 128, 128))
    , m_violationPen(halfTransparentPen(255, 128, 0))
    , m_violationBrush(halfTransparentBrush(255, 255, 0))
{
}

Vtl15CegrLimitDraw::~Vtl15CegrLimitDraw() = default;

Vtl15CegrLimitDraw::Interval Vtl15CegrLimitDraw::intervalOf(const Vtl15SmgrPlotSample& sample)
{
    // Time 99 with span 50 gives 50..99, which is 50 positions. Span 0 would give 100..99, so the
    // branch below reduces it to 99..99.
    Interval interval{saturatedSubtract(saturatedAdd(sample.time(), 1), sample.span()),
                      sample.time()};
    if (interval.to < interval.from) {
        // Negative positions are raised to 0 before the cast, as the unsigned conversion would
        // turn them into huge times.
        qWarning() << " rFrom:" << Vtl15CmtDateTime(quint64(qMax<qint64>(0, interval.from))) << ">"
                   << " rTo:" << Vtl15CmtDateTime(quint64(qMax<qint64>(0, interval.to)));
        interval.from = interval.to;
    }
    return interval;
}

Vtl15IegrDraw::Samples Vtl15CegrLimitDraw::merged(const QVector<Samples>& data)
{
    // Each sample goes before the first gathered one whose time is not less than its own.
    Samples gathered;
    for (const Samples& series : data) {
        for (const Vtl15SmgrPlotSample& sample : series) {
            // The search needs gathered to stay sorted by time, which inserting at the found place
            // preserves. Among equal times the sample inserted last comes first.
            const auto at =
                std::lower_bound(gathered.begin(), gathered.end(), sample,
                                 [](const Vtl15SmgrPlotSample& a, const Vtl15SmgrPlotSample& b) {
                                     return a.time() < b.time();
                                 });
            gathered.insert(at, sample);
        }
    }
    Samples result;
    if (gathered.isEmpty())
        return result;
    // current is the pending sample: it may still be widened by the following ones and enters the
    // result only once a sample with a different interval arrives.
    Vtl15SmgrPlotSample current = gathered.first();
    for (int i = 1; i < gathered.size(); ++i) {
        const Vtl15SmgrPlotSample& next = gathered.at(i);
        const Interval currentInterval = intervalOf(current);
        const Interval nextInterval = intervalOf(next);
        if (sameInterval(currentInterval, nextInterval)) {
            current = widened(current, next);
        } else if (overlaps(currentInterval, nextInterval)) {
            // The earlier interval is emitted with the extremes of both samples, and the later
            // sample is cut to the part after it. With 1..100 (time 100, span 100) and 51..150
            // (time 150, span 100), the first piece stays 1..100 and the rest gets span 50, so
            // 101..150.
            result.append(widened(current, next));
            const qint64 span = qMax<qint64>(0, saturatedSubtract(next.time(), current.time()));
            current = Vtl15SmgrPlotSample(next.first(), next.second(), span, next.time());
        } else {
            result.append(current);
            current = next;
        }
    }
    // The last pending sample has no successor to push it out, so it is added here.
    result.append(current);
    return result;
}

// Only the upper value of a sample is compared; falling below the limit's lower value does not
// count, and reaching the upper value exactly still holds. Without data the result is true with
// anyData false, so callers must look at anyData first.
bool Vtl15CegrLimitDraw::holds(const Vtl15SmgrPlotSample& limit, const Samples& merged,
                               bool& anyData)
{
    const Interval limitInterval = intervalOf(limit);
    bool kept = true;
    anyData = false;
    for (const Vtl15SmgrPlotSample& sample : merged) {
        if (!within(intervalOf(sample), limitInterval)) {
            // The samples come in time order, so the first one outside after a match ends the
            // search. Before a match, samples outside are skipped, including those that only
            // partly reach into the limit.
            if (anyData)
                break;
            continue;
        }
        anyData = true;
        if (sample.second().y > limit.second().y) {
            kept = false;
            break;
        }
    }
    return kept;
}

// Needs a non-empty list, which draw() checks beforehand.
void Vtl15CegrLimitDraw::drawLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                  const Samples& limits) const
{
    QPen pen = isGrey() ? QPen(QColor(Qt::lightGray)) : m_linePen;
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    const double value = limits.first().second().y;
    const Vtl15CmgrRect& bounds = matrix.bounds();
    const QPointF left = matrix.mapToDevice(Vtl15CmgrPoint(bounds.left(), value));
    const QPointF right = matrix.mapToDevice(Vtl15CmgrPoint(bounds.right(), value));
    const double w = pen.widthF();
    // Both ends use the y of the left point, which keeps the line horizontal, and are drawn in by
    // half the pen width.
    painter->drawLine(
        QLineF(left.x() + w / 2, left.y() + w / 2, right.x() - w / 2, left.y() + w / 2));
}

void Vtl15CegrLimitDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                              const Samples& limits, const QVector<Samples>& data)
{
    // Once begin() has succeeded, every way out of this method has to pass through restore().
    if (limits.isEmpty() || !DrawerPainting::begin(painter, matrix))
        return;
    if (m_lineMode) {
        drawLine(painter, matrix, limits);
        painter->restore();
        return;
    }
    const Samples combined = merged(data);
    for (const Vtl15SmgrPlotSample& limit : limits) {
        bool anyData = false;
        const bool held = holds(limit, combined, anyData);
        if (!anyData)
            continue;
        if (isGrey()) {
            painter->setPen(QColor(Qt::lightGray));
            painter->setBrush(QBrush(QColor(Qt::lightGray), Qt::SolidPattern));
        } else {
            painter->setPen(held ? m_okPen : m_violationPen);
            painter->setBrush(held ? m_okBrush : m_violationBrush);
        }
        // A NaN or infinite edge has no usable device position, so that band is left out.
        if (!std::isfinite(limit.first().y) || !std::isfinite(limit.second().y))
            continue;
        const qint64 begin = saturatedSubtract(saturatedAdd(limit.time(), 1), limit.span());
        // The band ends one past the closed interval so that neighbours touch: time 99 with span
        // 50 is painted from 50 to 100, where a limit with time 149 and span 50 begins.
        const qint64 end = saturatedAdd(limit.time(), 1);
        const QPointF p1 = matrix.mapToDevice(Vtl15CmgrPoint(begin, limit.first().y));
        const QPointF p2 = matrix.mapToDevice(Vtl15CmgrPoint(begin, limit.second().y));
        const QPointF p3 = matrix.mapToDevice(Vtl15CmgrPoint(end, limit.second().y));
        // The upper edge lies above the lower one on the device: normalised to a proper rectangle.
        painter->fillRect(
            QRectF(p1.x(), p1.y() + 1, p3.x() - p1.x(), p3.y() - (p1.y() + 1)).normalized(),
            painter->brush());
        const double w = painter->pen().widthF();
        // Only the upper edge gets a line, moved inwards by half the pen width, 1.5 pixels with
        // the default pens.
        painter->drawLine(QLineF(p2.x() + w / 2, p2.y() + w / 2, p3.x() - w / 2, p3.y() + w / 2));
    }
    painter->restore();
}

bool Vtl15CegrLimitDraw::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                          const QPointF& position,
                                          const Vtl15CegrCoordinateMatrix& matrix, int a, int b,
                                          const Samples& data)
{
    // A temporary line drawer does the search, so none of this drawer's pens, brushes or modes
    // affect the result.
    Vtl15CegrLineDraw line;
    return line.findNearestPoint(dot, devicePoint, distance, position, matrix, a, b, data);
}

double Vtl15CegrLimitDraw::horizontalShift(const Vtl15CegrCoordinateMatrix& matrix)
{
    const Vtl15CmgrRect& bounds = matrix.bounds();
    // Written as a negated comparison so that a NaN height also gives no shift.
    if (!(bounds.height() > kShiftAboveHeight))
        return 0;
    const QPointF a = matrix.mapToDevice(Vtl15CmgrPoint(bounds.left(), bounds.top()));
    const QPointF b = matrix.mapToDevice(Vtl15CmgrPoint(bounds.left() + 1, bounds.top()));
    // The two points lie one horizontal unit apart, so at 10 pixels per unit the shift is 5.
    return deviceDistance(a, b) / 2;
}

bool Vtl15CegrLimitDraw::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                               const Samples& data)
{
    // Stepping passes limitStart as the key, as do nextPoint() and previousPoint(), so that all
    // three order the limits alike.
    return SampleNavigation::stepPoint(reference, out, data, &limitStart);
}

bool Vtl15CegrLimitDraw::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Samples& data)
{
    return SampleNavigation::nextPoint(reference, out, data, &limitStart, false);
}

bool Vtl15CegrLimitDraw::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Samples& data)
{
    return SampleNavigation::previousPoint(reference, out, data, &limitStart);
}

bool Vtl15CegrLimitDraw::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                    const Samples& data)
{
    return SampleNavigation::firstPoint(reference, out, data);
}

bool Vtl15CegrLimitDraw::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Samples& data)
{
    return SampleNavigation::lastPoint(reference, out, data);
}

} // namespace Vtl15
