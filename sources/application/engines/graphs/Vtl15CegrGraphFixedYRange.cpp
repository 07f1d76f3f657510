/*
 * Replaces the vertical extent that the graph base takes from its waveforms by a range set once at
 * construction, and falls back to the base when that range is the default one.
 */
#include "Vtl15CegrGraphFixedYRange.h"

namespace Vtl15 {

// Virtual calls made while the base constructor runs reach the base's own versions, so the two
// overrides below count only from this body on.
Vtl15CegrGraphFixedYRange::Vtl15CegrGraphFixedYRange(const Vtl15CmgrInt64Range& fixedRange,
                                                     int horizontalQuantity,
                                                     QPair<int, int> scalePainterPair,
                                                     const QColor& background,
                                                     const QColor& foreground, bool penWidthFlag,
                                                     PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraph(horizontalQuantity, scalePainterPair, background, foreground, penWidthFlag,
                     std::move(penWidth), parent)
    , m_fixedRange(fixedRange)
{
    // The base built its zooms before the fixed range was known.
    updateZooms(sceneRect());
}

Vtl15CegrGraphFixedYRange::~Vtl15CegrGraphFixedYRange() = default;

qint64 Vtl15CegrGraphFixedYRange::verticalMinimum() const
{
    // A period-value graph passes -1000000 to 1000000 and gets these as its minimum and maximum,
    // whatever its waveforms hold.
    return hasFixedRange() ? m_fixedRange.begin() : Vtl15CegrGraph::verticalMinimum();
}

qint64 Vtl15CegrGraphFixedYRange::verticalMaximum() const
{
    return hasFixedRange() ? m_fixedRange.end() : Vtl15CegrGraph::verticalMaximum();
}

} // namespace Vtl15
