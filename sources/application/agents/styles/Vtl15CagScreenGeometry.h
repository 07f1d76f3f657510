#pragma once

#include "Vtl15IagScreenGeometry.h"

namespace Vtl15 {

// Geometry of the first screen the GUI application knows; GUI thread.
class Vtl15CagScreenGeometry : public Vtl15IagScreenGeometry
{
public:
    static constexpr int kLargeScreenWidthPx = 1680;
    static constexpr int kLargeScreenHeightPx = 1050;

    ~Vtl15CagScreenGeometry() override;

    // The first screen of QGuiApplication::screens(); a null rectangle when there is none.
    QRect geometry() const override;
    bool isHighResolution() const override;
};

} // namespace Vtl15
