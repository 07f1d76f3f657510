#include "Vtl15EventThresholds.h"

#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsScaleOption.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace EventThresholds {

bool chosenScale(const Vtl15CpsEventOverridable& section, int measure, Vtl15CpsScaleOption& scale)
{
    const QList<Vtl15CpsScaleOption> options = section.unitChoice().unitOptions(quint8(measure));
    const int index = section.unitChoice().unitIndex(quint8(measure));
    if (index < 0 || index >= options.size()) {
        qWarning() << "Invalid index" << measure << index;
        return false;
    }
    scale = options.at(index);
    return true;
}

} // namespace EventThresholds

} // namespace Vtl15
