#pragma once

#include <QtCore/QPair>

namespace Vtl15 {

// The 2 x 2 linear system a·x + c·y = e, b·x + d·y = f solved by Cramer's rule; built from two
// points it gives the slope (x) and intercept (y) of the straight line through them.
class Cramer2x2Linear
{
public:
    // The identity system with the right-hand side (1, 0).
    Cramer2x2Linear() = default;
    // a = x1, b = x2 (as floats), c = d = 1, e = y1, f = y2.
    Cramer2x2Linear(const QPair<double, double>& first, const QPair<double, double>& second);
    // Any system: a·x + c·y = e, b·x + d·y = f.
    Cramer2x2Linear(float a, float b, float c, float d, double e, double f);
    Cramer2x2Linear(const Cramer2x2Linear&) = default;
    Cramer2x2Linear& operator=(const Cramer2x2Linear&) = default;
    virtual ~Cramer2x2Linear() = default;

    // Returns false and leaves x and y untouched when the determinant a·d − b·c is exactly 0.
    // Otherwise stores x = (d·e − c·f) / det and y = (a·f − b·e) / det, with e and f first
    // converted to float, and returns true. A NaN determinant gives NaN results.
    bool solve(double& x, double& y) const;

private:
    float m_a = 1.0f;
    float m_b = 0;
    float m_c = 0;
    float m_d = 1.0f;
    double m_e = 1.0;
    double m_f = 0;
};

} // namespace Vtl15
