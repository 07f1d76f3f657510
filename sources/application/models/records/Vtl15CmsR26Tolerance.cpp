/*
 * Builds a tolerance from three floats, storing each one as given, unchecked and unrounded.
 */
#include "Vtl15CmsR26Tolerance.h"

namespace Vtl15 {

Vtl15CmsR26Tolerance::Vtl15CmsR26Tolerance(float time, float positive, float negative)
    : m_time(time)
    , m_positive(positive)
    , m_negative(negative)
{
}

Vtl15CmsR26Tolerance::~Vtl15CmsR26Tolerance() = default;

} // namespace Vtl15
