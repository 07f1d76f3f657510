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

void Vtl15CmstPlotData::setData(const QVector<qint64>& times, const QVector<QVector<float>>& series)
{
    if (times.isEmpty() || series.isEmpty())
        return;
    for (const QVector<float>& values : series) {
        if (values.size() != times.size())
            return;
    }
    m_times = times;
    m_series = series;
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
        double lowest = NAN;
        double highest = NAN;
        for (int i = first; i < end; ++i) {
            const double v = values[i];
            if (std::isnan(v))
                continue;
            if (std::isnan(lowest) || v < lowest)
                lowest = v;
            if (std::isnan(highest) || v > highest)
                highest = v;
        }
        const qint64 at = m_times[end - 1];
        result.append(Vtl15SmgrBoundedDot{{at, lowest}, {at, highest}, 0, at});
        return result;
    }

    const quint64 bucket = pixelCount == 0 ? 0 : quint64(double(to - from) / double(pixelCount));
    const bool reduce =
        m_period > 0 && bucket > 0 && double(bucket) / double(m_period) >= kPeriodsPerReducedBucket;
    if (!reduce) {
        result.reserve(end - first);
        for (int i = first; i < end; ++i)
            result.append(Vtl15SmgrBoundedDot::single(m_times[i], values[i]));
        return result;
    }

    for (int i = first; i < end;) {
        // Buckets are aligned at position 0; one ends right after a NaN, so a gap marker is
        // never merged with later values.
        const quint64 quotient = quint64(m_times[i]) / bucket;
        int lastOfBucket = i;
        int lowest = i;
        int highest = i;
        if (!std::isnan(values[i])) {
            for (int j = i + 1; j < end && quint64(m_times[j]) / bucket == quotient; ++j) {
                lastOfBucket = j;
                const float v = values[j];
                if (std::isnan(v))
                    break;
                if (v < values[lowest])
                    lowest = j;
                else if (v > values[highest])
                    highest = j;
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
