/*
 * Seeds the selection with a false entry for each known point and prints the record for debugging.
 */
#include "Vtl15CmoR35DataRemoval.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmoR35DataRemoval::Vtl15CmoR35DataRemoval()
{
    // Explicit entries matter to operator==, which compares the maps: a missing entry and a false
    // one would differ.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        m_selection.insert(point, false);
}

Vtl15CmoR35DataRemoval::~Vtl15CmoR35DataRemoval() = default;

QDebug operator<<(QDebug debug, const Vtl15CmoR35DataRemoval& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmoR35DataRemoval]";
    for (auto it = record.selection().constBegin(); it != record.selection().constEnd(); ++it)
        debug << "\n\tpoint:" << it.key().index() + 1
              << " selected:" << (it.value() ? "true" : "false");
    return debug;
}

} // namespace Vtl15
