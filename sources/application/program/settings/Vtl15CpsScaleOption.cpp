/*
 * Converts thresholds in both directions with paired formulas, so each case in one method must
 * stay the inverse of the same case in the other. The factor is checked before the kind, because
 * it is a divisor in one direction or the other.
 */
#include "Vtl15CpsScaleOption.h"

#include "Vtl15NumericUtilities.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr double kPercent = 100.0;

} // namespace

Vtl15CpsScaleOption::Vtl15CpsScaleOption(const QString& name, int kind, double factor)
    : m_name(name)
    , m_kind(kind)
    , m_factor(factor)
{
}

double Vtl15CpsScaleOption::toDisplay(double stored) const
{
    if (!std::isfinite(m_factor) || m_factor == 0.0)
        return invalidDouble();
    switch (m_kind) {
    case Kind_Divisor: return stored / m_factor;
    // With a reference of 230, a stored -10 becomes 90 * 230 / 100 = 207.
    case Kind_PercentOffset: return (stored + kPercent) * m_factor / kPercent;
    case Kind_PercentOf: return stored * m_factor / kPercent;
    default: return invalidDouble();
    }
}

double Vtl15CpsScaleOption::fromDisplay(double display) const
{
    if (!std::isfinite(m_factor) || m_factor == 0.0)
        return invalidDouble();
    switch (m_kind) {
    case Kind_Divisor: return display * m_factor;
    // The way back: 207 / 230 * 100 - 100 = -10.
    case Kind_PercentOffset: return display / m_factor * kPercent - kPercent;
    case Kind_PercentOf: return display / m_factor * kPercent;
    default: return invalidDouble();
    }
}

} // namespace Vtl15
