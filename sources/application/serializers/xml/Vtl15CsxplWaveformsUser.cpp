/*
 * Binds the curves codec to the waveforms view's model, wire and element name; it overrides
 * nothing but the name.
 */
#include "Vtl15CsxplWaveformsUser.h"

#include "Vtl15CplWaveformsUser.h"

namespace Vtl15 {

Vtl15CsxplWaveformsUser::Vtl15CsxplWaveformsUser(Vtl15CplWaveformsUser* user, QDomElement* parent)
    : Vtl15IsxplCurvesUser(user, Wire_None, parent)
{
}

Vtl15CsxplWaveformsUser::Vtl15CsxplWaveformsUser(Vtl15CplWaveformsUser* user, Wire wire,
                                                 QDomElement* parent)
    : Vtl15IsxplCurvesUser(user, wire, parent)
{
}

QString Vtl15CsxplWaveformsUser::tagName() const
{
    // Vtl15CsxplWaveforms::readElement searches for this same text, so change both together.
    return QStringLiteral("WaveformsUser");
}

} // namespace Vtl15
