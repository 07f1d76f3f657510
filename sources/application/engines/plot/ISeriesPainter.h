#pragma once

#include "IWorldDeviceTranslator.h"

#include <QtGui/QColor>

class QPainter;
class Series;

// Draws one series of a plot in its colour, and its symbol in the legend.
class ISeriesPainter
{
public:
    explicit ISeriesPainter(const QColor& colour)
        : m_colour(colour)
    {
    }
    virtual ~ISeriesPainter() = default;

    virtual void paintSeries(QPainter& painter, const Series& series,
                             const IWorldDeviceTranslator& translator, const DeviceRect& device,
                             const DeviceMargins& margins, const WorldRect& window) const = 0;
    virtual void paintLegendSymbol(QPainter& painter, const DeviceCoordinates& point) const = 0;

    QColor colour() const { return m_colour; }

protected:
    QColor m_colour;
};
