#pragma once

#include <QtGui/QColor>

namespace Vtl15 {

// Colour functions of the table views (light cell backgrounds) and of texts drawn in a colour
// the user or the data give (the contrast the screens keep).
class Vtl15CegColorModifier
{
public:
    static constexpr double kPaleSaturationFactor = 0.1;
    // The least contrast of a text against its background (WCAG AA).
    static constexpr double kReadableContrast = 4.5;

    virtual ~Vtl15CegColorModifier() = default;

    // c's hue and value with a tenth of its saturation, fully opaque (HSV model).
    QColor pale(const QColor& c) const;

    // The WCAG contrast ratio of two colours (1 to 21), from their relative luminance; alpha is
    // not looked at.
    static double contrastRatio(const QColor& first, const QColor& second);
    // text as it reads on background at kReadableContrast: unchanged when it reads already,
    // otherwise with its hue, saturation and alpha and the largest HSV value that reads (on a
    // light background), or the smallest (on a dark one); black or white where none does.
    static QColor readableOn(const QColor& text, const QColor& background);
};

} // namespace Vtl15
