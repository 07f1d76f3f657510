/*
 * Computes one value axis for several member ranges by joining the bounds of their waveforms and
 * rounding the result outward with niceRange(). Members are plain pointers that update()
 * dereferences, so each has to be taken out with removeRange() before it is deleted.
 */
#include "Vtl15CmgrVerticalCommonRange.h"

#include "Vtl15CmgrRect.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15MeasureUnits.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

Vtl15CmgrVerticalCommonRange::Vtl15CmgrVerticalCommonRange(const MeasureUnitKey& unitKey)
    : Vtl15CmgrVerticalRange(nullptr)
    , m_unitKey(unitKey)
{
}

Vtl15CmgrVerticalCommonRange::~Vtl15CmgrVerticalCommonRange() = default;

QString Vtl15CmgrVerticalCommonRange::name() const
{
    return tr("All %1").arg(quantitySymbolOrDashes(m_unitKey));
}

void Vtl15CmgrVerticalCommonRange::update()
{
    if (!isAutoScale() || m_ranges.isEmpty())
        return;
    // The limits start reversed so that the first real bound replaces each of them.
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    const QList<Vtl15CmgrVerticalRange*> members = m_ranges;
    for (const Vtl15CmgrVerticalRange* member : members) {
        const Vtl15ImgrWaveform* waveform = member->waveform();
        if (!waveform)
            continue;
        const Vtl15CmgrRect bounds = waveform->bounds();
        // In these rectangles top() is the lowest value and bottom() the highest.
        if (!std::isnan(bounds.top()) && bounds.top() < low)
            low = bounds.top();
        if (!std::isnan(bounds.bottom()) && bounds.bottom() > high)
            high = bounds.bottom();
    }
    // Members spanning 2 to 5 and -1 to 3 join to -1 to 5; a margin of 0.6 and steps of 1 make
    // that -2 to 6.
    setRange(niceRange(low, high));
}

int Vtl15CmgrVerticalCommonRange::sortOrder() const
{
    return m_unitKey.sortOrder();
}

void Vtl15CmgrVerticalCommonRange::addRange(Vtl15CmgrVerticalRange* range)
{
    if (range && !m_ranges.contains(range))
        m_ranges.append(range);
}

void Vtl15CmgrVerticalCommonRange::removeRange(Vtl15CmgrVerticalRange* range)
{
    if (range)
        m_ranges.removeAll(range);
}

bool Vtl15CmgrVerticalCommonRange::contains(Vtl15CmgrVerticalRange* range) const
{
    return m_ranges.contains(range);
}

Vtl15CmgrVerticalRange* Vtl15CmgrVerticalCommonRange::rangeAt(int index) const
{
    return m_ranges.value(index, nullptr);
}

} // namespace Vtl15
