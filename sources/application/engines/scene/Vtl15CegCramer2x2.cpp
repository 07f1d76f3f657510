/*
 * Turns a hyperbola fit into a linear system at construction and solves it on demand, so a fit can
 * be stored and solved repeatedly.
 */
#include "Vtl15CegCramer2x2.h"

namespace Vtl15 {

Vtl15CegCramer2x2::Vtl15CegCramer2x2() = default;

Vtl15CegCramer2x2::Vtl15CegCramer2x2(const QPair<double, double>& first,
                                     const QPair<double, double>& second,
                                     const QPair<double, double>& reference)
    : m_system(float(-first.second), float(-second.second), 1.0f, 1.0f,
               first.first * first.second - reference.second * first.first,
               second.first * second.second - second.first * reference.second)
    , m_g(reference.second)
{
}

Vtl15CegCramer2x2::~Vtl15CegCramer2x2() = default;

// Points with equal y make the determinant 0 and the solve fail. For (0, 2), (1, 1) and reference
// 0, u is 1 and out1 is 2.
bool Vtl15CegCramer2x2::solve(double& out1, double& u, double& ref) const
{
    double solvedU = 0;
    double solvedV = 0;
    if (!m_system.solve(solvedU, solvedV))
        return false;
    ref = m_g;
    u = solvedU;
    out1 = solvedV - solvedU * m_g;
    return true;
}

} // namespace Vtl15
