#include "Vtl15CegColorModifier.h"

namespace Vtl15 {

QColor Vtl15CegColorModifier::pale(const QColor& c) const
{
    return QColor::fromHsvF(c.hsvHueF(), c.hsvSaturationF() * kPaleSaturationFactor, c.valueF(),
                            1.0);
}

} // namespace Vtl15
