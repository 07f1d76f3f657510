#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// A stretch of time from a begin to an end instant, both ends included. The constructor never
// leaves the end before the begin. A small value type, passed by value.
class Vtl15CmtDateTimeRange
{
public:
    Vtl15CmtDateTimeRange() = default;
    // An end before the begin is logged and gives the single instant (end, end).
    Vtl15CmtDateTimeRange(Vtl15CmtDateTime begin, Vtl15CmtDateTime end);

    Vtl15CmtDateTime begin() const { return m_begin; }
    Vtl15CmtDateTime end() const { return m_end; }

    // end - begin; 0 when the end lies before the begin.
    Vtl15CmtDateTimeSpan span() const { return m_end - m_begin; }
    // Begin plus half the span (halved in double precision); all ones when that overflows.
    Vtl15CmtDateTime center() const;

    bool intersects(const Vtl15CmtDateTimeRange& other) const;
    bool contains(const Vtl15CmtDateTimeRange& other) const;
    // From the later begin to the earlier end; (0, 0) when they do not overlap.
    static Vtl15CmtDateTimeRange intersection(const Vtl15CmtDateTimeRange& a,
                                              const Vtl15CmtDateTimeRange& b);

    friend bool operator==(const Vtl15CmtDateTimeRange& a, const Vtl15CmtDateTimeRange& b)
    {
        return a.m_begin == b.m_begin && a.m_end == b.m_end;
    }
    friend bool operator!=(const Vtl15CmtDateTimeRange& a, const Vtl15CmtDateTimeRange& b)
    {
        return !(a == b);
    }

private:
    bool containsInstant(Vtl15CmtDateTime t) const { return m_begin <= t && t <= m_end; }

    Vtl15CmtDateTime m_begin;
    Vtl15CmtDateTime m_end;
};

// "[" the begin's log text " - " the end's log text "]".
QDebug operator<<(QDebug debug, const Vtl15CmtDateTimeRange& range);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtDateTimeRange)
