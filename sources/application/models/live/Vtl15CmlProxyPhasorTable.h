#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmlPhasorTable.h"

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

// Hides rows of a live phasor table by group and splits the voltage rows between the phase table
// and the phase-to-phase table: without phase-to-phase voltages the phase table shows every row
// and the phase-to-phase table none; with them the phase-to-phase table shows only the voltage
// rows and the phase table the others. A source of another class shows no rows. GUI thread.
class Vtl15CmlProxyPhasorTable : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit Vtl15CmlProxyPhasorTable(QObject* parent = nullptr);
    ~Vtl15CmlProxyPhasorTable() override = default;

    // Re-filters.
    void setGroupVisible(Vtl15CmlPhasorTable::Group group, bool visible);
    // False for a group without entry.
    bool isGroupVisible(Vtl15CmlPhasorTable::Group group) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Vtl15CmgMap<Vtl15CmlPhasorTable::Group, bool> m_groupFlags;
};

} // namespace Vtl15
