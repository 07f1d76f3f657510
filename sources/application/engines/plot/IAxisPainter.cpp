/*
 * Keeps the contents of one plot axis and supplies the drawing steps that derived painters
 * combine: axis line, grid line and label. Each step changes the pen between save and restore, so
 * the caller's pen is back in place afterwards.
 */
#include "IAxisPainter.h"
#include "PlotText.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <utility>

IAxisPainter::IAxisPainter(std::string title, std::map<double, std::string> labels, double position,
                           bool showGrid, const QColor& colour)
    : m_title(std::move(title))
    , m_labels(std::move(labels))
    , m_position(position)
    , m_showGrid(showGrid)
    , m_colour(colour)
{
}

void IAxisPainter::drawAxisLine(QPainter& painter, int x1, int y1, int x2, int y2) const
{
    painter.save();
    painter.setPen(QPen(QBrush(m_colour), kAxisLineWidth, Qt::SolidLine));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void IAxisPainter::drawGridLine(QPainter& painter, int x1, int y1, int x2, int y2) const
{
    if (!m_showGrid) {
        return;
    }
    painter.save();
    // Starting from the current pen keeps its cap and join; only style, width and colour are
    // replaced.
    QPen pen = painter.pen();
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    pen.setColor(m_colour);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void IAxisPainter::drawLabel(QPainter& painter, const DeviceCoordinates& point,
                             const std::string& text, const DeviceCoordinates& offset) const
{
    painter.save();
    painter.setPen(m_colour);
    // The offset is in device pixels, so the label's distance does not scale with the world
    // window.
    drawHtmlText(painter, DeviceCoordinates{point.x + offset.x, point.y + offset.y}, text,
                 labelFont());
    painter.restore();
}
