#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Status.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>

namespace Vtl15 {

class Vtl15ImstAggregateColumnModel;

// Stored aggregated data as a table: the rows are time stamps, the columns quantities. A cursor
// moves over the rows; every seek answers the time stamp of the row it reached or the invalid
// date-time, and the values of the current row are read with value(). A detached reader answers
// every query with its empty result. Used by one thread at a time.
class Vtl15IestTableReader
{
public:
    virtual ~Vtl15IestTableReader() = default;

    virtual Status attach() = 0;
    virtual Status detach() = 0;
    virtual int rowCountIn(const Vtl15CmtDateTimeRange& range) = 0;
    virtual int rowCount() = 0;
    virtual int rowDataSize() = 0;
    virtual Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime t) = 0;
    virtual Vtl15CmtDateTime seekToIndex(int index) = 0;
    virtual Vtl15CmtDateTime seekPrevious() = 0;
    virtual Vtl15CmtDateTime seekNext() = 0;
    virtual qint64 currentIndex() = 0;
    virtual int columnCount() = 0;
    virtual Vtl15CmgValueTypeWithUnit columnValueType(int column) = 0;
    virtual Vtl15CmtDateTimeSpan columnNominalSpan(int column) = 0;
    virtual Vtl15CmtDateTimeSpan columnRowDuration(int column) = 0;
    virtual Vtl15CmtDateTimeSpan rowDuration() = 0;
    // NaN for a value that cannot be read.
    virtual double value(int column) = 0;
    // value(c) of the columns c below count into values: what a walk through every row and
    // column asks for, without a call per value where a reader can do better.
    virtual void rowValues(double* values, int count)
    {
        for (int c = 0; c < count; ++c)
            values[c] = value(c);
    }
    // From the current row, which the last seek reached at the time at, at most count rows as a
    // walk of seekNext() and value() reads them: the time stamps (nanoseconds) into times, the
    // values of column c below columns into values[c * stride + i]. Leaves at at the time of the
    // row after the last one read, invalid once seekNext() found none (then fewer than count may
    // have been read). Answers the rows read: 0 for an invalid at or a count below 1.
    virtual int readRows(Vtl15CmtDateTime& at, int count, quint64* times, double* values,
                         int stride, int columns)
    {
        QVarLengthArray<double, 256> row(std::max(0, columns));
        int read = 0;
        while (read < count && at.isValid()) {
            times[read] = at.nanoseconds();
            rowValues(row.data(), columns);
            for (int c = 0; c < columns; ++c)
                values[qint64(c) * stride + read] = row[c];
            ++read;
            at = seekNext();
        }
        return read;
    }
    // Null for an index outside the columns.
    virtual Vtl15ImstAggregateColumnModel* column(int column) = 0;
    virtual Vtl15CmtDateTimeRange range() = 0;
    virtual bool rowFlag() = 0;
};

} // namespace Vtl15
