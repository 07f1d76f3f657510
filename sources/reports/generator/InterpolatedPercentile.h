#pragma once

#include <QtCore/QVector>

namespace Reports {

// The p-th percentile (0 to 100) of a series: the linear interpolation between the sorted values
// at position p x (n - 1) / 100. NaN for p outside 0 to 100 and for a series without numbers;
// NaN values of the series are left out (they have no place in the order).
double interpolatedPercentile(const QVector<double>& series, double p);

} // namespace Reports
