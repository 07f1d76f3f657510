#include "Vtl15CestTableReader.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kCacheLineBytes = 64;

// Asks the processor to bring bytes into its cache without waiting for them.
void prefetchBytes(const uchar* bytes, int count)
{
#if defined(__GNUC__)
    for (int offset = 0; offset < count; offset += kCacheLineBytes)
        __builtin_prefetch(bytes + offset);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(count);
#endif
}

} // namespace

Vtl15CestTableReader::Vtl15CestTableReader(const QVector<Vtl15IestRowReader*>& rowReaders,
                                           const QVector<Vtl15ImstAggregateColumnModel*>& columns,
                                           const Vtl15CmtDateTimeRange& range)
    : m_rowReaders(rowReaders)
    , m_columns(columns)
    , m_range(range)
{
}

Vtl15CestTableReader::~Vtl15CestTableReader()
{
    // The column models hold the addresses of the row readers' pointers: they go first.
    qDeleteAll(m_columns);
    for (Vtl15IestRowReader* rowReader : qAsConst(m_rowReaders)) {
        if (rowReader) {
            rowReader->close();
            delete rowReader;
        }
    }
}

Status Vtl15CestTableReader::attach()
{
    if (m_rowReaders.isEmpty() || m_columns.isEmpty())
        return Status_OperationError;
    for (Vtl15ImstAggregateColumnModel* column : qAsConst(m_columns)) {
        if (!column)
            return Status_OperationError;
    }
    for (Vtl15IestRowReader* rowReader : qAsConst(m_rowReaders)) {
        if (!rowReader)
            return Status_OperationError;
    }
    for (Vtl15IestRowReader* rowReader : qAsConst(m_rowReaders)) {
        const Status status = rowReader->open();
        if (status != Status_Ok)
            return status;
    }
    // Found in the master's time index: a plot drawn from an overview reads no row's bytes.
    m_rowOffset = std::max<qint64>(0, master()->indexAtOrAfter(m_range.begin()));
    m_firstRowPending = true;
    m_attached.setValue(1);
    return Status_Ok;
}

void Vtl15CestTableReader::reachFirstRow()
{
    if (!m_firstRowPending)
        return;
    m_firstRowPending = false;
    master()->seekAtOrAfter(m_range.begin());
}

Status Vtl15CestTableReader::detach()
{
    if (!isAttached())
        return Status_OperationError;
    m_attached.setValue(0);
    return Status_Ok;
}

int Vtl15CestTableReader::rowCountIn(const Vtl15CmtDateTimeRange& range)
{
    return isAttached() ? int(master()->countInRange(range)) : 0;
}

int Vtl15CestTableReader::rowCount()
{
    return rowCountIn(m_range);
}

int Vtl15CestTableReader::rowDataSize()
{
    if (!isAttached())
        return 0;
    int size = 0;
    for (Vtl15IestRowReader* rowReader : qAsConst(m_rowReaders))
        size += rowReader->rowDataSize();
    return size;
}

void Vtl15CestTableReader::followersSeekExact(Vtl15CmtDateTime t)
{
    for (int i = 1; i < m_rowReaders.size(); ++i)
        m_rowReaders.at(i)->seekExact(t);
}

Vtl15CmtDateTime Vtl15CestTableReader::seekFirstNotBefore(Vtl15CmtDateTime t)
{
    if (!isAttached() || t > m_range.end())
        return Vtl15CmtDateTime();
    m_firstRowPending = false;
    // The followers join the master's row, which is the one the values are read for.
    const Vtl15CmtDateTime reached = master()->seekAtOrAfter(t);
    if (!reached.isValid() || reached > m_range.end())
        return Vtl15CmtDateTime();
    followersSeekExact(reached);
    return reached;
}

Vtl15CmtDateTime Vtl15CestTableReader::seekToIndex(int index)
{
    if (!isAttached() || index < 0)
        return Vtl15CmtDateTime();
    const qint64 row = qint64(index) + m_rowOffset;
    if (row > qint64(0xFFFFFFFFu))
        return Vtl15CmtDateTime();
    m_firstRowPending = false;
    const Vtl15CmtDateTime reached = master()->seekIndex(quint32(row));
    if (!reached.isValid() || reached > m_range.end())
        return Vtl15CmtDateTime();
    followersSeekExact(reached);
    return reached;
}

Vtl15CmtDateTime Vtl15CestTableReader::seekPrevious()
{
    if (!isAttached())
        return Vtl15CmtDateTime();
    reachFirstRow();
    const Vtl15CmtDateTime reached = master()->previous();
    if (!reached.isValid() || reached < m_range.begin())
        return Vtl15CmtDateTime();
    followersSeekExact(reached);
    return reached;
}

