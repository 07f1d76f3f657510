#include "Vtl15CmoiLogImport.h"

namespace Vtl15 {

bool Vtl15CmoiLogImport::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiLogImport>(*this, other);
}

bool Vtl15CmoiLogImport::equals(const Vtl15CmoiLogImport& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
