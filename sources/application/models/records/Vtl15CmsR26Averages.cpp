/*
 * Defines the constructor that takes the flags in the order minimum, maximum, average, current.
 */
#include "Vtl15CmsR26Averages.h"

namespace Vtl15 {

Vtl15CmsR26Averages::Vtl15CmsR26Averages(bool minimum, bool maximum, bool average, bool current)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_average(average)
    , m_current(current)
{
}

Vtl15CmsR26Averages::~Vtl15CmsR26Averages() = default;

} // namespace Vtl15
