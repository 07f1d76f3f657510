#include "Vtl15ImotGsmStatus.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15ImotGsmStatus::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15ImotGsmStatus>(*this, other);
}

} // namespace Vtl15
