#pragma once

#include "Vtl15IestEventsReader.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

class EventVisitor;
class Vtl15CmstEventsMarkers;

// Answers the events queries from the user's marked events instead of the archive: the listed
// events of a filter whose span overlaps a range, in the list's order (not re-sorted). An event
// matches a filter that holds its macro type on its channel or the macro type of its quantity on
// any channel. Reads a copy of the markers' list, so it may run on the thread that reads the
// archive while the GUI thread changes the list.
class Vtl15CestEventsMarkedReader final : public Vtl15IestEventsReader
{
public:
    explicit Vtl15CestEventsMarkedReader(QSharedPointer<const Vtl15CmstEventsMarkers> markers,
                                         const Vtl15CmtDateTimeRange& range = {},
                                         int passivePowerMethod = 0);

    Status attach() override { return Status_Ok; }
    Status detach() override { return Status_Ok; }
    Filter macroTypes() const override;
    qint64 count(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    qint64 indexOf(const Vtl15CmtDateTimeRange& range, const Filter& filter, Vtl15CmtDateTime t,
                   const Vtl15CmgValueMacroType& m) const override;
    // Empty without markers.
    Events events(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    quint16 presenceFlags(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    // events() from start to the latest representable instant, positions first to last.
    Events page(Vtl15CmtDateTime start, qint64 first, qint64 last,
                const Filter& filter) const override;
    Events eventsBeginningIn(const Vtl15CmtDateTimeRange& range,
                             const Filter& filter) const override;
    Events eventsAt(Vtl15CmtDateTime t) const override;
    Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent& event) const override
    {
        return event;
    }
    Vtl15CmtDateTimeRange range() const override { return m_range; }
    int passivePowerMethod() const override { return m_passivePowerMethod; }

    // Hands the visitor the same events as events() one by one until it accepts one; the
    // visitor's flags, also when it accepted none.
    quint16 visit(const Filter& measures, const Vtl15CmtDateTimeRange& range,
                  EventVisitor& visitor) const;

private:
    Events listed() const;
    static bool matches(const Filter& filter, const Vtl15CmstSingleEvent& event);

    QSharedPointer<const Vtl15CmstEventsMarkers> m_markers;
    Vtl15CmtDateTimeRange m_range;
    int m_passivePowerMethod = 0;
};

} // namespace Vtl15
