/*
 * Combines two decisions for each row: which of the two tables it belongs to, read from the source
 * table's flags, and whether its group is switched on. The source sends no signal when its flags
 * change, so a change shows only after the next filtering, which setGroupVisible() starts.
 */
#include "Vtl15CmlProxyPhasorTable.h"

namespace Vtl15 {

Vtl15CmlProxyPhasorTable::Vtl15CmlProxyPhasorTable(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    for (int group = Vtl15CmlPhasorTable::Group_None; group <= Vtl15CmlPhasorTable::Group_Type;
         ++group)
        m_groupFlags.insert(Vtl15CmlPhasorTable::Group(group), true);
}

void Vtl15CmlProxyPhasorTable::setGroupVisible(Vtl15CmlPhasorTable::Group group, bool visible)
{
    m_groupFlags.insert(group, visible);
    invalidateFilter();
}

bool Vtl15CmlProxyPhasorTable::isGroupVisible(Vtl15CmlPhasorTable::Group group) const
{
    return m_groupFlags.value(group, false);
}

bool Vtl15CmlProxyPhasorTable::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* table = qobject_cast<const Vtl15CmlPhasorTable*>(sourceModel());
    if (table == nullptr)
        return false;
    const Vtl15CmlPhasorTable::Group group = Vtl15CmlPhasorTable::groupOfRow(sourceRow);
    const bool voltageRow = group == Vtl15CmlPhasorTable::Group_Voltage;
    if (table->isPhaseToPhase()) {
        if (!table->hasPhaseToPhaseVoltages() || !voltageRow)
            return false;
        return isGroupVisible(group);
    }
    if (!table->hasPhaseToPhaseVoltages())
        return isGroupVisible(group);
    // Phase table while the voltages belong to the other one: rows 0 and 1 drop out, rows 2 to 5
    // follow their group flags.
    if (group == Vtl15CmlPhasorTable::Group_None || voltageRow)
        return false;
    return isGroupVisible(group);
}

} // namespace Vtl15
