#include "Vtl15CegrLineDraw.h"

#include "DrawerPainting.h"
#include "LineRecording.h"
#include "SampleNavigation.h"
#include "Vtl15CegrCoordinateMatrix.h"

#include <QtCore/QLineF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <utility>

namespace Vtl15 {

using DrawerPainting::isNoPoint;

namespace {

// A sample's time, lower and upper value, of either form.
// sample(time, lower, upper) for every sample of any form, in its order.
template <typename Sample>
void forEachSample(const QVector<Vtl15SmgrPlotSample>& data, Sample&& sample)
{
    for (const Vtl15SmgrPlotSample& s : data)
        sample(s.time(), s.first().y, s.second().y);
}
template <typename Sample>
void forEachSample(const QVector<Vtl15SmgrBoundedDot>& data, Sample&& sample)
{
    for (const Vtl15SmgrBoundedDot& s : data)
        sample(s.position, s.lower.y, s.upper.y);
}
template <typename Sample>
void forEachSample(const Vtl15CmstRowOverview::Line& line, Sample&& sample)
{
    line.forEach([&](qint64 at, double lower, double upper, qint64) { sample(at, lower, upper); });
}

int sampleCount(const Vtl15CmstRowOverview::Line& line)
{
    return line.sampleCount();
}
template <typename Sample>
int sampleCount(const QVector<Sample>& data)
{
    return data.size();
}

} // namespace

Vtl15CegrLineDraw::~Vtl15CegrLineDraw() = default;

void Vtl15CegrLineDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int, int,
                             const Samples& data)
{
    drawLine(painter, matrix, data);
}

void Vtl15CegrLineDraw::draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int, int,
                             const BoundedSamples& data)
{
    drawLine(painter, matrix, data);
}

void Vtl15CegrLineDraw::drawOverviewLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                         const Vtl15CmstRowOverview::Line& line)
{
    drawLine(painter, matrix, line);
}

template <typename SampleList>
void Vtl15CegrLineDraw::drawLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                 const SampleList& data)
{
    if (!DrawerPainting::begin(painter, matrix))
        return;
    painter->setBrush(Qt::NoBrush);
    // Every point lands where mapToDevice puts it, the matrix's factors taken once.
    const Vtl15CegrCoordinateMatrix::DeviceMapping mapping = matrix.deviceMapping();
    // A recording of many series' lines makes them later, each on a thread of its own: the
    // samples and the mapping are kept by value (the samples are shared, never written).
    if (auto* recording = dynamic_cast<LineRecording*>(painter->device())) {
        recording->defer(*painter, clipRect(matrix),
                         [mapping, data](std::vector<QLineF>& segments) {
                             lineSegments(mapping, data, segments);
                         });
        painter->restore();
        return;
    }
    lineSegments(mapping, data, m_segments);
    if (!m_segments.empty())
        painter->drawLines(m_segments.data(), int(m_segments.size()));
    painter->restore();
}

template <typename SampleList>
void Vtl15CegrLineDraw::lineSegments(const Vtl15CegrCoordinateMatrix::DeviceMapping& mapping,
                                     const SampleList& data, std::vector<QLineF>& segments)
{
    // The line runs from point to point; every segment is drawn on its own (as drawLines draws
    // it, with its caps), all of them in one call: a call per segment was most of a paint of
    // many dense series. The points of one pixel column follow each other on one vertical, which
    // they cover from their lowest to their highest: a column is drawn as that one vertical
    // between the segments that enter and leave it, the same pixels with fewer segments.
    segments.clear();
    segments.reserve(2 * size_t(sampleCount(data)) + 1);
    // The column under way: its x, the device y of the first and the last point entered, its
    // lowest and highest device y and the points entered.
    struct Column
    {
        bool open = false;
        double x = 0;
        double first = 0;
        double last = 0;
        double top = 0;
        double bottom = 0;
        int points = 0;
    } column;
    // The column closed before it, and the place in segments of the segment that led from it
    // into the column under way (-1: none, or drawn for good).
    Column previous;
    std::ptrdiff_t connector = -1;
    // The stretch since the last break drew a segment.
    bool stretchDrawn = false;
    // The segment between two neighbouring columns that both draw a vertical, both of whose ends
    // lie within both verticals, covers no pixel the verticals leave (its caps and width reach no
    // further than theirs): it is taken back. Most segments of a dense line are such.
    const auto closeColumn = [&] {
        if (!column.open)
            return;
        if (column.top < column.bottom) {
            if (connector >= 0 && previous.top < previous.bottom && column.x - previous.x == 1.0
                && previous.last >= column.top && previous.last <= column.bottom
                && column.first >= previous.top && column.first <= previous.bottom
                && connector == std::ptrdiff_t(segments.size()) - 1)
                segments.pop_back();
            segments.emplace_back(column.x, column.top, column.x, column.bottom);
            stretchDrawn = true;
        }
        connector = -1;
    };
    // A sample without a point breaks the line. A stretch of one column is still drawn where it
    // holds two points (a dot where they are the same pixel); a single point draws nothing.
    const auto breakLine = [&] {
        if (column.open && !stretchDrawn && column.points > 1 && column.top == column.bottom)
            segments.emplace_back(column.x, column.top, column.x, column.bottom);
        else
            closeColumn();
        column.open = false;
        stretchDrawn = false;
        connector = -1;
    };
    const auto enter = [&](const QPointF& p) {
        if (column.open && p.x() == column.x) {
            column.last = p.y();
            column.top = std::min(column.top, p.y());
            column.bottom = std::max(column.bottom, p.y());
            ++column.points;
            return;
        }
        if (column.open) {
            closeColumn();
            previous = column;
            stretchDrawn = true;
            // A level stretch of the line, a column after another (a quantity that barely moves
            // on the plot's scale), is one segment: the same pixels as its pieces.
            if (p.y() == column.last && !segments.empty() && segments.back().y1() == p.y()
                && segments.back().y2() == p.y() && segments.back().x2() == column.x) {
                segments.back().setP2(p);
                connector = -1;
            } else {
                connector = std::ptrdiff_t(segments.size());
                segments.emplace_back(column.x, column.last, p.x(), p.y());
            }
        }
        column.open = true;
        column.x = p.x();
        column.first = column.last = column.top = column.bottom = p.y();
        column.points = 1;
    };
    forEachSample(data, [&](qint64 time, double low, double high) {
        const bool lowFinite = std::isfinite(low);
        if (!lowFinite && !std::isfinite(high)) {
            breakLine();
            return;
        }
        QPointF at = mapping.map(time, lowFinite ? low : high);
        if (isNoPoint(at)) {
            breakLine();
            return;
        }
        // A sample that stands for several values (a group of rows) runs from its lowest to its
        // highest value at its time, so that no peak of the group is lost; the line enters it at
        // the end nearer to where it comes from.
        if (lowFinite && std::isfinite(high) && high != low) {
            QPointF top = mapping.map(time, high);
            if (!isNoPoint(top) && top != at) {
                if (column.open && std::abs(column.last - top.y()) < std::abs(column.last - at.y()))
                    std::swap(at, top);
                enter(at);
                enter(top);
                return;
            }
        }
        enter(at);
    });
    breakLine();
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
