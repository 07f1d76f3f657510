/*
 * Equality needs only the shared kind check and cast to succeed.
 */
#include "Vtl15ImotGsmStatus.h"

namespace Vtl15 {

bool Vtl15ImotGsmStatus::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotGsmStatus>(*this, other);
}

} // namespace Vtl15
