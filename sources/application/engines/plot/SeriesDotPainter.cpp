/*
 * Maps each point of a series to device pixels and draws it as a dot, with the same dot serving as
 * the legend symbol.
 */
#include "SeriesDotPainter.h"
#include "Series.h"

#include <QtCore/QRect>
#include <QtGui/QBrush>
#include <QtGui/QPainter>

void SeriesDotPainter::paintSeries(QPainter& painter, const Series& series,
                                   const IWorldDeviceTranslator& translator,
                                   const DeviceRect& device, const DeviceMargins& margins,
                                   const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    for (const WorldPoint& point : series.points()) {
        const DeviceCoordinates d = translator.toDevice(point, device, margins, window);
        // The test looks at the dot's centre only, so a dot on the edge reaches a few pixels
        // beyond the area.
        if (containsInclusive(area, d)) {
            paintDot(painter, d);
        }
    }
}

void SeriesDotPainter::paintLegendSymbol(QPainter& painter, const DeviceCoordinates& point) const
{
    paintDot(painter, point);
}

void SeriesDotPainter::paintDot(QPainter& painter, const DeviceCoordinates& point) const
{
    painter.save();
    painter.setPen(m_colour);
    painter.setBrush(QBrush(m_colour, Qt::SolidPattern));
    // A QRect built from two corners includes both, so -3 to +2 covers six pixels in each
    // direction.
    painter.drawEllipse(QRect(QPoint(point.x - 3, point.y - 3), QPoint(point.x + 2, point.y + 2)));
    painter.restore();
}
