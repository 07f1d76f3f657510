/*
 * Merges the ticks of several grain readers into one list of times, thinned to one per bucket. The
 * constructor attaches the readers; dots() then derives one shift from the range and the pixel
 * count, asks each non-null reader for its ticks at that shift and merges the answers.
 */
#include "Vtl15CestSumDotReader.h"

#include <utility>

namespace Vtl15 {

namespace {

// The largest shift the language defines for a 64-bit tick.
constexpr int kCoarsestLevel = 63;

} // namespace

Vtl15CestSumDotReader::Vtl15CestSumDotReader(QVector<QSharedPointer<IebGrainReader>> grains)
    : m_grains(std::move(grains))
{
    for (const QSharedPointer<IebGrainReader>& grain : qAsConst(m_grains)) {
        if (grain)
            grain->attach();
    }
}

QVector<Vtl15CmtDateTime> Vtl15CestSumDotReader::dots(const Vtl15CmtDateTimeRange& range,
                                                      quint32 pixelCount)
{
    const int shift = level(range, pixelCount);
    const quint64 from = tickOf(range.begin());
    const quint64 to = tickOf(range.end());
    QVector<QVector<quint64>> answers;
    int total = 0;
    for (const QSharedPointer<IebGrainReader>& grain : qAsConst(m_grains)) {
        if (!grain)
            continue;
        QVector<quint64> ticks = grain->keys(from, to, shift, kCoarsestLevel);
        total += ticks.size();
        if (!ticks.isEmpty())
            answers.append(std::move(ticks));
    }

    // One pass over the ascending answers: always the smallest head, one per bucket.
    QVector<Vtl15CmtDateTime> result;
    result.reserve(total);
    QVector<int> heads(answers.size(), 0);
    quint64 lastBucket = 0;
    for (;;) {
        int smallest = -1;
        for (int i = 0; i < answers.size(); ++i) {
            if (heads[i] < answers[i].size()
                && (smallest < 0 || answers[i][heads[i]] < answers[smallest][heads[smallest]]))
                smallest = i;
        }
        if (smallest < 0)
            break;
        const quint64 tick = answers[smallest][heads[smallest]++];
        const quint64 bucket = tick >> shift;
        // With a shift of 4, ticks 33 and 40 both fall in bucket 2, so only 33 is kept. Comparing
        // with the last bucket is enough because the ticks arrive in ascending order.
        if (bucket != lastBucket) {
            result.append(dateTimeOfTick(tick));
            lastBucket = bucket;
        }
    }
    return result;
}

} // namespace Vtl15
