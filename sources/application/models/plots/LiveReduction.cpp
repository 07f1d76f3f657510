/*
 * Reduces a series of dots to the lowest and highest dot of each time bucket, so a plot draws few
 * points yet keeps its peaks. One pass walks the dots and moves the bucket forward to meet them,
 * which needs dots in ascending x order. Buckets without dots add nothing to the result.
 */
#include "LiveReduction.h"

#include "Vtl15CmtDateTimeRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

Vtl15CmtDateTimeRange rangeOf(qint64 begin, qint64 end)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(begin)), Vtl15CmtDateTime(quint64(end)));
}

// a + b, all ones when the sum overflows.
quint64 saturatingSum(quint64 a, quint64 b)
{
    const quint64 sum = a + b;
    return sum < a ? std::numeric_limits<quint64>::max() : sum;
}

bool inside(const Vtl15CmtDateTimeRange& range, quint64 x)
{
    // Both ends belong to the range, so neighbouring buckets share a boundary value; the earlier
    // bucket takes a dot lying on it.
    return range.begin().nanoseconds() <= x && x <= range.end().nanoseconds();
}

} // namespace

// Zero means no positive step was found; repeated or backward x values are passed over.
qint64 smallestPositiveStep(const QVector<Vtl15SmgrDot>& dots)
{
    qint64 smallest = 0;
    for (int i = 1; i < dots.size(); ++i) {
        const qint64 d = qint64(quint64(dots.at(i).x) - quint64(dots.at(i - 1).x));
        if (d > 0 && (smallest == 0 || d < smallest))
            smallest = d;
    }
    return smallest;
}

QVector<Vtl15SmgrBoundedDot> reduceLiveDots(const QVector<Vtl15SmgrDot>& dots, qint64 from,
                                            qint64 to, unsigned count)
{
    QVector<Vtl15SmgrBoundedDot> result;
    if (dots.isEmpty() || count == 0)
        return result;
    // Signed 64-bit arithmetic as the date-time axis wraps it; the bucket is at least 1 wide.
    qint64 step = qint64((quint64(to) - quint64(from) + count - 1)) / qint64(count);
    // The division rounds up: from 0 to 10 with count 3 gives step 4 and buckets 0-4, 4-8 and
    // 8-10.
    if (step < 1)
        step = 1;
    const quint64 last = quint64(to);
    const Vtl15CmtDateTimeRange whole = rangeOf(from, to);
    Vtl15CmtDateTimeRange bucket = rangeOf(from, qint64(quint64(from) + quint64(step)));

    const double infinity = std::numeric_limits<double>::infinity();
    Vtl15SmgrDot lowest{0, infinity};
    Vtl15SmgrDot highest{0, -infinity};
    bool collecting = false;
    const auto flush = [&]() {
        // An extreme still infinite, as after a bucket of only NaN values, becomes NaN.
        if (!std::isfinite(lowest.y))
            lowest.y = qQNaN();
        if (!std::isfinite(highest.y))
            highest.y = qQNaN();
        result.append(
            Vtl15SmgrBoundedDot{lowest, highest, step, qint64(bucket.end().nanoseconds())});
        lowest = Vtl15SmgrDot{0, infinity};
        highest = Vtl15SmgrDot{0, -infinity};
        collecting = false;
    };

    const int size = dots.size();
    int i = 0;
    while (i < size) {
        const Vtl15SmgrDot& dot = dots.at(i);
        const quint64 x = quint64(dot.x);
        if (inside(bucket, x)) {
            if (dot.y < lowest.y)
                lowest = dot;
            if (dot.y > highest.y)
                highest = dot;
            collecting = true;
            // No later dot will close this bucket, so it is flushed here.
            if (i == size - 1) {
                flush();
                break;
            }
            ++i;
            continue;
        }
        if (collecting)
            flush();
        // Dots outside the whole range or before the bucket are skipped; otherwise the bucket
        // would move on without ever reaching them.
        if (!inside(whole, x) || x < bucket.begin().nanoseconds()) {
            ++i;
            continue;
        }
        const quint64 begin =
            std::min(saturatingSum(bucket.begin().nanoseconds(), quint64(step)), last);
        const quint64 end =
            std::min(saturatingSum(bucket.end().nanoseconds(), quint64(step)), last);
        // The index stays put, so the same dot is tested against the next bucket.
        bucket = rangeOf(qint64(begin), qint64(end));
    }
    return result;
}

} // namespace Vtl15
