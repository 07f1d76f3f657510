/*
 * Decides row by row what the measurement table shows, in two steps: the row's group must be
 * switched on, then the options must meet the condition listed for that row, if there is one. The
 * setters here store one option and have Qt run the filter again.
 */
#include "Vtl15CmlProxyMeasurementTable.h"

namespace Vtl15 {

namespace {

// What a row needs besides its group's visibility; -1: any value. The integer options must be
// exactly 0 or 1, so any other value hides both alternatives.
struct Condition
{
    int first;
    int last;
    int powerMethod;
    int energyMode;
    int thdBase;
    int fourQuadrant;
    int tid;
    int kFactor;
};

// The ranges do not overlap, so a row has at most one entry and the search can stop at the first
// match. With power method 0, energy mode 0 and four quadrants on, rows 21-24 pass while 13-20 and
// 28-31 are hidden.
const Condition kConditions[] = {
    {6, 6, 1, -1, -1, -1, -1, -1},   {10, 10, 1, -1, -1, -1, -1, -1},
    {7, 7, 0, -1, -1, -1, -1, -1},   {9, 9, 0, -1, -1, -1, -1, -1},
    {11, 12, -1, 1, -1, -1, -1, -1}, {25, 25, -1, 1, -1, -1, -1, -1},
    {13, 14, 1, 1, -1, 0, -1, -1},   {15, 16, 0, 1, -1, 0, -1, -1},
    {17, 20, 1, 0, -1, 1, -1, -1},   {21, 24, 0, 0, -1, 1, -1, -1},
    {26, 27, -1, 0, -1, -1, -1, -1}, {32, 32, -1, 0, -1, -1, -1, -1},
    {28, 29, 1, 0, -1, 0, -1, -1},   {30, 31, 0, 0, -1, 0, -1, -1},
    {35, 35, -1, -1, -1, 0, -1, -1}, {36, 39, -1, -1, -1, 1, -1, -1},
    {40, 41, -1, -1, 0, -1, -1, -1}, {42, 43, -1, -1, 1, -1, -1, -1},
    {44, 45, -1, -1, 0, -1, 1, -1},  {46, 47, -1, -1, 1, -1, 1, -1},
    {52, 52, -1, -1, -1, -1, -1, 1},
};

bool holds(int required, int actual)
{
    return required < 0 || required == actual;
}

} // namespace

Vtl15CmlProxyMeasurementTable::Vtl15CmlProxyMeasurementTable(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // Each group needs an entry, because isGroupVisible() reports a missing one as hidden.
    for (int group = Vtl15CmlMeasurementTable::Group_None;
         group <= Vtl15CmlMeasurementTable::Group_Temperature; ++group)
        m_groupVisible.insert(Vtl15CmlMeasurementTable::Group(group), true);
}

void Vtl15CmlProxyMeasurementTable::setPowerMethod(int method)
{
    m_powerMethod = method;
    invalidateFilter();
}

void Vtl15CmlProxyMeasurementTable::setThdBase(int base)
{
    m_thdBase = base;
    invalidateFilter();
}

void Vtl15CmlProxyMeasurementTable::setEnergyMode(int mode)
{
    m_energyMode = mode;
    invalidateFilter();
}

void Vtl15CmlProxyMeasurementTable::setGroupVisible(Vtl15CmlMeasurementTable::Group group,
                                                    bool visible)
{
    m_groupVisible.insert(group, visible);
    invalidateFilter();
}

bool Vtl15CmlProxyMeasurementTable::isGroupVisible(Vtl15CmlMeasurementTable::Group group) const
{
    return m_groupVisible.value(group, false);
}

bool Vtl15CmlProxyMeasurementTable::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Row numbers carry their meaning only in this table class, so another source, or none, shows
    // no rows.
    if (!qobject_cast<const Vtl15CmlMeasurementTable*>(sourceModel()))
        return false;
    if (!isGroupVisible(Vtl15CmlMeasurementTable::groupOfRow(sourceRow)))
        return false;
    for (const Condition& c : kConditions) {
        if (sourceRow < c.first || sourceRow > c.last)
            continue;
        return holds(c.powerMethod, m_powerMethod) && holds(c.energyMode, m_energyMode)
            && holds(c.thdBase, m_thdBase) && holds(c.fourQuadrant, m_fourQuadrant ? 1 : 0)
            && holds(c.tid, m_tidVisible ? 1 : 0) && holds(c.kFactor, m_kFactorVisible ? 1 : 0);
    }
    // Rows without a condition, such as 8 or 33, depend on their group alone.
    return true;
}

} // namespace Vtl15
