/*
 * Merges the horizontal extents of a graph's waveforms into one range and chooses between it and a
 * manual one. The merge is stored, so update has to run after waveforms are added, removed or
 * changed before effectiveRange can show it.
 */
#include "Vtl15CmgrHorizontalRange.h"

#include "Vtl15ImgrWaveform.h"

namespace Vtl15 {

Vtl15CmgrHorizontalRange::Vtl15CmgrHorizontalRange(int horizontalQuantity)
    : m_horizontalQuantity(horizontalQuantity)
{
}

Vtl15CmgrHorizontalRange::~Vtl15CmgrHorizontalRange() = default;

QString Vtl15CmgrHorizontalRange::name() const
{
    return {};
}

MeasureUnitKey Vtl15CmgrHorizontalRange::unitKey() const
{
    return MeasureUnitKey::none();
}

void Vtl15CmgrHorizontalRange::update()
{
    if (m_waveforms.isEmpty()) {
        m_automaticRange = Vtl15CmgrInt64Range(0, 0);
        return;
    }
    // Seeded from the first waveform and not from 0, so (500, 900) and (700, 1200) give (500,
    // 1200).
    QPair<qint64, qint64> range = m_waveforms.first()->horizontalRange();
    for (int i = 1; i < m_waveforms.size(); ++i) {
        const QPair<qint64, qint64> other = m_waveforms.at(i)->horizontalRange();
        range.first = qMin(range.first, other.first);
        range.second = qMax(range.second, other.second);
    }
    m_automaticRange = Vtl15CmgrInt64Range(range.first, range.second);
}

Vtl15CmgrInt64Range Vtl15CmgrHorizontalRange::effectiveRange() const
{
    return isAutoScale() ? m_automaticRange : m_manualRange;
}

bool Vtl15CmgrHorizontalRange::isValid() const
{
    const Vtl15CmgrInt64Range range = effectiveRange();
    // The strict comparison makes the (0, 0) stored for no waveforms invalid in automatic mode.
    return range.begin() < range.end();
}

void Vtl15CmgrHorizontalRange::addWaveform(Vtl15ImgrWaveform* waveform)
{
    m_waveforms.append(waveform);
}

int Vtl15CmgrHorizontalRange::removeWaveform(Vtl15ImgrWaveform* waveform)
{
    return m_waveforms.removeAll(waveform);
}

} // namespace Vtl15
