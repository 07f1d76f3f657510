#pragma once

#include "IWorldDeviceTranslator.h"

#include <QtGui/QColor>

#include <map>
#include <string>

class QPainter;

// Base of the axis painters of a plot: an axis line at a world position of the other axis, its
// HTML title, tick marks with optional dotted grid lines, and tick labels (world value → UTF-8
// HTML text) chosen by the caller. The widget calls paintAxis before the series and paintLabels
// after them; every drawing step leaves the painter's state as it found it, except where a
// painter says otherwise.
class IAxisPainter
{
public:
    IAxisPainter(std::string title, std::map<double, std::string> labels, double position,
                 bool showGrid, const QColor& colour);
    virtual ~IAxisPainter() = default;

    virtual void paintAxis(QPainter& painter, const IWorldDeviceTranslator& translator,
                           const DeviceRect& device, const DeviceMargins& margins,
                           const WorldRect& window) const = 0;
    virtual void paintLabels(QPainter& painter, const IWorldDeviceTranslator& translator,
                             const DeviceRect& device, const DeviceMargins& margins,
                             const WorldRect& window) const = 0;

    const std::string& title() const { return m_title; }
    const std::map<double, std::string>& labels() const { return m_labels; }
    double position() const { return m_position; }
    bool showGrid() const { return m_showGrid; }
    QColor colour() const { return m_colour; }

protected:
    static constexpr int kAxisLineWidth = 2;

    // A solid line of width 2 in the axis colour.
    void drawAxisLine(QPainter& painter, int x1, int y1, int x2, int y2) const;
    // A dotted line of width 1 in the axis colour; nothing without showGrid.
    void drawGridLine(QPainter& painter, int x1, int y1, int x2, int y2) const;
    // The label text centred at point + offset in the label font, in the axis colour.
    void drawLabel(QPainter& painter, const DeviceCoordinates& point, const std::string& text,
                   const DeviceCoordinates& offset) const;

    std::string m_title;
    std::map<double, std::string> m_labels;
    double m_position = 0.0;
    bool m_showGrid = false;
    QColor m_colour;
};
