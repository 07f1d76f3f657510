/*
 * Builds the base entry with kind 0 and leaves the point at index 0.
 */
#include "Vtl15CmlR26PointDataRemoved.h"

namespace Vtl15 {

Vtl15CmlR26PointDataRemoved::Vtl15CmlR26PointDataRemoved()
    : Vtl15ImlR26Entry(kKind)
{
}

Vtl15CmlR26PointDataRemoved::~Vtl15CmlR26PointDataRemoved() = default;

} // namespace Vtl15
