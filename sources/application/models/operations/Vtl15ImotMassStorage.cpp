/*
 * After the shared kind check and cast, no field remains to compare.
 */
#include "Vtl15ImotMassStorage.h"

namespace Vtl15 {

bool Vtl15ImotMassStorage::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotMassStorage>(*this, other);
}

} // namespace Vtl15
