/*
 * Filters the unbalance rows through one flag per group: filterAcceptsRow() maps the source row to
 * its group and looks the flag up, and setGroupVisible() changes a flag and filters again.
 */
#include "Vtl15CmlProxyPhasorAsymmetryTable.h"

namespace Vtl15 {

Vtl15CmlProxyPhasorAsymmetryTable::Vtl15CmlProxyPhasorAsymmetryTable(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // Both groups start visible; without an entry isGroupVisible() would answer false and hide the
    // rows.
    m_groupFlags << qMakePair(Vtl15CmlPhasorAsymmetryTable::Group_None, true)
                 << qMakePair(Vtl15CmlPhasorAsymmetryTable::Group_Unbalance, true);
}

void Vtl15CmlProxyPhasorAsymmetryTable::setGroupVisible(Vtl15CmlPhasorAsymmetryTable::Group group,
                                                        bool visible)
{
    m_groupFlags.insert(group, visible);
    invalidateFilter();
}

bool Vtl15CmlProxyPhasorAsymmetryTable::isGroupVisible(
    Vtl15CmlPhasorAsymmetryTable::Group group) const
{
    return m_groupFlags.value(group, false);
}

bool Vtl15CmlProxyPhasorAsymmetryTable::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (qobject_cast<const Vtl15CmlPhasorAsymmetryTable*>(sourceModel()) == nullptr)
        return false;
    return isGroupVisible(Vtl15CmlPhasorAsymmetryTable::groupOfRow(sourceRow));
}

} // namespace Vtl15
