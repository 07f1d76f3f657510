/*
 * Turns a charging state number into its qualified enumerator name for display or logs, and still
 * gives a usable text for numbers outside the enumeration.
 */
#include "Vtl15ChargingState.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<int, const char*>& chargingStateNames()
{
    using Row = QPair<int, const char*>;
    // The values are string literals, so the map can keep bare pointers without owning them.
    static const Vtl15CmgMap<int, const char*> kNames = Vtl15CmgMap<int, const char*>()
        << Row(ChargingState_Done, "Vtl15::ChargingState_Done")
        << Row(ChargingState_Paused, "Vtl15::ChargingState_Paused")
        << Row(ChargingState_InProgress, "Vtl15::ChargingState_InProgress")
        << Row(ChargingState_Precharging, "Vtl15::ChargingState_Precharging");
    return kNames;
}

} // namespace

QString chargingStateName(int state)
{
    const auto found = chargingStateNames().constFind(state);
    if (found != chargingStateNames().constEnd())
        return QString::fromLatin1(found.value());
    qWarning().nospace() << "Unknown charging state identifier: " << state;
    return QStringLiteral("??? [%1]").arg(state);
}

} // namespace Vtl15
