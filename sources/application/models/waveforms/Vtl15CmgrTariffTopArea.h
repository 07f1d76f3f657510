#pragma once

#include <QtCore/QPair>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A tariff zone along the time axis of the tariff plot: begin and end, and the tariff area type
// (0 or 1) under which the graph paints it in its own colour.
class Vtl15CmgrTariffTopArea
{
public:
    using TariffAreaType = int;

    Vtl15CmgrTariffTopArea(const QPair<qint64, qint64>& range, TariffAreaType type)
        : m_range(range)
        , m_type(type)
    {
    }
    virtual ~Vtl15CmgrTariffTopArea() = default;

    QPair<qint64, qint64> range() const { return m_range; }
    TariffAreaType type() const { return m_type; }

private:
    QPair<qint64, qint64> m_range;
    TariffAreaType m_type;
};

} // namespace Vtl15
