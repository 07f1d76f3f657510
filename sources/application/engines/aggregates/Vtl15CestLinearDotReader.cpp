/*
 * Builds dots from the end times of rows that hold several values each. The grain reader gives the
 * end ticks, which are sorted into buckets of the chosen level. A row in the bucket right after
 * the last one adds its end alone; a row after skipped buckets is spread over its interval, whose
 * begin comes from the begin index.
 */
#include "Vtl15CestLinearDotReader.h"

#include "BirchKeys.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vtl15 {

namespace {

constexpr int kCoarsestLevel = 63;

quint64 saturatingAdd(quint64 a, quint64 b)
{
    // Stops at the maximum, so a range end near it cannot wrap to a small window end.
    return a > std::numeric_limits<quint64>::max() - b ? std::numeric_limits<quint64>::max()
                                                       : a + b;
}

} // namespace

Vtl15CestLinearDotReader::Vtl15CestLinearDotReader(QSharedPointer<IebGrainReader> grains,
                                                   QSharedPointer<CebBirchReader> beginIndex,
                                                   Vtl15CmtDateTimeSpan span, int valuesPerRow)
    : m_grains(std::move(grains))
    , m_beginIndex(std::move(beginIndex))
    , m_span(span)
    , m_valuesPerRow(qMax(1, valuesPerRow))
{
    if (m_grains)
        m_grains->attach();
    if (m_beginIndex && !m_beginIndex->isAttached())
        m_beginIndex->attach();
}

QVector<Vtl15CmtDateTime> Vtl15CestLinearDotReader::dots(const Vtl15CmtDateTimeRange& range,
                                                         quint32 pixelCount)
{
    QVector<Vtl15CmtDateTime> result;
    if (!m_grains)
        return result;
    const int shift = level(range, pixelCount);
    const quint64 span = m_span.nanoseconds();
    const quint64 half = quint64(double(span) / 2.0);
    // Rows ending up to one and a half periods after the range still have values inside it.
    const quint64 windowEnd = saturatingAdd(saturatingAdd(range.end().nanoseconds(), span), half);
    const QVector<quint64> ticks =
        m_grains->keys(tickOf(range.begin()), windowEnd / kTickNs, shift, kCoarsestLevel);

    const quint64 begin = range.begin().nanoseconds();
    const quint64 end = range.end().nanoseconds();
    const quint64 backTicks = span / kTickNs + half / kTickNs;
    const auto n = quint64(m_valuesPerRow);
    quint64 lastBucket = 0;
    for (quint64 tick : ticks) {
        const quint64 bucket = tick >> shift;
        // Only the first tick of a bucket counts. When rows lie two or more buckets apart, each
        // one takes the gap branch and shows all its values.
        if (bucket <= lastBucket)
            continue;
        if (bucket == lastBucket + 1) {
            result.append(dateTimeOfTick(tick));
        } else if (m_beginIndex) {
            // The first row after a gap: its values spread from its begin to its end.
            const quint64 key = tick > backTicks ? tick - backTicks : 0;
            // The search for the row's begin starts one and a half periods before its end. A begin
            // found after the end is cut to the end, so the width becomes 0.
            const quint64 found = m_beginIndex->lowerBound(key);
            if (found != kBirchInvalidKey) {
                const quint64 first = qMin(found, tick);
                const quint64 firstNs = first * kTickNs;
                const quint64 widthNs = (tick - first) * kTickNs;
                // i starts at 1, so the last value lies at the row's end: a width of 1000 ns with
                // n = 3 gives offsets 334, 667 and 1000.
                for (quint64 i = 1; i <= n; ++i) {
                    // ceil(width * i / n) without overflow for every stored width.
                    const unsigned __int128 scaled = static_cast<unsigned __int128>(widthNs) * i;
                    const unsigned __int128 offset = (scaled + n - 1) / n;
                    const unsigned __int128 at = offset + firstNs;
                    if (at >= begin && at <= end)
                        result.append(Vtl15CmtDateTime::fromNanoseconds(quint64(at)));
                }
            }
        }
        lastBucket = bucket;
    }
    // A spread row can reach back before dots already added.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace Vtl15
