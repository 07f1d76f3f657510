/*
 * Compares reconnect operations, which hold no data of their own, by type alone.
 */
#include "Vtl15CmotUnitReconnect.h"

namespace Vtl15 {

bool Vtl15CmotUnitReconnect::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotUnitReconnect>(*this, other);
}

bool Vtl15CmotUnitReconnect::equals(const Vtl15CmotUnitReconnect& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
