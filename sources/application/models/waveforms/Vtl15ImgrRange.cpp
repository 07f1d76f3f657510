/*
 * Stores two axis settings; auto scale is kept inverted as m_fixed, whose initial false makes a
 * new range scale automatically.
 */
#include "Vtl15ImgrRange.h"

namespace Vtl15 {

Vtl15ImgrRange::~Vtl15ImgrRange() = default;

bool Vtl15ImgrRange::isAutoScale() const
{
    return !m_fixed;
}

void Vtl15ImgrRange::setAutoScale(bool autoScale)
{
    m_fixed = !autoScale;
}

bool Vtl15ImgrRange::isZeroBased() const
{
    return m_zeroBased;
}

void Vtl15ImgrRange::setZeroBased(bool zeroBased)
{
    m_zeroBased = zeroBased;
}

} // namespace Vtl15
