/*
 * Hands out one list of events to every events() call and can copy the range and filter of the
 * latest call into variables of the caller. Neither of them narrows the result, and the remaining
 * queries give constant or empty answers, apart from count() and completeEvent().
 */
#pragma once

#include "Vtl15IestEventsReader.h"

namespace VtlTest {

// An events source that hands out a fixed list and remembers what it was asked for (when given
// somewhere to keep it). Header-only.
class FixedEventsReader final : public Vtl15::Vtl15IestEventsReader
{
public:
    // The two pointers are kept but not owned and must stay good until the last events() call;
    // null means that the value is not recorded.
    explicit FixedEventsReader(const Events& events,
                               Vtl15::Vtl15CmtDateTimeRange* askedRange = nullptr,
                               Filter* askedFilter = nullptr)
        : m_events(events)
        , m_askedRange(askedRange)
        , m_askedFilter(askedFilter)
    {
    }
    Vtl15::Status attach() override { return Vtl15::Status_Ok; }
    Vtl15::Status detach() override { return Vtl15::Status_Ok; }
    Filter macroTypes() const override { return {}; }
    qint64 count(const Vtl15::Vtl15CmtDateTimeRange&, const Filter&) const override
    {
        // The size of the whole list whatever the range and filter, so it agrees with what
        // events() returns.
        return m_events.size();
    }
    qint64 indexOf(const Vtl15::Vtl15CmtDateTimeRange&, const Filter&, Vtl15::Vtl15CmtDateTime,
                   const Vtl15::Vtl15CmgValueMacroType&) const override
    {
        return -1;
    }
    Events events(const Vtl15::Vtl15CmtDateTimeRange& range, const Filter& filter) const override
    {
        // Overwritten by each call, so after two calls the first range is gone; count() and the
        // other queries record nothing.
        if (m_askedRange)
            *m_askedRange = range;
        if (m_askedFilter)
            *m_askedFilter = filter;
        return m_events;
    }
    quint16 presenceFlags(const Vtl15::Vtl15CmtDateTimeRange&, const Filter&) const override
    {
        return 0;
    }
    Events page(Vtl15::Vtl15CmtDateTime, qint64, qint64, const Filter&) const override
    {
        return {};
    }
    Events eventsBeginningIn(const Vtl15::Vtl15CmtDateTimeRange&, const Filter&) const override
    {
        return {};
    }
    Events eventsAt(Vtl15::Vtl15CmtDateTime) const override { return {}; }
    Vtl15::Vtl15CmstSingleEvent
    completeEvent(const Vtl15::Vtl15CmstSingleEvent& event) const override
    {
        return event;
    }
    Vtl15::Vtl15CmtDateTimeRange range() const override { return Vtl15::Vtl15CmtDateTimeRange(); }
    int passivePowerMethod() const override { return 0; }

private:
    Events m_events;
    Vtl15::Vtl15CmtDateTimeRange* m_askedRange;
    Filter* m_askedFilter;
};

} // namespace VtlTest
