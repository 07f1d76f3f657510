#pragma once

#include <QtGui/QColor>

namespace Vtl15 {

// Colour functions of the table views (light cell backgrounds).
class Vtl15CegColorModifier
{
public:
    static constexpr double kPaleSaturationFactor = 0.1;

    virtual ~Vtl15CegColorModifier() = default;

    // c's hue and value with a tenth of its saturation, fully opaque (HSV model).
    QColor pale(const QColor& c) const;
};

} // namespace Vtl15
