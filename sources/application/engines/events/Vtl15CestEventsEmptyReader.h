/*
 * Stands in where events cannot be read: every query succeeds at once with an empty or default
 * result, so code written against the reader interface runs unchanged and needs no null test.
 */
#pragma once

#include "Vtl15IestEventsReader.h"

namespace Vtl15 {

// The events reader of a recording without readable events: attaches, counts nothing, lists
// nothing; its range is invalid.
class Vtl15CestEventsEmptyReader final : public Vtl15IestEventsReader
{
public:
    Status attach() override { return Status_Ok; }
    Status detach() override { return Status_Ok; }
    Filter macroTypes() const override { return Filter(); }
    qint64 count(const Vtl15CmtDateTimeRange&, const Filter&) const override { return 0; }
    qint64 indexOf(const Vtl15CmtDateTimeRange&, const Filter&, Vtl15CmtDateTime,
                   const Vtl15CmgValueMacroType&) const override
    {
        // Means "not found"; 0 would name the first event of a list that is empty here.
        return -1;
    }
    Events events(const Vtl15CmtDateTimeRange&, const Filter&) const override { return Events(); }
    quint16 presenceFlags(const Vtl15CmtDateTimeRange&, const Filter&) const override { return 0; }
    Events page(Vtl15CmtDateTime, qint64, qint64, const Filter&) const override { return Events(); }
    Events eventsBeginningIn(const Vtl15CmtDateTimeRange&, const Filter&) const override
    {
        return Events();
    }
    Events eventsAt(Vtl15CmtDateTime) const override { return Events(); }
    Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent&) const override
    {
        // The event passed in is dropped and a default one returned, so a caller that still needs
        // its own event must keep it.
        return Vtl15CmstSingleEvent();
    }
    Vtl15CmtDateTimeRange range() const override { return Vtl15CmtDateTimeRange(); }
    int passivePowerMethod() const override { return 0; }
};

} // namespace Vtl15
