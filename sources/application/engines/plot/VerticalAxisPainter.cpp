/*
 * Draws a vertical axis in two separate passes: paintAxis for the line, title, ticks and grid, and
 * paintLabels for the texts. Both map each label value through the translator and drop those above
 * or below the plot area by the same test, so every text has its tick.
 */
#include "VerticalAxisPainter.h"
#include "PlotText.h"

#include <QtGui/QPainter>

#include <utility>

VerticalAxisPainter::VerticalAxisPainter(std::string title, std::map<double, std::string> labels,
                                         double position, bool showGrid, const QColor& colour,
                                         int labelOffset)
    : IAxisPainter(std::move(title), std::move(labels), position, showGrid, colour)
    , m_labelOffset(labelOffset)
{
}

void VerticalAxisPainter::paintAxis(QPainter& painter, const IWorldDeviceTranslator& translator,
                                    const DeviceRect& device, const DeviceMargins& margins,
                                    const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    painter.setPen(m_colour);
    // Only x is used, but the world y must still be one the translator can place:
    // WorldDeviceCosPhiTranslator maps 1.0 to mid-height, whereas 0.0 would give its off-scale
    // point and a wrong x.
    const int x = translator.toDevice(WorldPoint{m_position, 1.0}, device, margins, window).x;
    drawAxisLine(painter, x, area.bottom, x, area.top);
    drawHtmlText(painter, DeviceCoordinates{x, area.top - kTitleOffsetPixels}, m_title,
                 titleFont());
    for (const auto& label : m_labels) {
        const DeviceCoordinates d =
            translator.toDevice(WorldPoint{m_position, label.first}, device, margins, window);
        // Both edges count as inside, so a label at the very end of the window keeps its tick and
        // grid line.
        if (d.y < area.top || d.y > area.bottom) {
            continue;
        }
        painter.drawLine(d.x - kTickHalfPixels, d.y, d.x + kTickHalfPixels, d.y);
        drawGridLine(painter, area.left, d.y, area.right, d.y);
    }
}

void VerticalAxisPainter::paintLabels(QPainter& painter, const IWorldDeviceTranslator& translator,
                                      const DeviceRect& device, const DeviceMargins& margins,
                                      const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    painter.setPen(m_colour);
    for (const auto& label : m_labels) {
        const DeviceCoordinates d =
            translator.toDevice(WorldPoint{m_position, label.first}, device, margins, window);
        if (d.y < area.top || d.y > area.bottom) {
            continue;
        }
        // The negative x offset puts the text to the left of the line.
        drawLabel(painter, d, label.second, DeviceCoordinates{-m_labelOffset, 0});
    }
}
