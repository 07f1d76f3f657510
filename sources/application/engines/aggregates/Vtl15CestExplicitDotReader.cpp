/*
 * Asks the grain reader for the stored ticks of a range at the level that suits the pixel count,
 * and turns each one back into a time.
 */
#include "Vtl15CestExplicitDotReader.h"

#include <utility>

namespace Vtl15 {

namespace {

constexpr int kCoarsestLevel = 63;

} // namespace

Vtl15CestExplicitDotReader::Vtl15CestExplicitDotReader(QSharedPointer<IebGrainReader> grains)
    : m_grains(std::move(grains))
{
    if (m_grains)
        m_grains->attach();
}

QVector<Vtl15CmtDateTime> Vtl15CestExplicitDotReader::dots(const Vtl15CmtDateTimeRange& range,
                                                           quint32 pixelCount)
{
    QVector<Vtl15CmtDateTime> result;
    // Without a grain reader the answer is empty. The keys are neither filtered nor sorted here,
    // so their order is the reader's.
    if (!m_grains)
        return result;
    const QVector<quint64> ticks = m_grains->keys(tickOf(range.begin()), tickOf(range.end()),
                                                  level(range, pixelCount), kCoarsestLevel);
    result.reserve(ticks.size());
    for (quint64 tick : ticks)
        result.append(dateTimeOfTick(tick));
    return result;
}

} // namespace Vtl15
