#pragma once

#include "IAxisPainter.h"

// The vertical axis of a plot: a line in the axis colour at world x = position from the bottom to
// the top of the plot area, its title 30 pixels above the plot area, tick marks and horizontal
// grid lines at the labels inside the plot area, labels labelOffset pixels to the left of the
// line. paintAxis and paintLabels leave the painter's pen set to the axis colour.
class VerticalAxisPainter final : public IAxisPainter
{
public:
    static constexpr int kTitleOffsetPixels = 30;
    static constexpr int kTickHalfPixels = 5;

    VerticalAxisPainter(std::string title, std::map<double, std::string> labels, double position,
                        bool showGrid, const QColor& colour, int labelOffset);

    int labelOffset() const { return m_labelOffset; }

    void paintAxis(QPainter& painter, const IWorldDeviceTranslator& translator,
                   const DeviceRect& device, const DeviceMargins& margins,
                   const WorldRect& window) const override;
    void paintLabels(QPainter& painter, const IWorldDeviceTranslator& translator,
                     const DeviceRect& device, const DeviceMargins& margins,
                     const WorldRect& window) const override;

private:
    int m_labelOffset = 0;
};
