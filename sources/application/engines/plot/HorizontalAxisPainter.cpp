/*
 * Paints a horizontal axis in two passes: paintAxis() draws the line, title, ticks and grid, and
 * paintLabels() the texts, which GraphWidget calls after the series. Both run through the same
 * value-to-text map and translate each value in the same way, so every text belongs to its tick.
 */
#include "HorizontalAxisPainter.h"
#include "PlotText.h"

#include <QtGui/QPainter>

#include <utility>

HorizontalAxisPainter::HorizontalAxisPainter(std::string title,
                                             std::map<double, std::string> labels, double position,
                                             bool showGrid)
    : IAxisPainter(std::move(title), std::move(labels), position, showGrid, QColor(Qt::black))
{
}

void HorizontalAxisPainter::paintAxis(QPainter& painter, const IWorldDeviceTranslator& translator,
                                      const DeviceRect& device, const DeviceMargins& margins,
                                      const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    // The axis colour is set explicitly: drawn alone, the ticks and the title would otherwise
    // take whatever pen the painter had.
    painter.setPen(m_colour);
    // Only y is taken from the result; the ends of the line come from the plot area.
    const int y = translator.toDevice(WorldPoint{1.0, m_position}, device, margins, window).y;
    drawAxisLine(painter, area.left, y, area.right, y);
    drawHtmlText(painter, DeviceCoordinates{area.right + kTitleOffsetPixels, y}, m_title,
                 titleFont());
    for (const auto& label : m_labels) {
        const DeviceCoordinates d =
            translator.toDevice(WorldPoint{label.first, m_position}, device, margins, window);
        // Ticks may lie outside the window, as ticks() can start below its minimum, and no clip is
        // set in this pass, so they would land in the margins. Values exactly on an edge are kept.
        if (d.x < area.left || d.x > area.right) {
            continue;
        }
        // The tick is centred on the axis line, half above and half below.
        painter.drawLine(d.x, d.y - kTickHalfPixels, d.x, d.y + kTickHalfPixels);
        drawGridLine(painter, d.x, area.bottom, d.x, area.top);
    }
}

void HorizontalAxisPainter::paintLabels(QPainter& painter, const IWorldDeviceTranslator& translator,
                                        const DeviceRect& device, const DeviceMargins& margins,
                                        const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    for (const auto& label : m_labels) {
        const DeviceCoordinates d =
            translator.toDevice(WorldPoint{label.first, m_position}, device, margins, window);
        // The same test as in paintAxis(), so a text appears only where a tick was drawn; the two
        // have to be changed together.
        if (d.x < area.left || d.x > area.right) {
            continue;
        }
        // Anchored at the tick and shifted vertically only, off the axis line.
        drawLabel(painter, d, label.second, DeviceCoordinates{0, kLabelOffsetPixels});
    }
}
