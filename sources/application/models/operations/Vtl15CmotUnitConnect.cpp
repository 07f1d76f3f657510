#include "Vtl15CmotUnitConnect.h"

#include "OperationEquality.h"
#include "OperationPriorities.h"

namespace Vtl15 {

Vtl15CmotUnitConnect::Vtl15CmotUnitConnect()
{
    setPriority(kConnectionPriority);
}

bool Vtl15CmotUnitConnect::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotUnitConnect>(*this, other);
}

bool Vtl15CmotUnitConnect::equals(const Vtl15CmotUnitConnect& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
