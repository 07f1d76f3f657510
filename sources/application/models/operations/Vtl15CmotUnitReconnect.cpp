#include "Vtl15CmotUnitReconnect.h"

#include "OperationEquality.h"
#include "OperationPriorities.h"

namespace Vtl15 {

Vtl15CmotUnitReconnect::Vtl15CmotUnitReconnect()
{
    setPriority(kConnectionPriority);
}

bool Vtl15CmotUnitReconnect::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotUnitReconnect>(*this, other);
}

bool Vtl15CmotUnitReconnect::equals(const Vtl15CmotUnitReconnect& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
