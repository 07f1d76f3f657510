#pragma once

#include "Cramer2x2Linear.h"

#include <QtCore/QPair>

namespace Vtl15 {

// The 2 x 2 system a·u + c·v = e, b·u + d·v = f of the curve graphs, solved by Cramer's rule
// (the shared solver of the core types) in single precision, with a reference value g handed
// back beside the solution. Built from two points and a reference r it fits the hyperbola
// y = A / (x + B) + r through them: u = B and v - u·r = A.
class Vtl15CegCramer2x2
{
public:
    // The identity system: a = d = 1, b = c = 0, e = 1, f = 0, g = 0.
    Vtl15CegCramer2x2();
    // a = -y1, b = -y2, c = d = 1, e = x1·y1 - r·x1, f = x2·y2 - x2·r, g = r, with the points
    // given as (x, y) and r as the y of the third pair.
    Vtl15CegCramer2x2(const QPair<double, double>& first, const QPair<double, double>& second,
                      const QPair<double, double>& reference);
    Vtl15CegCramer2x2(const Vtl15CegCramer2x2&) = default;
    Vtl15CegCramer2x2& operator=(const Vtl15CegCramer2x2&) = default;
    virtual ~Vtl15CegCramer2x2();

    // False, with the outputs untouched, when the determinant a·d - b·c is 0. Otherwise u and v
    // solve the system (e and f taken as floats), ref = g, out1 = v - u·g, and true.
    bool solve(double& out1, double& u, double& ref) const;

private:
    Cramer2x2Linear m_system;
    double m_g = 0.0;
};

} // namespace Vtl15
