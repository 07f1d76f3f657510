#pragma once

#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

namespace Vtl15 {

// One value axis shared by the vertical ranges of every waveform measured in the same unit (all
// voltages, all currents): the nice range over all their values. It has no waveform of its own;
// the member ranges are not owned and must be removed before they are deleted. GUI thread.
class Vtl15CmgrVerticalCommonRange : public Vtl15CmgrVerticalRange
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CmgrVerticalCommonRange)

public:
    explicit Vtl15CmgrVerticalCommonRange(const MeasureUnitKey& unitKey);
    ~Vtl15CmgrVerticalCommonRange() override;

    // The translated "All %1" with the unit's quantity symbol ("All U"; "All ---" for no unit).
    QString name() const override;
    MeasureUnitKey unitKey() const override { return m_unitKey; }
    // Unless fixed or without members: the nice range from the lowest to the highest value of
    // the members' waveforms (NaN values are skipped); not moved to zero.
    void update() override;
    // The display position of the unit, by which the graph orders its value axes.
    virtual int sortOrder() const;

    // A null range or one already a member is ignored.
    void addRange(Vtl15CmgrVerticalRange* range);
    // Removes every occurrence; a null range is ignored.
    void removeRange(Vtl15CmgrVerticalRange* range);
    bool contains(Vtl15CmgrVerticalRange* range) const;
    int rangeCount() const { return m_ranges.size(); }
    // The member at index; null outside the list.
    Vtl15CmgrVerticalRange* rangeAt(int index) const;

private:
    MeasureUnitKey m_unitKey;
    QList<Vtl15CmgrVerticalRange*> m_ranges;
};

} // namespace Vtl15
