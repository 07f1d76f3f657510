#pragma once

#include <QtCore/QPair>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Where an event started (type 0) or stopped (type 1) on the plot of that event: begin and end
// on the graph's time axis. The graph labels type 0 "START" and any other type "STOP".
class Vtl15CmgrStartStopArea
{
public:
    using AreaType = int;

    Vtl15CmgrStartStopArea(const QPair<qint64, qint64>& range, AreaType type)
        : m_range(range)
        , m_type(type)
    {
    }
    virtual ~Vtl15CmgrStartStopArea() = default;

    QPair<qint64, qint64> range() const { return m_range; }
    AreaType type() const { return m_type; }

private:
    QPair<qint64, qint64> m_range;
    AreaType m_type;
};

} // namespace Vtl15
