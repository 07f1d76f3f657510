#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmlPhasorAsymmetryTable.h"

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

// Hides the rows of the live unbalance table as one group. A source of another class shows no
// rows. GUI thread.
class Vtl15CmlProxyPhasorAsymmetryTable : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit Vtl15CmlProxyPhasorAsymmetryTable(QObject* parent = nullptr);
    ~Vtl15CmlProxyPhasorAsymmetryTable() override = default;

    // Re-filters.
    void setGroupVisible(Vtl15CmlPhasorAsymmetryTable::Group group, bool visible);
    // False for a group without entry.
    bool isGroupVisible(Vtl15CmlPhasorAsymmetryTable::Group group) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Vtl15CmgMap<Vtl15CmlPhasorAsymmetryTable::Group, bool> m_groupFlags;
};

} // namespace Vtl15
