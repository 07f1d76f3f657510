#include "EvaluationStatistics.h"

#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr quint8 kFlagsChannel = 254;
constexpr qint32 kFlagsValue = 254;
constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr double kRatioEpsilon = 2.220446e-16;

// The range's start and end, the start set to the end (with the warning) when the end precedes
// it.
QPair<quint64, quint64> orderedEnds(Vtl15::Vtl15CmtDateTime from, Vtl15::Vtl15CmtDateTime to)
{
    if (to < from) {
        qWarning().nospace() << " rFrom:" << from << ">"
                             << " rTo:" << to;
        from = to;
    }
    return qMakePair(from.nanoseconds(), to.nanoseconds());
}

} // namespace

QVector<Vtl15::Vtl15CmgValueTypeWithUnit> seriesTypes(quint8 flagAveraging,
                                                      const Vtl15::Vtl15CmgValueType& valueType,
                                                      quint8 averaging, qint32 unit)
{
    return {Vtl15::Vtl15CmgValueTypeWithUnit(
                Vtl15::Vtl15CmgValueType(Vtl15::MTTimeFlags, kFlagsChannel, kFlagsValue),
                Vtl15::Averaging(flagAveraging), Vtl15::Vtl15CmgValueTypeWithUnit::kDefaultUnit),
            Vtl15::Vtl15CmgValueTypeWithUnit(valueType, Vtl15::Averaging(averaging), unit)};
}

double shareWithin(const QVector<double>& series, double lower, double upper)
{
    if (series.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    const auto within = std::count_if(series.begin(), series.end(),
                                      [&](double v) { return lower <= v && v <= upper; });
    return double(within) * 100.0 / double(series.size());
}

double maximumOf(const QVector<double>& series)
{
    if (series.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double result = series.first();
    for (double v : series) {
        if (v > result)
            result = v;
    }
    return result;
}

double minimumOf(const QVector<double>& series)
{
    if (series.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double result = series.first();
    for (double v : series) {
        if (v < result)
            result = v;
    }
    return result;
}

QMap<double, double> percentiles(const QVector<double>& series, const QList<double>& ps)
{
    QMap<double, double> result;
    if (series.isEmpty())
        return result;
    // NaN values have no place in the order; they sort last so that the order stays defined.
    const auto before = [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; };
    const int n = series.size();
    // The rank of each p, in ascending order of rank.
    QVector<QPair<int, double>> ranks;
    ranks.reserve(ps.size());
    for (double p : ps) {
        // p / 100, not p x 0.01: 95 x 0.01 lies above 19 / 20 in double precision and would
        // take the next rank of a series whose 95 % fall exactly on a value (20, 40, 1000
        // values); the quotient and h + 1 over n are both the nearest doubles of their ratios
        // and compare as the ratios do.
        double q = p / 100.0;
        if (q > 1.0)
            q = 1.0;
        else if (!(q > 0.0))
            q = 0.0;
        const int h = int(std::floor(q * (n - 1)));
        ranks << qMakePair(std::min(q > double(h + 1) / n ? h + 1 : h, n - 1), p);
    }
    std::sort(
        ranks.begin(), ranks.end(),
        [](const QPair<int, double>& a, const QPair<int, double>& b) { return a.first < b.first; });
    QVector<double> sorted;
    // The values before this position are placed: none after it precedes them.
    int placed = 0;
    for (const QPair<int, double>& rank : qAsConst(ranks)) {
        const int index = rank.first;
        double value = 0.0;
        if (index == n - 1) {
            // The last rank is the greatest value: a scan, no copy.
            value = *std::max_element(series.begin(), series.end(), before);
        } else if (index == 0) {
            value = *std::min_element(series.begin(), series.end(), before);
        } else {
            // Only the element of that rank is needed: a year of ten-second values is not sorted
            // whole for each percentile, and each next rank is selected among the values after
            // the previous one.
            if (sorted.isEmpty())
                sorted = series;
            if (index >= placed) {
                std::nth_element(sorted.begin() + placed, sorted.begin() + index, sorted.end(),
                                 before);
                placed = index + 1;
            }
            value = sorted.at(index);
        }
        result.insert(rank.second, value);
    }
    return result;
}

double absoluteLimit(double nominal, double percent)
{
    return nominal * (percent + 100.0) / 100.0;
}

double guardedRatio(double numerator, double denominator)
{
    if (std::fabs(numerator) < kRatioEpsilon && std::fabs(denominator) < kRatioEpsilon)
        return 0.0;
    return numerator / denominator;
}

int dayCount(const Vtl15::Vtl15CmtDateTimeRange& range)
{
    const QPair<quint64, quint64> ends = orderedEnds(range.begin(), range.end());
    return int((ends.second - ends.first) / kDayNs);
}

Vtl15::Vtl15CmtDateTimeRange dayWindow(const Vtl15::Vtl15CmtDateTimeRange& range, int day)
{
    const QPair<quint64, quint64> ends = orderedEnds(range.begin(), range.end());
    const quint64 start = ends.first + quint64(std::max(day, 0)) * kDayNs;
    const QPair<quint64, quint64> window =
        orderedEnds(Vtl15::Vtl15CmtDateTime(start), Vtl15::Vtl15CmtDateTime(start + kDayNs));
    return Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime(window.first),
                                        Vtl15::Vtl15CmtDateTime(window.second));
}

} // namespace Reports
