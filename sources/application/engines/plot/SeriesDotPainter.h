#pragma once

#include "ISeriesPainter.h"

// Draws every point of a series that lies in the plot area (edges included) as a filled dot of
// 6 × 6 pixels; points outside are left out.
class SeriesDotPainter final : public ISeriesPainter
{
public:
    explicit SeriesDotPainter(const QColor& colour)
        : ISeriesPainter(colour)
    {
    }

    void paintSeries(QPainter& painter, const Series& series,
                     const IWorldDeviceTranslator& translator, const DeviceRect& device,
                     const DeviceMargins& margins, const WorldRect& window) const override;
    void paintLegendSymbol(QPainter& painter, const DeviceCoordinates& point) const override;

private:
    void paintDot(QPainter& painter, const DeviceCoordinates& point) const;
};
