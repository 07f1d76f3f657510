#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

// A reader over the rows of a stored table, positioned by index or by date-time; each answer is
// the date-time of the row reached, the invalid date-time standing for no row. The span is the
// length the rows stand for, the flag a byte that tells the row files of one table apart. Used on
// one thread. Readers over stored records also point at the bytes of the current row (rowData)
// and of the record that holds it (recordStart); both are null while the reader stands on no row,
// and column models follow them through their addresses.
class Vtl15IestRowReader
{
public:
    Vtl15IestRowReader(Vtl15CmtDateTimeSpan span, quint8 rowFlag);
    virtual ~Vtl15IestRowReader();

    // Measure of the stored data; 0 while closed.
    virtual qint64 storedSize() const = 0;
    // Status_OperationError when the data cannot be opened (open) or the reader is not open
    // (close).
    virtual Status open() = 0;
    virtual Status close() = 0;
    virtual Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime t) = 0;
    virtual Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime t) = 0;
    virtual Vtl15CmtDateTime seekExact(Vtl15CmtDateTime t) = 0;
    virtual Vtl15CmtDateTime seekIndex(quint32 index) = 0;
    virtual Vtl15CmtDateTime previous() = 0;
    virtual Vtl15CmtDateTime next() = 0;
    // Steps on for sequential reading.
    virtual Vtl15CmtDateTime advance() = 0;
    virtual qint64 currentIndex() const = 0;
    virtual Vtl15CmtDateTime current() const = 0;
    virtual Vtl15CmtDateTimeSpan currentSpan() const = 0;
    // Rows whose time lies in the range, both ends included.
    virtual qint64 countInRange(const Vtl15CmtDateTimeRange& range) const = 0;
    // The index of the row seekAtOrAfter(t) would reach; -1 without one. Where the reader then
    // stands is not told: seek before reading a row. By default it moves onto the row, as
    // seekAtOrAfter(t) moves it; a reader over stored records finds the row in its time index,
    // reads none of its bytes and stays where it was.
    virtual qint64 indexAtOrAfter(Vtl15CmtDateTime t);
    virtual quint8 rowFlag() const;
    virtual QString className() const;
    // Whether each row begins after the time of the row before (its span never reaches back to
    // it), so that a time not after the current row's lies in no later row. False by default.
    virtual bool rowsAreDisjoint() const { return false; }
    // Steps on as next() steps, over at most count rows of the record in hand whose times are
    // not after until: each row's time (nanoseconds) into times and its row data into rows. Stops
    // before a row of another record, a later row or one without a valid time, where next()
    // takes over. Answers the rows stepped; 0 by default.
    virtual int nextInRecord(Vtl15CmtDateTime until, int count, quint64* times, const uchar** rows)
    {
        Q_UNUSED(until);
        Q_UNUSED(count);
        Q_UNUSED(times);
        Q_UNUSED(rows);
        return 0;
    }

    // Bytes of one row's data (without the record's span field); 0 where rows carry none.
    virtual int rowDataSize() const;
    // While kept, the bytes of every row reached stay valid until the keeping ends (a reader
    // over stored records keeps the windows it leaves), so that a run of rows is read after the
    // reader has moved over it. Nothing to keep by default.
    virtual void keepRowBytes(bool keeping);

    // The bytes the columns read from every stored record (span field included): a reader over
    // records refuses to open (Status_OperationError, "A1 records shorter than their columns")
    // when its records are shorter, so that no column reads past its record. 0 by default.
    void setRequiredRecordSize(quint64 bytes) { m_requiredRecordSize = bytes; }
    quint64 requiredRecordSize() const { return m_requiredRecordSize; }

    Vtl15CmtDateTimeSpan span() const { return m_span; }
    const uchar* rowData() const { return m_rowData; }
    const uchar* recordStart() const { return m_recordStart; }
    RowReference rowDataReference() const { return &m_rowData; }
    RowReference recordStartReference() const { return &m_recordStart; }

protected:
    // Whether records of recordSize bytes hold what the columns read; warns when they do not.
    bool holdsRequiredRecord(quint64 recordSize) const;
    void setRow(const uchar* rowData, const uchar* recordStart)
    {
        m_rowData = rowData;
        m_recordStart = recordStart;
    }
    void clearRow() { setRow(nullptr, nullptr); }

private:
    const uchar* m_rowData = nullptr;
    const uchar* m_recordStart = nullptr;
    Vtl15CmtDateTimeSpan m_span;
    quint8 m_rowFlag = 0;
    quint64 m_requiredRecordSize = 0;
};

} // namespace Vtl15
