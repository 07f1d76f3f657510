#include "Vtl15CmoiLogRecover.h"

namespace Vtl15 {

bool Vtl15CmoiLogRecover::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiLogRecover>(*this, other);
}

bool Vtl15CmoiLogRecover::equals(const Vtl15CmoiLogRecover& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
