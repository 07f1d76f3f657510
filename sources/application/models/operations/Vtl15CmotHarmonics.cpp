/*
 * Carries a harmonics poll whose preset is forced into range on construction.
 */
#include "Vtl15CmotHarmonics.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmotHarmonics::Vtl15CmotHarmonics(Wire wire, quint32 preset)
    : m_wire(wire)
    , m_preset(preset)
{
    // The preset is unsigned, so one upper bound is enough: 1 is kept, 2 becomes 0 and the warning
    // gives the operation type.
    if (m_preset >= kPresetCount) {
        qWarning() << "invalid operation type:" << int(type());
        m_preset = 0;
    }
}

bool Vtl15CmotHarmonics::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotHarmonics>(*this, other);
}

bool Vtl15CmotHarmonics::equals(const Vtl15CmotHarmonics& other) const
{
    return type() == other.type() && m_wire == other.m_wire && m_preset == other.m_preset;
}

} // namespace Vtl15
