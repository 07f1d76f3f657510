#include "Vtl15ImotMassStorage.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15ImotMassStorage::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15ImotMassStorage>(*this, other);
}

} // namespace Vtl15
