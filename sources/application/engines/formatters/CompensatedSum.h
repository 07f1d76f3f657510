#pragma once

#include <cmath>

namespace Vtl15 {

// A running sum of doubles that carries the rounding error of every addition along (Neumaier's
// compensated summation), so that tens of thousands of small money or energy amounts add up to
// the same total as one exact addition would give. NaN until the first value; NaN values are
// skipped. A small value type.
class CompensatedSum
{
public:
    void add(double value)
    {
        if (std::isnan(value))
            return;
        if (!m_defined) {
            m_defined = true;
            m_sum = value;
            m_carry = 0.0;
            return;
        }
        const double next = m_sum + value;
        if (std::fabs(m_sum) >= std::fabs(value))
            m_carry += (m_sum - next) + value;
        else
            m_carry += (value - next) + m_sum;
        m_sum = next;
    }

    // The total; NaN while nothing was added.
    double value() const { return m_defined ? m_sum + m_carry : std::nan(""); }
    bool isDefined() const { return m_defined; }
    void clear() { *this = CompensatedSum(); }

private:
    double m_sum = 0.0;
    double m_carry = 0.0;
    bool m_defined = false;
};

} // namespace Vtl15
