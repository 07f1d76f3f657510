#pragma once

#include "Vtl15CmgBool.h"
#include "Vtl15IestRowReader.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15ImstAggregateColumnModel.h"

#include <QtCore/QVector>

#include <vector>

namespace Vtl15 {

// A table over date-time rows and column models. Row reader 0, the master, gives the table's
// rows within the range; every other row reader follows it onto the row whose interval holds the
// master's time stamp, and each column reads through the row reader it was built over. Owns its
// row readers and column models. Not copyable; one thread at a time.
class Vtl15CestTableReader final : public Vtl15IestTableReader
{
public:
    Vtl15CestTableReader(const QVector<Vtl15IestRowReader*>& rowReaders,
                         const QVector<Vtl15ImstAggregateColumnModel*>& columns,
                         const Vtl15CmtDateTimeRange& range);
    ~Vtl15CestTableReader() override;

    Vtl15CestTableReader(const Vtl15CestTableReader&) = delete;
    Vtl15CestTableReader& operator=(const Vtl15CestTableReader&) = delete;

    // Status_OperationError without rows or columns or with a null column; the first failing
    // row reader's status (those opened before stay open). Once attached the master stands on
    // the range's first row; it is moved there at the first question that needs a row, so that
    // attaching reads no row's bytes (a plot drawn from an overview reads none).
    Status attach() override;
    // Status_OperationError when not attached; the row readers stay open.
    Status detach() override;
    int rowCountIn(const Vtl15CmtDateTimeRange& range) override;
    int rowCount() override;
    int rowDataSize() override;
    // Invalid after the range's end.
    Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime t) override;
    // Index 0 is the first row of the range; invalid past its end (the followers stay).
    Vtl15CmtDateTime seekToIndex(int index) override;
    Vtl15CmtDateTime seekPrevious() override;
    Vtl15CmtDateTime seekNext() override;
    qint64 currentIndex() override;
    int columnCount() override;
    Vtl15CmgValueTypeWithUnit columnValueType(int column) override;
    Vtl15CmtDateTimeSpan columnNominalSpan(int column) override;
    Vtl15CmtDateTimeSpan columnRowDuration(int column) override;
    Vtl15CmtDateTimeSpan rowDuration() override;
    double value(int column) override;
    void rowValues(double* values, int count) override;
    // The columns whose models read runs are read a run at once.
    int readRows(Vtl15CmtDateTime& at, int count, quint64* times, double* values, int stride,
                 int columns) override;
    Vtl15ImstAggregateColumnModel* column(int column) override;
    Vtl15CmtDateTimeRange range() override;
    bool rowFlag() override;

private:
    bool isAttached() const { return bool(m_attached); }
    Vtl15IestRowReader* master() const { return m_rowReaders.first(); }
    void followersSeekExact(Vtl15CmtDateTime t);
    // Moves the master onto the range's first row while it has not been moved since attach.
    void reachFirstRow();
    // The latest time up to which every follower stays on its row as the master steps on (the
    // range's end without followers); invalid when one of them may move.
    Vtl15CmtDateTime followersHoldUntil() const;
    // The row reader the column reads through (the last one that matches), or null.
    Vtl15IestRowReader* rowReaderOf(int column) const;

    QVector<Vtl15IestRowReader*> m_rowReaders;
    QVector<Vtl15ImstAggregateColumnModel*> m_columns;
    Vtl15CmtDateTimeRange m_range;
    Vtl15CmgBool m_attached{0, QStringLiteral("Attach error!")};
    qint64 m_rowOffset = 0;
    // Attached, and no seek since: the master still has to reach the range's first row.
    bool m_firstRowPending = false;
    // readRows(): per row reader its row pointer and record pointer at every row of the run,
    // and the columns read row by row.
    std::vector<const uchar*> m_runPointers;
    std::vector<int> m_rowByRow;
    std::vector<int> m_rowBytes;
    // readRows(): the master's rows stepped through in its record.
    std::vector<const uchar*> m_stepRows;
    RowRun m_run;
};

} // namespace Vtl15
