/*
 * Supplies the defaults of the report table interface: without overrides a table has the kind
 * kEventTable, no time shift and no flag columns. isAggregated, isSummary, isEvents and
 * isAggregatedOrSummary ask the virtual tableKind, so overriding that one method changes their
 * answers together.
 */
#include "ITableData.h"

namespace Reports {

ITableData::~ITableData() = default;

Vtl15::Vtl15CmtDateTime ITableData::rowBegin(int row) const
{
    return rowDateTime(row);
}

bool ITableData::isEventTable() const
{
    return false;
}

qint64 ITableData::timeShift() const
{
    return 0;
}

int ITableData::timeShiftMode() const
{
    return 0;
}

bool ITableData::isAggregatedOrSummary() const
{
    const int kind = tableKind();
    return kind == kAggregatedTable || kind == kSummaryTable;
}

bool ITableData::isAggregated() const
{
    return tableKind() == kAggregatedTable;
}

bool ITableData::isEvents() const
{
    return tableKind() == kEventTable;
}

int ITableData::tableKind() const
{
    return kEventTable;
}

bool ITableData::isSummary() const
{
    return tableKind() == kSummaryTable;
}

bool ITableData::isFlagsColumn(int) const
{
    return false;
}

} // namespace Reports
