#pragma once

#include "ISeriesPainter.h"

// Draws a series as a polyline 3 pixels wide through its points in order; the widget's clip
// rectangle cuts it at the plot area. Leaves its pen set on the painter.
class SeriesPolylinePainter final : public ISeriesPainter
{
public:
    static constexpr int kLineWidthPixels = 3;
    static constexpr int kSymbolHalfPixels = 10;

    explicit SeriesPolylinePainter(const QColor& colour)
        : ISeriesPainter(colour)
    {
    }

    void paintSeries(QPainter& painter, const Series& series,
                     const IWorldDeviceTranslator& translator, const DeviceRect& device,
                     const DeviceMargins& margins, const WorldRect& window) const override;
    void paintLegendSymbol(QPainter& painter, const DeviceCoordinates& point) const override;

private:
    void setLinePen(QPainter& painter) const;
};
