#include "Vtl15CegColorModifier.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kLargestValue = 255;

// The relative luminance of the WCAG, from the sRGB channels.
double luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QColor withValue(const QColor& c, int value)
{
    return QColor::fromHsv(c.hsvHue(), c.hsvSaturation(), value, c.alpha());
}

} // namespace

QColor Vtl15CegColorModifier::pale(const QColor& c) const
{
    return QColor::fromHsvF(c.hsvHueF(), c.hsvSaturationF() * kPaleSaturationFactor, c.valueF(),
                            1.0);
}

} // namespace Vtl15

namespace Vtl15 {

double Vtl15CegColorModifier::contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Vtl15CegColorModifier::readableOn(const QColor& text, const QColor& background)
{
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    const QColor hsv = text.toHsv();
    // A background lighter than the middle grey takes a darker text, a darker one a lighter
    // text: the luminance grows with the HSV value at a fixed hue and saturation, so the value
    // nearest to the text's own that reads is found by halving.
    const bool darken =
        contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    int reads = darken ? 0 : kLargestValue;
    int fails = hsv.value();
    if (contrastRatio(withValue(hsv, reads), background) < kReadableContrast) {
        QColor plain = darken ? QColor(Qt::black) : QColor(Qt::white);
        plain.setAlpha(text.alpha());
        return plain;
    }
    while (qAbs(reads - fails) > 1) {
        const int middle = (reads + fails) / 2;
        if (contrastRatio(withValue(hsv, middle), background) >= kReadableContrast)
            reads = middle;
        else
            fails = middle;
    }
    return withValue(hsv, reads).toRgb();
}

} // namespace Vtl15
