#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// The union of date-time ranges, kept as one ascending vector of boundaries: an even position
// holds the begin of a range, the next odd position its end. Ranges that overlap or touch at one
// instant are united. A plain value; one thread at a time.
class Vtl15CmtDateTimeRangeSet
{
public:
    Vtl15CmtDateTimeRangeSet() = default;
    Vtl15CmtDateTimeRangeSet(const Vtl15CmtDateTimeRangeSet&) = default;
    Vtl15CmtDateTimeRangeSet& operator=(const Vtl15CmtDateTimeRangeSet&) = default;
    virtual ~Vtl15CmtDateTimeRangeSet() = default;

    // Unites the range into the set.
    void add(const Vtl15CmtDateTimeRange& range);

    // True when the instant lies inside a range: a range's begin is outside it, its end inside.
    bool contains(Vtl15CmtDateTime instant) const;
    // True when the range's begin lies inside a range of the set, or a begin of the set lies in
    // [range.begin, range.end).
    bool intersects(const Vtl15CmtDateTimeRange& range) const;

    // The ranges in ascending order.
    QList<Vtl15CmtDateTimeRange> ranges() const;
    const QVector<Vtl15CmtDateTime>& boundaries() const { return m_boundaries; }
    bool isEmpty() const { return m_boundaries.isEmpty(); }

    friend bool operator==(const Vtl15CmtDateTimeRangeSet& a, const Vtl15CmtDateTimeRangeSet& b)
    {
        return a.m_boundaries == b.m_boundaries;
    }
    friend bool operator!=(const Vtl15CmtDateTimeRangeSet& a, const Vtl15CmtDateTimeRangeSet& b)
    {
        return !(a == b);
    }

private:
    QVector<Vtl15CmtDateTime> m_boundaries;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtDateTimeRangeSet)
