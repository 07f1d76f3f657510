#include "Vtl15CmstPlotData.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

// A bucket is reduced only when it spans at least this many sampling periods.
constexpr double kPeriodsPerReducedBucket = 4.0;

} // namespace

Vtl15CmstPlotData::Vtl15CmstPlotData(qint64 period)
    : m_period(period)
{
}

Vtl15CmstPlotData::Vtl15CmstPlotData(const Vtl15CmstPlotData& other)
    : m_period(other.m_period)
    , m_times(other.m_times)
    , m_series(other.m_series)
    , m_lowest(other.m_lowest)
    , m_highest(other.m_highest)
    , m_rowsRead(other.rowsRead())
{
}

Vtl15CmstPlotData& Vtl15CmstPlotData::operator=(const Vtl15CmstPlotData& other)
{
    m_period = other.m_period;
    m_times = other.m_times;
    m_series = other.m_series;
    m_lowest = other.m_lowest;
    m_highest = other.m_highest;
    m_rowsRead.store(other.rowsRead(), std::memory_order_relaxed);
    return *this;
}

void Vtl15CmstPlotData::setData(const QVector<qint64>& times, const QVector<QVector<float>>& series)
{
    replace(times, series);
}

void Vtl15CmstPlotData::setData(const QVector<qint64>& times, const QVector<QVector<float>>& series,
                                const QVector<float>& lowest, const QVector<float>& highest)
{
    if (replace(times, series) && lowest.size() == series.size()
        && highest.size() == series.size()) {
        m_lowest = lowest;
        m_highest = highest;
    }
}

bool Vtl15CmstPlotData::replace(const QVector<qint64>& times, const QVector<QVector<float>>& series)
{
    if (times.isEmpty() || series.isEmpty())
        return false;
    for (const QVector<float>& values : series) {
        if (values.size() != times.size())
            return false;
    }
    m_times = times;
    m_series = series;
    m_lowest.clear();
    m_highest.clear();
    return true;
}

int Vtl15CmstPlotData::lowerBound(int first, int last, qint64 position) const
{
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (m_times[middle] < position)
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

int Vtl15CmstPlotData::endOfBucket(int first, int end, quint64 bucketFirst,
                                   quint64 bucketLast) const
{
    const qint64* times = m_times.constData();
    // From a time stamp that is not negative on, the ascending time stamps ascend as unsigned
    // numbers too: the end is found by steps that double from the first time stamp and a
    // bisection of the last step, instead of a comparison per row (a bucket of a year drawn on
    // a screen holds some fifty rows).
    if (times[first] >= 0) {
        const auto inBucket = [times, bucketLast](int k) {
            return quint64(times[k]) <= bucketLast;
        };
        int inside = first;
        int step = 1;
        while (step < end - inside && inBucket(inside + step)) {
            inside += step;
            step *= 2;
        }
        const int outside = step < end - inside ? inside + step : end;
        const qint64* after =
            std::upper_bound(times + inside + 1, times + outside, bucketLast,
                             [](quint64 last, qint64 t) { return quint64(t) > last; });
        return int(after - times);
    }
    int j = first + 1;
    while (j < end && quint64(times[j]) >= bucketFirst && quint64(times[j]) <= bucketLast)
        ++j;
    return j;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstPlotData::sampleRange(unsigned seriesIndex, qint64 from,
                                                            qint64 to, unsigned pixelCount,
                                                            unsigned seriesCount) const
{
    QVector<Vtl15SmgrBoundedDot> result;
    if (m_times.isEmpty())
        return result;
    if (seriesIndex >= seriesCount || seriesIndex >= unsigned(m_series.size()) || to < from) {
        result.append(Vtl15SmgrBoundedDot());
        return result;
    }
    const int size = m_times.size();
    int first = lowerBound(0, size, from);
    const int last = lowerBound(first, size, to);
    // One sample on each side of the range, so that a line can be drawn across its ends.
    if (first > 0)
        --first;
    const int end = last < size ? last + 1 : size;
    const QVector<float>& values = m_series[int(seriesIndex)];

    if (pixelCount == 1) {
        // NaN compares false both ways, so gap markers are passed over; with no value at all
        // the lowest stays above the highest. Over every time stamp the writer's bounds answer.
        float low = INFINITY;
        float high = -INFINITY;
        if (first == 0 && end == size && int(seriesIndex) < m_lowest.size()) {
            low = m_lowest[int(seriesIndex)];
            high = m_highest[int(seriesIndex)];
        } else {
            m_rowsRead.fetch_add(quint64(end - first), std::memory_order_relaxed);
            const float* data = values.constData();
            for (int i = first; i < end; ++i) {
                const float v = data[i];
                if (v < low)
                    low = v;
                if (v > high)
                    high = v;
            }
        }
        const bool any = low <= high;
        const double lowest = any ? double(low) : NAN;
        const double highest = any ? double(high) : NAN;
        const qint64 at = m_times[end - 1];
        result.append(Vtl15SmgrBoundedDot{{at, lowest}, {at, highest}, 0, at});
        return result;
    }

    m_rowsRead.fetch_add(quint64(end - first), std::memory_order_relaxed);
    const quint64 bucket = pixelCount == 0 ? 0 : quint64(double(to - from) / double(pixelCount));
    const bool reduce =
        m_period > 0 && bucket > 0 && double(bucket) / double(m_period) >= kPeriodsPerReducedBucket;
    if (!reduce) {
        result.reserve(end - first);
        for (int i = first; i < end; ++i)
            result.append(Vtl15SmgrBoundedDot::single(m_times[i], values[i]));
        return result;
    }

    // At most four samples per bucket the range touches.
    result.reserve(int(std::min<quint64>(quint64(end - first), 4 * (quint64(pixelCount) + 2))));
    const quint64 most = ~quint64(0);
    for (int i = first; i < end;) {
        // Buckets are aligned at position 0; one ends right after a NaN, so a gap marker is
        // never merged with later values. A time stamp lies in the bucket when it is within its
        // first and last position: one division per bucket, not one per row, and the rows'
        // values are then walked without their time stamps.
        const quint64 bucketFirst = quint64(m_times[i]) / bucket * bucket;
        const quint64 bucketLast =
            most - bucketFirst < bucket - 1 ? most : bucketFirst + (bucket - 1);
        const int bucketEnd = endOfBucket(i, end, bucketFirst, bucketLast);
        int lastOfBucket = i;
        int lowest = i;
        int highest = i;
        float low = values[i];
        float high = low;
        if (!std::isnan(low)) {
            for (int j = i + 1; j < bucketEnd; ++j) {
                lastOfBucket = j;
                const float v = values[j];
                if (std::isnan(v))
                    break;
                if (v < low) {
                    lowest = j;
                    low = v;
                } else if (v > high) {
                    highest = j;
                    high = v;
                }
            }
        }
        const int earlier = std::min(lowest, highest);
        const int later = std::max(lowest, highest);
        const auto append = [&](int k) {
            result.append(Vtl15SmgrBoundedDot::single(m_times[k], values[k]));
        };
        if (m_times[i] != m_times[earlier])
            append(i);
        append(earlier);
        if (m_times[later] != m_times[earlier])
            append(later);
        if (m_times[lastOfBucket] != m_times[later])
            append(lastOfBucket);
        i = lastOfBucket + 1;
    }
    return result;
}

} // namespace Vtl15
