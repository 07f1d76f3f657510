/*
 * Builds a range from two floats stored as given, without comparing them.
 */
#include "Vtl15CmsR26ValueRange.h"

namespace Vtl15 {

Vtl15CmsR26ValueRange::Vtl15CmsR26ValueRange(float minimum, float maximum)
    : m_minimum(minimum)
    , m_maximum(maximum)
{
}

Vtl15CmsR26ValueRange::~Vtl15CmsR26ValueRange() = default;

} // namespace Vtl15
