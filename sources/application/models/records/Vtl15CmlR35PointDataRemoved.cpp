/*
 * Builds the base entry with kind 0; the point starts default-constructed.
 */
#include "Vtl15CmlR35PointDataRemoved.h"

namespace Vtl15 {

Vtl15CmlR35PointDataRemoved::Vtl15CmlR35PointDataRemoved()
    : Vtl15ImlR35Entry(0)
{
}

Vtl15CmlR35PointDataRemoved::~Vtl15CmlR35PointDataRemoved() = default;

} // namespace Vtl15