Vtl15CmtDateTime Vtl15CestTableReader::seekNext()
{
    if (!isAttached())
        return Vtl15CmtDateTime();
    reachFirstRow();
    const Vtl15CmtDateTime reached = master()->next();
    if (!reached.isValid() || reached > m_range.end())
        return Vtl15CmtDateTime();
    for (int i = 1; i < m_rowReaders.size(); ++i) {
        Vtl15IestRowReader* follower = m_rowReaders.at(i);
        // A follower of longer rows whose row reaches the master's time stays on it: its next
        // row begins after it, so the step onto that row would only step back.
        if (follower->rowsAreDisjoint() && follower->rowData()) {
            const Vtl15CmtDateTime held = follower->current();
            if (held.isValid() && !(held < reached))
                continue;
        }
        Vtl15CmtDateTime end = follower->next();
        if (!end.isValid()) {
            // Past the follower's last row: back onto it, and no row once the master's time
            // lies beyond it.
            end = follower->previous();
            if (!end.isValid())
                continue;
            if (reached > end) {
                follower->seekExact(reached);
                continue;
            }
        }
        // The follower's row covers (end - its duration, end].
        Vtl15CmtDateTime start = end - follower->currentSpan();
        start =
            start.nanoseconds() == ~quint64(0) ? start : Vtl15CmtDateTime(start.nanoseconds() + 1);
        if (end < start) {
            qWarning() << " rFrom:" << start << ">"
                       << " rTo:" << end;
            start = end;
        }
        if (reached < start || reached > end)
            follower->previous();
    }
    return reached;
}

qint64 Vtl15CestTableReader::currentIndex()
{
    if (!isAttached())
        return 0;
    reachFirstRow();
    return master()->currentIndex() - m_rowOffset;
}

int Vtl15CestTableReader::columnCount()
{
    return isAttached() ? m_columns.size() : 0;
}

Vtl15CmgValueTypeWithUnit Vtl15CestTableReader::columnValueType(int column)
{
    if (!isAttached() || column < 0 || column >= m_columns.size())
        return Vtl15CmgValueTypeWithUnit();
    return m_columns.at(column)->valueTypeWithUnit();
}

Vtl15IestRowReader* Vtl15CestTableReader::rowReaderOf(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return nullptr;
    const RowReference row = m_columns.at(column)->rowReference();
    Vtl15IestRowReader* found = nullptr;
    for (Vtl15IestRowReader* rowReader : m_rowReaders) {
        if (rowReader->rowDataReference() == row || rowReader->recordStartReference() == row)
            found = rowReader;
    }
    return found;
}

Vtl15CmtDateTimeSpan Vtl15CestTableReader::columnNominalSpan(int column)
{
    Vtl15IestRowReader* rowReader = isAttached() ? rowReaderOf(column) : nullptr;
    return rowReader ? rowReader->span() : Vtl15CmtDateTimeSpan();
}

Vtl15CmtDateTimeSpan Vtl15CestTableReader::columnRowDuration(int column)
{
    Vtl15IestRowReader* rowReader = isAttached() ? rowReaderOf(column) : nullptr;
    if (!rowReader)
        return Vtl15CmtDateTimeSpan();
    reachFirstRow();
    return rowReader->currentSpan();
}

Vtl15CmtDateTimeSpan Vtl15CestTableReader::rowDuration()
{
    if (!isAttached())
        return Vtl15CmtDateTimeSpan();
    reachFirstRow();
    return master()->currentSpan();
}

double Vtl15CestTableReader::value(int column)
{
    if (!isAttached() || column < 0 || column >= m_columns.size())
        return qQNaN();
    reachFirstRow();
    return m_columns.at(column)->valueOrNaN();
}

void Vtl15CestTableReader::rowValues(double* values, int count)
{
    const int known = isAttached() ? std::min(count, int(m_columns.size())) : 0;
    if (known > 0)
        reachFirstRow();
    Vtl15ImstAggregateColumnModel* const* columns = m_columns.constData();
    for (int c = 0; c < known; ++c)
        values[c] = columns[c]->valueOrNaN();
    for (int c = std::max(0, known); c < count; ++c)
        values[c] = qQNaN();
}

