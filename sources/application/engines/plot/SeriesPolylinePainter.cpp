/*
 * Maps all points of a series to device pixels first, then joins neighbours with straight lines;
 * the legend symbol uses the same pen.
 */
#include "SeriesPolylinePainter.h"
#include "Series.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <vector>

void SeriesPolylinePainter::paintSeries(QPainter& painter, const Series& series,
                                        const IWorldDeviceTranslator& translator,
                                        const DeviceRect& device, const DeviceMargins& margins,
                                        const WorldRect& window) const
{
    std::vector<DeviceCoordinates> corners;
    corners.reserve(series.points().size());
    for (const WorldPoint& point : series.points()) {
        // Points outside the plot area are kept, because a segment that crosses the edge needs its
        // outer end to have the right slope.
        corners.push_back(translator.toDevice(point, device, margins, window));
    }
    setLinePen(painter);
    // Starting at 1 pairs each corner with the one before it; a series with no point or one point
    // draws nothing.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        painter.drawLine(corners[i - 1].x, corners[i - 1].y, corners[i].x, corners[i].y);
    }
}

void SeriesPolylinePainter::paintLegendSymbol(QPainter& painter,
                                              const DeviceCoordinates& point) const
{
    setLinePen(painter);
    // For a point at x 100 the symbol runs from 90 to 110.
    painter.drawLine(point.x - kSymbolHalfPixels, point.y, point.x + kSymbolHalfPixels, point.y);
}

void SeriesPolylinePainter::setLinePen(QPainter& painter) const
{
    QPen pen;
    pen.setBrush(QBrush(m_colour, Qt::SolidPattern));
    pen.setWidth(kLineWidthPixels);
    painter.setPen(pen);
}
