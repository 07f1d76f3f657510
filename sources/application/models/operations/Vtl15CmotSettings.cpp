/*
 * Compares settings operations, for which equals looks at the type alone.
 */
#include "Vtl15CmotSettings.h"

namespace Vtl15 {

bool Vtl15CmotSettings::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotSettings>(*this, other);
}

} // namespace Vtl15
