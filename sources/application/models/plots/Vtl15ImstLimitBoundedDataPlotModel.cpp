/*
 * Turns a list of bars into the samples drawn for a range. data() cuts the range into buckets of
 * one step and moves forward through the bars, giving one merged bar for each bucket that takes
 * some. The walk relies on the bars set through setBars() standing in ascending position.
 * horizontalRange() heeds the hidden first bar, while data() goes by the range alone.
 */
#include "Vtl15ImstLimitBoundedDataPlotModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

qint64 leftEnd(const Vtl15SmgrBoundedDot& bar)
{
    // Both ends are inclusive: a bar at position 5 with width 3 covers 3, 4 and 5.
    return bar.position - bar.width + 1;
}

} // namespace

Vtl15ImstLimitBoundedDataPlotModel::Vtl15ImstLimitBoundedDataPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_valueType(valueType)
{
}

Vtl15CmgValueTypeWithUnit Vtl15ImstLimitBoundedDataPlotModel::valueType() const
{
    return m_valueType;
}

QPair<qint64, qint64> Vtl15ImstLimitBoundedDataPlotModel::horizontalRange() const
{
    const int firstShown = m_hideFirst ? 1 : 0;
    if (m_bars.size() <= firstShown)
        return qMakePair(qint64(0), qint64(0));
    return qMakePair(leftEnd(m_bars.at(firstShown)), m_bars.last().position + 1);
}

Vtl15SmgrBoundedDot Vtl15ImstLimitBoundedDataPlotModel::valueBar(qint64 x, double value)
{
    // Comparisons with NaN are false, so it needs its own test here and falls to 0 in the upper
    // value.
    const double lower = (std::isnan(value) || value < 0) ? value : 0.0;
    const double upper = value >= 0 ? value : 0.0;
    return Vtl15SmgrBoundedDot{{x, lower}, {x, upper}, 1, x};
}

QVector<Vtl15SmgrBoundedDot> Vtl15ImstLimitBoundedDataPlotModel::data(qint64 from, qint64 to,
                                                                      unsigned pixelCount)
{
    QVector<Vtl15SmgrBoundedDot> result;
    // The smallest value has no predecessor: to - 1 would overflow.
    if (to == std::numeric_limits<qint64>::min())
        return result;
    const qint64 last = to - 1;
    if (last < from || m_bars.isEmpty() || pixelCount == 0)
        return result;
    qint64 step = 1;
    if (unsigned(m_bars.size()) > pixelCount) {
        // Ceiling division of the range by the pixel count; the range is not empty here.
        const quint64 span = quint64(last) - quint64(from);
        // Positions 0 to 99 on 10 pixels give (99 + 9) / 10 = 10; a single position gives 0 on any
        // pixel count, hence the floor of 1.
        step = qint64((span + pixelCount - 1) / pixelCount);
        if (step <= 0)
            step = 1;
    }

    const int count = m_bars.size();
    int resume = 0;
    qint64 start = from;
    while (true) {
        const qint64 bucketEnd = last - start < step - 1 ? last : start + (step - 1);
        bool taking = false;
        Vtl15SmgrBoundedDot merged;
        qint64 mergedStart = 0;
        qint64 mergedEnd = 0;
        int scan = resume;
        for (; scan < count; ++scan) {
            const Vtl15SmgrBoundedDot& bar = m_bars.at(scan);
            const bool takesPart = leftEnd(bar) <= bucketEnd && bar.position >= start;
            if (!takesPart) {
                if (taking)
                    break;
                continue;
            }
            if (!taking) {
                taking = true;
                merged.lower = bar.lower;
                merged.upper = bar.upper;
                // A left end below 0 is cut to 0, so a bar at 2 with width 5 comes out 3 wide.
                mergedStart = std::max<qint64>(0, leftEnd(bar));
            } else {
                if (bar.lower.y < merged.lower.y)
                    merged.lower = bar.lower;
                if (bar.upper.y > merged.upper.y)
                    merged.upper = bar.upper;
            }
            mergedEnd = bar.position;
        }
        if (taking) {
            // Bars taken are not offered again, so one reaching into the next bucket is given
            // once.
            resume = scan;
            merged.width = mergedEnd + 1 - mergedStart;
            merged.position = mergedEnd;
            result.append(merged);
        }
        if (last - start < step)
            break;
        qint64 next = start + step;
        if (!taking) {
            // No bar met this bucket: go straight to the bucket of the nearest bar that can still
            // meet one (the buckets in between would stay empty).
            qint64 nearest = std::numeric_limits<qint64>::max();
            for (int i = resume; i < count; ++i) {
                const Vtl15SmgrBoundedDot& bar = m_bars.at(i);
                if (bar.position >= next)
                    nearest = std::min(nearest, std::max(leftEnd(bar), next));
            }
            if (nearest > last)
                break;
            // Whole steps keep the bucket grid: next 10, step 10 and nearest 37 lead to 30, whose
            // bucket holds 37.
            next += ((nearest - next) / step) * step;
        }
        start = next;
    }
    return result;
}

} // namespace Vtl15