int Vtl15CestTableReader::readRows(Vtl15CmtDateTime& at, int count, quint64* times, double* values,
                                   int stride, int columns)
{
    if (!isAttached() || count < 1 || !at.isValid())
        return 0;
    reachFirstRow();
    // Every reader's row and record pointer is kept for each row, so that a column reads the
    // run from them afterwards in one call: a call per value cost more than the value itself.
    const int readers = m_rowReaders.size();
    m_runPointers.resize(size_t(readers) * 2 * size_t(count));
    const uchar** pointers = m_runPointers.data();
    const auto describe = [this, readers, pointers, count](int rows) {
        m_run.reset(rows);
        for (int r = 0; r < readers; ++r) {
            const Vtl15IestRowReader* reader = m_rowReaders.at(r);
            m_run.add(reader->rowDataReference(), pointers + size_t(2 * r) * size_t(count));
            m_run.add(reader->recordStartReference(), pointers + size_t(2 * r + 1) * size_t(count));
        }
    };
    describe(count);
    const int known = std::min(columns, int(m_columns.size()));
    m_rowByRow.clear();
    for (int c = 0; c < known; ++c) {
        if (!m_columns.at(c)->readsRun(m_run))
            m_rowByRow.push_back(c);
    }
    // The rows' bytes stay where they are until the run is read.
    for (Vtl15IestRowReader* reader : qAsConst(m_rowReaders))
        reader->keepRowBytes(true);
    // The columns read a run column by column, each row's bytes once per column: the bytes are
    // asked for as the rows are reached, so that they are in the cache by then.
    m_rowBytes.resize(size_t(readers));
    for (int r = 0; r < readers; ++r)
        m_rowBytes[size_t(r)] = m_rowReaders.at(r)->rowDataSize();
    // Without columns read row by row, the master steps through the rows of its record that
    // its followers' rows hold at once; the followers stay where they are meanwhile.
    const bool inRecordSteps = m_rowByRow.empty();
    m_stepRows.resize(size_t(count));
    int read = 0;
    while (read < count && at.isValid()) {
        times[read] = at.nanoseconds();
        for (int r = 0; r < readers; ++r) {
            const Vtl15IestRowReader* reader = m_rowReaders.at(r);
            const uchar* row = reader->rowData();
            pointers[size_t(2 * r) * size_t(count) + size_t(read)] = row;
            pointers[size_t(2 * r + 1) * size_t(count) + size_t(read)] = reader->recordStart();
            if (row)
                prefetchBytes(row, m_rowBytes[size_t(r)]);
        }
        for (const int c : m_rowByRow)
            values[qint64(c) * stride + read] = m_columns.at(c)->valueOrNaN();
        ++read;
        if (inRecordSteps && read < count) {
            const Vtl15CmtDateTime until = followersHoldUntil();
            const int stepped = until.isValid()
                ? master()->nextInRecord(until, count - read, times + read, m_stepRows.data())
                : 0;
            for (int j = 0; j < stepped; ++j) {
                const size_t row = size_t(read + j);
                pointers[row] = m_stepRows[size_t(j)];
                pointers[size_t(count) + row] = pointers[size_t(count) + row - 1];
                for (int r = 1; r < readers; ++r) {
                    pointers[size_t(2 * r) * size_t(count) + row] =
                        pointers[size_t(2 * r) * size_t(count) + row - 1];
                    pointers[size_t(2 * r + 1) * size_t(count) + row] =
                        pointers[size_t(2 * r + 1) * size_t(count) + row - 1];
                }
            }
            read += stepped;
        }
        at = seekNext();
    }
    describe(read);
    size_t next = 0;
    for (int c = 0; c < known; ++c) {
        if (next < m_rowByRow.size() && m_rowByRow[next] == c) {
            ++next;
            continue;
        }
        m_columns.at(c)->runValues(m_run, values + qint64(c) * stride);
    }
    for (Vtl15IestRowReader* reader : qAsConst(m_rowReaders))
        reader->keepRowBytes(false);
    for (int c = std::max(0, known); c < columns; ++c)
        std::fill_n(values + qint64(c) * stride, read, qQNaN());
    return read;
}

Vtl15CmtDateTime Vtl15CestTableReader::followersHoldUntil() const
{
    // seekNext() leaves such a follower where it stands while the master's time is not after
    // the follower's.
    Vtl15CmtDateTime until = m_range.end();
    for (int i = 1; i < m_rowReaders.size(); ++i) {
        const Vtl15IestRowReader* follower = m_rowReaders.at(i);
        if (!follower->rowsAreDisjoint() || !follower->rowData())
            return Vtl15CmtDateTime();
        const Vtl15CmtDateTime held = follower->current();
        if (!held.isValid())
            return Vtl15CmtDateTime();
        if (held < until)
            until = held;
    }
    return until;
}

Vtl15ImstAggregateColumnModel* Vtl15CestTableReader::column(int column)
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : nullptr;
}

Vtl15CmtDateTimeRange Vtl15CestTableReader::range()
{
    return m_range;
}

bool Vtl15CestTableReader::rowFlag()
{
    return !m_rowReaders.isEmpty() && m_rowReaders.first() && m_rowReaders.first()->rowFlag() != 0;
}

} // namespace Vtl15
