#include "FuzzyCompare.h"

#include <cmath>

namespace {

constexpr int kResolutionDigits = 5;

// The two values scaled to the shared resolution and rounded (halves away from zero). Rounding
// stays in doubles, so large magnitudes cannot overflow an integer; false when the scaled values
// are not finite (the caller then compares the values themselves).
bool scaledPair(double a, double b, double& sa, double& sb)
{
    // A zero has no exponent of its own; it takes the other value's.
    const bool aZero = a == 0.0;
    const bool bZero = b == 0.0;
    if (aZero && bZero) {
        sa = 0.0;
        sb = 0.0;
        return true;
    }
    const double ea = aZero ? 0.0 : std::round(std::log10(std::fabs(a)));
    const double eb = bZero ? 0.0 : std::round(std::log10(std::fabs(b)));
    const double e = aZero ? eb : (bZero ? ea : std::fmax(ea, eb));
    const double s = std::pow(10.0, e + kResolutionDigits);
    sa = std::round(s * a);
    sb = std::round(s * b);
    return std::isfinite(sa) && std::isfinite(sb);
}

bool special(double a, double b)
{
    return std::isinf(a) || std::isinf(b) || std::isnan(a) || std::isnan(b);
}

} // namespace

bool fuzzyEqual(double a, double b)
{
    if (special(a, b)) {
        return a == b;
    }
    double sa = 0.0;
    double sb = 0.0;
    if (!scaledPair(a, b, sa, sb)) {
        return a == b;
    }
    return sa == sb;
}

bool fuzzyGreater(double a, double b)
{
    if (special(a, b)) {
        return a > b;
    }
    double sa = 0.0;
    double sb = 0.0;
    if (!scaledPair(a, b, sa, sb)) {
        return a > b;
    }
    return sa > sb;
}
