#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QString>

namespace Reports {

// A table the user-report generators write: header and cell texts, the counts, the time of every
// row and the covered range. The generators write everything around these texts themselves (the
// report head, the flag letters, column widths, pages of columns). tableKind: 0 event table,
// 1 aggregated table, 2 daily summary.
class ITableData
{
public:
    virtual ~ITableData();

    virtual bool isEventTable() const;
    // Leading columns written before the value columns and repeated on every page of columns.
    virtual int fixedColumnCount() const = 0;
    virtual Vtl15::Vtl15CmtDateTime rowDateTime(int row) const = 0;
    // Where the time a row stands for begins: its own time for a row of an instant (an event),
    // the start of its averaging interval for a row stamped at that interval's end.
    virtual Vtl15::Vtl15CmtDateTime rowBegin(int row) const;
    virtual int rowCount() const = 0;
    // target 1 is the writer of HTML files, 0 every other writer.
    virtual int columnCount(int target) const = 0;
    // The range the table covers, time shift applied.
    virtual Vtl15::Vtl15CmtDateTimeRange dateTimeRange() const = 0;
    // Nanoseconds added to every row time before it is shown.
    virtual qint64 timeShift() const;
    virtual int timeShiftMode() const;
    virtual bool isAggregatedOrSummary() const;
    virtual bool isAggregated() const;
    virtual bool isEvents() const;
    virtual QString headerText(int column) const = 0;
    virtual QString cellText(int row, int column) const = 0;
    virtual bool isValueColumn(int column) const = 0;
    virtual int tableKind() const;
    virtual bool isSummary() const;
    // The column's text is an integer of event flag bits the generators write as letters.
    virtual bool isFlagsColumn(int column) const;

    static constexpr int kEventTable = 0;
    static constexpr int kAggregatedTable = 1;
    static constexpr int kSummaryTable = 2;
};

} // namespace Reports
