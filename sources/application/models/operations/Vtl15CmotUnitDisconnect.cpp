/*
 * Carries a disconnect together with the reason for it.
 */
#include "Vtl15CmotUnitDisconnect.h"

namespace Vtl15 {

Vtl15CmotUnitDisconnect::Vtl15CmotUnitDisconnect(bool lost)
    : m_lost(lost)
{
}

bool Vtl15CmotUnitDisconnect::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotUnitDisconnect>(*this, other);
}

bool Vtl15CmotUnitDisconnect::equals(const Vtl15CmotUnitDisconnect& other) const
{
    // An orderly disconnect and a lost one are unequal, as they are reported differently.
    return type() == other.type() && m_lost == other.m_lost;
}

} // namespace Vtl15
