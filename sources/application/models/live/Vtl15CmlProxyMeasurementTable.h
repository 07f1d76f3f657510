#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmlMeasurementTable.h"

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

// Hides rows of the live measurement table: the groups the user switched off and the rows that
// do not belong to the present display options (reactive-power method, THD base, total or
// session energy, TID and K factor, four-quadrant display). GUI thread.
class Vtl15CmlProxyMeasurementTable : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit Vtl15CmlProxyMeasurementTable(QObject* parent = nullptr);
    ~Vtl15CmlProxyMeasurementTable() override = default;

    // 0 Budeanu, 1 IEEE 1459; another value hides both alternatives. Re-filters.
    void setPowerMethod(int method);
    int powerMethod() const { return m_powerMethod; }
    // 0 relative to the fundamental, 1 to the RMS value. Re-filters.
    void setThdBase(int base);
    int thdBase() const { return m_thdBase; }
    // 0 total energy, 1 session energy. Re-filters.
    void setEnergyMode(int mode);
    int energyMode() const { return m_energyMode; }

    // Stored only: the next filtering applies them.
    void setTidVisible(bool visible) { m_tidVisible = visible; }
    bool isTidVisible() const { return m_tidVisible; }
    void setKFactorVisible(bool visible) { m_kFactorVisible = visible; }
    bool isKFactorVisible() const { return m_kFactorVisible; }
    void setFourQuadrant(bool fourQuadrant) { m_fourQuadrant = fourQuadrant; }
    bool isFourQuadrant() const { return m_fourQuadrant; }

    // Re-filters; false for a group without entry.
    void setGroupVisible(Vtl15CmlMeasurementTable::Group group, bool visible);
    bool isGroupVisible(Vtl15CmlMeasurementTable::Group group) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Vtl15CmgMap<Vtl15CmlMeasurementTable::Group, bool> m_groupVisible;
    int m_powerMethod = 0;
    int m_thdBase = 0;
    int m_energyMode = 0;
    bool m_tidVisible = true;
    bool m_kFactorVisible = true;
    bool m_fourQuadrant = true;
};

} // namespace Vtl15
