/*
 * Computes a percentile by sorting a NaN-free copy of the series and interpolating between
 * neighbouring ranks.
 */
#include "InterpolatedPercentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reports {

double interpolatedPercentile(const QVector<double>& series, double p)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The negated test also rejects a NaN p, for which every comparison is false.
    if (!(p >= 0.0 && p <= 100.0))
        return kNaN;
    QVector<double> sorted;
    sorted.reserve(series.size());
    for (double value : series) {
        if (!std::isnan(value))
            sorted << value;
    }
    if (sorted.isEmpty())
        return kNaN;
    std::sort(sorted.begin(), sorted.end());
    // For 10, 20, 30, 40 and p = 50 the position is 1.5, giving 20 + 0.5 x 10 = 25.
    const double position = p * (sorted.size() - 1) / 100.0;
    const int lower = static_cast<int>(std::floor(position));
    const double fraction = position - lower;
    // The upper neighbour counts 0 beyond the end; the fraction is 0 there, so it never weighs.
    const double upper = lower + 1 < sorted.size() ? sorted.at(lower + 1) : 0.0;
    // Skips the formula, where 0 times an infinite difference would give NaN.
    if (fraction == 0.0)
        return sorted.at(lower);
    return sorted.at(lower) + fraction * (upper - sorted.at(lower));
}

} // namespace Reports
