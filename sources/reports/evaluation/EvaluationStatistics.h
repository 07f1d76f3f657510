#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>

// The shared rules of the norm evaluation: how a series is named, the statistics every family
// reduces its series with, the conversion of percentage limits, the ratio guard and the daily
// windows of the IEEE 519 evaluations. Pure functions, any thread.
namespace Reports {

// The interval flag column (231, 254, 254) at the flag averaging, then the wanted value type at
// the averaging with the unit.
QVector<Vtl15::Vtl15CmgValueTypeWithUnit> seriesTypes(quint8 flagAveraging,
                                                      const Vtl15::Vtl15CmgValueType& valueType,
                                                      quint8 averaging, qint32 unit);

// The share in percent of the values within [lower, upper]; NaN counts as outside; NaN for an
// empty series.
double shareWithin(const QVector<double>& series, double lower, double upper);
// The first value, replaced by every later one that is strictly greater (smaller); NaN when
// empty.
double maximumOf(const QVector<double>& series);
double minimumOf(const QVector<double>& series);
// For each p the sorted value at index h or h + 1, h = floor(q (n - 1)) with q = p / 100 held
// to [0, 1] (a NaN p counts as 0); h + 1 when q > (h + 1) / n. An empty series gives no entries.
QMap<double, double> percentiles(const QVector<double>& series, const QList<double>& ps);

// A percentage limit x as an absolute value against the nominal value: N (x + 100) / 100.
double absoluteLimit(double nominal, double percent);

// numerator / denominator, or 0 when both are smaller in magnitude than 2^-52.
double guardedRatio(double numerator, double denominator);

// The whole days of the range (the fraction dropped) and the window of day i: from the range
// start plus i days, one day long. An end before the start is logged (" rFrom:" ... " rTo:")
// and gives zero days or an empty window.
int dayCount(const Vtl15::Vtl15CmtDateTimeRange& range);
Vtl15::Vtl15CmtDateTimeRange dayWindow(const Vtl15::Vtl15CmtDateTimeRange& range, int day);

} // namespace Reports
