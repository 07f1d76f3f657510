#pragma once

#include <QtCore/QRect>

namespace Vtl15 {

// Size of the screen the application shows its main window on.
class Vtl15IagScreenGeometry
{
public:
    virtual ~Vtl15IagScreenGeometry() = default;

    virtual QRect geometry() const = 0;
    // At least kLargeScreenWidthPx × kLargeScreenHeightPx.
    virtual bool isHighResolution() const = 0;
};

} // namespace Vtl15
