/*
 * Swaps the levels of scale and slider while the slider is silenced, then selects the level to
 * show.
 */
#include "HistoryZoomLevels.h"

#include "Vtl15CesNonLinearScale.h"
#include "Vtl15CwgVScale.h"

#include <QtCore/QSignalBlocker>

#include <algorithm>

namespace Vtl15 {

void applyZoomLevels(Vtl15CesNonLinearScale& scale, Vtl15CwgVScale& slider,
                     const QVector<qint64>& levels)
{
    const QVector<qint64> old = scale.values();
    if (levels == old)
        return;
    const qint64 current = scale.value();
    int keep = 0;
    // A chosen level missing from the new ones gives -1 from indexOf, which max turns into 0, the
    // widest.
    if (!old.isEmpty() && current != old.first())
        keep = std::max(levels.indexOf(current), 0);
    {
        const QSignalBlocker blocker(&slider);
        scale.setValues(levels);
        slider.setScaleCount(static_cast<uint>(levels.size()));
    }
    slider.setScale(keep);
}

} // namespace Vtl15
