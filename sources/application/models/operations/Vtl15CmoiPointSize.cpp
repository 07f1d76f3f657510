#include "Vtl15CmoiPointSize.h"

namespace Vtl15 {

bool Vtl15CmoiPointSize::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiPointSize>(*this, other);
}

bool Vtl15CmoiPointSize::equals(const Vtl15CmoiPointSize& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
