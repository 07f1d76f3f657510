#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ImoR35.h"

#include <QtCore/QMap>

class QDebug;

namespace Vtl15 {

// Which measurement points' recorded data an R35-family analyzer is told were removed; none by
// default.
class Vtl15CmoR35DataRemoval : public Vtl15ImoR35
{
public:
    using SelectionMap = QMap<Vtl15CmgMeasurementPointNumber, bool>;

    // The four points, none selected.
    Vtl15CmoR35DataRemoval();
    Vtl15CmoR35DataRemoval(const Vtl15CmoR35DataRemoval&) = default;
    Vtl15CmoR35DataRemoval& operator=(const Vtl15CmoR35DataRemoval&) = default;
    ~Vtl15CmoR35DataRemoval() override;

    // False for a point without an entry.
    bool isSelected(const Vtl15CmgMeasurementPointNumber& point) const
    {
        return m_selection.value(point, false);
    }
    // Inserts or replaces.
    void setSelected(const Vtl15CmgMeasurementPointNumber& point, bool selected)
    {
        m_selection.insert(point, selected);
    }
    const SelectionMap& selection() const { return m_selection; }

    friend bool operator==(const Vtl15CmoR35DataRemoval& a, const Vtl15CmoR35DataRemoval& b)
    {
        return a.m_selection == b.m_selection;
    }
    friend bool operator!=(const Vtl15CmoR35DataRemoval& a, const Vtl15CmoR35DataRemoval& b)
    {
        return !(a == b);
    }

private:
    SelectionMap m_selection;
};

QDebug operator<<(QDebug debug, const Vtl15CmoR35DataRemoval& record);

} // namespace Vtl15
