#include "Cramer2x2Linear.h"

namespace Vtl15 {

Cramer2x2Linear::Cramer2x2Linear(const QPair<double, double>& first,
                                 const QPair<double, double>& second)
    : m_a(static_cast<float>(first.first))
    , m_b(static_cast<float>(second.first))
    , m_c(1.0f)
    , m_d(1.0f)
    , m_e(first.second)
    , m_f(second.second)
{
}

Cramer2x2Linear::Cramer2x2Linear(float a, float b, float c, float d, double e, double f)
    : m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
    , m_e(e)
    , m_f(f)
{
}

bool Cramer2x2Linear::solve(double& x, double& y) const
{
    // The products of two floats are exact in double precision, so the determinant is exactly 0
    // only when a·d equals b·c.
    const double e = static_cast<float>(m_e);
    const double f = static_cast<float>(m_f);
    const double determinant = double(m_a) * m_d - double(m_b) * m_c;
    if (determinant == 0)
        return false;
    x = (double(m_d) * e - double(m_c) * f) / determinant;
    y = (double(m_a) * f - double(m_b) * e) / determinant;
    return true;
}

} // namespace Vtl15
