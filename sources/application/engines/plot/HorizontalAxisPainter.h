#pragma once

#include "IAxisPainter.h"

// The horizontal axis of a plot: a black line at world y = position across the plot area, its
// title to the right of the plot area, tick marks and vertical grid lines at the labels inside
// the plot area, labels 20 pixels below the line.
class HorizontalAxisPainter final : public IAxisPainter
{
public:
    static constexpr int kTitleOffsetPixels = 80;
    static constexpr int kTickHalfPixels = 5;
    static constexpr int kLabelOffsetPixels = 20;

    HorizontalAxisPainter(std::string title, std::map<double, std::string> labels, double position,
                          bool showGrid);

    // Sets the painter's pen to the axis colour (it stays set), so that the ticks and the title
    // are black whatever was drawn before.
    void paintAxis(QPainter& painter, const IWorldDeviceTranslator& translator,
                   const DeviceRect& device, const DeviceMargins& margins,
                   const WorldRect& window) const override;
    void paintLabels(QPainter& painter, const IWorldDeviceTranslator& translator,
                     const DeviceRect& device, const DeviceMargins& margins,
                     const WorldRect& window) const override;
};
