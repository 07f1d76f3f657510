#include "Vtl15CmstPlotData.h"

#include "FloatExtremes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vtl15 {

namespace {

// A bucket is reduced only when it spans at least this many sampling periods.
constexpr double kPeriodsPerReducedBucket = 4.0;

// Samples of a reduced range reserved per bucket.
constexpr quint64 kReservedPerBucket = 2;

// The lowest and highest of count values; false, without them, when one of the values is NaN.
bool extremesWithoutNaN(const float* values, int count, float& low, float& high)
{
    const FloatExtremes<true> extremes(values, count);
    if (extremes.sawNaN)
        return false;
    low = extremes.lowest;
    high = extremes.highest;
    return true;
}

// The first index from first on whose value equals the value given; one is there.
int firstEqual(const float* values, int first, float value)
{
    int i = first;
    while (!(values[i] == value))
        ++i;
    return i;
}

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
    // The samples are written in place: a sample made apart and appended was copied through
    // the stack, read back before its stores had landed, a stall per sample.
    const qint64* times = m_times.constData();
    const float* data = values.constData();
    const auto put = [times, data](Vtl15SmgrBoundedDot& out, int row) {
        const qint64 t = times[row];
        const double v = double(data[row]);
        out.lower = {t, v};
        out.upper = {t, v};
        out.width = 0;
        out.position = t;
    };
    if (!reduce) {
        result.resize(end - first);
        Vtl15SmgrBoundedDot* out = result.data();
        for (int i = first; i < end; ++i)
            put(out[i - first], i);
        return result;
    }

    // The rows kept, at most four per bucket the range touches and mostly about two (a bucket's
    // first and last sample are often its extremes): room for two per bucket, more made when
    // needed.
    std::vector<int> kept;
    kept.reserve(size_t(
        std::min<quint64>(quint64(end - first), kReservedPerBucket * (quint64(pixelCount) + 2))));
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
        // A bucket without NaN: its extremes first, then the first sample equal to each, which
        // is the one a walk that keeps the earlier of equal values finds.
        if (bucketEnd - i > 1 && extremesWithoutNaN(data + i, bucketEnd - i, low, high)) {
            lowest = firstEqual(data, i, low);
            highest = firstEqual(data, i, high);
            lastOfBucket = bucketEnd - 1;
        } else if (!std::isnan(low)) {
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
        if (m_times[i] != m_times[earlier])
            kept.push_back(i);
        kept.push_back(earlier);
        if (m_times[later] != m_times[earlier])
            kept.push_back(later);
        if (m_times[lastOfBucket] != m_times[later])
            kept.push_back(lastOfBucket);
        i = lastOfBucket + 1;
    }
    result.resize(int(kept.size()));
    Vtl15SmgrBoundedDot* out = result.data();
    for (size_t k = 0; k < kept.size(); ++k)
        put(out[k], kept[k]);
    return result;
}

} // namespace Vtl15
