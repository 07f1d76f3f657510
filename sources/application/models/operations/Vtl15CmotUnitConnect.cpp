/*
 * Compares connect operations, which hold no data, so matching types are enough.
 */
#include "Vtl15CmotUnitConnect.h"

namespace Vtl15 {

bool Vtl15CmotUnitConnect::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotUnitConnect>(*this, other);
}

bool Vtl15CmotUnitConnect::equals(const Vtl15CmotUnitConnect& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
