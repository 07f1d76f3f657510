#pragma once

#include "RecordWindow.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IestRowReader.h"

namespace Vtl15 {

// The rows of an A1 data entry whose records each hold k equally spaced rows (the arrays of the
// half-period values): sub-row i of a record with duration D and key time T lies at
// T - (D - ceil(D (i + 1) / k)), so the last sub-row carries the key's time. rowData points at
// element i of the record (stride e bytes), recordStart at the record. Created detached; one
// thread.
class Vtl15CestLinearDateTimeRow final : public Vtl15IestRowReader
{
public:
    Vtl15CestLinearDateTimeRow(IedDataStoragePtr index, IedDataStoragePtr data, int rowsPerRecord,
                               int elementStride, Vtl15CmtDateTimeSpan nominalSpan, quint8 flag);
    ~Vtl15CestLinearDateTimeRow() override;

    qint64 storedSize() const override;
    // Status_OperationError for an index that did not open, an empty entry, k below 1, records
    // too short for their span field and k elements or for the required record size, or a
    // second open.
    Status open() override;
    Status close() override;
    int rowDataSize() const override;
    void keepRowBytes(bool keeping) override;
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime t) override;
    // The first sub-row strictly after t.
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekIndex(quint32 index) override;
    Vtl15CmtDateTime previous() override;
    Vtl15CmtDateTime next() override;
    Vtl15CmtDateTime advance() override;
    // k x record index + sub-index.
    qint64 currentIndex() const override;
    Vtl15CmtDateTime current() const override;
    Vtl15CmtDateTimeSpan currentSpan() const override;
    qint64 countInRange(const Vtl15CmtDateTimeRange& range) const override;
    QString className() const override;
    int nextInRecord(Vtl15CmtDateTime until, int count, quint64* times,
                     const uchar** rows) override;

    int rowsPerRecord() const { return m_rowsPerRecord; }
    quint64 recordSize() const { return m_recordSize; }

private:
    // The record at the key cursor (null with the warning when it cannot be read).
    const uchar* record() const;
    Vtl15CmtDateTime subRowTime(Vtl15CmtDateTime keyTime, int subIndex) const;
    // Points at the current sub-row and gives its time; invalid without a record.
    Vtl15CmtDateTime pointAt(Vtl15CmtDateTime keyTime, int subIndex);
    // The first sub-row of the record at the cursor whose time is not before (or after) t.
    Vtl15CmtDateTime firstSubRowFrom(Vtl15CmtDateTime keyTime, Vtl15CmtDateTime t, bool after);
    // Moves the key cursor to keyTime, then to its first sub-row not before (or after) t; without
    // a key there, an empty row and the invalid time.
    Vtl15CmtDateTime seekFromKey(Vtl15CmtDateTime keyTime, Vtl15CmtDateTime t, bool after);
    quint64 recordDurationNs() const;
    // The key time at the key cursor: the one kept, else from the index.
    Vtl15CmtDateTime keyTimeAtCursor() const;

    IedDataStoragePtr m_index;
    IedDataStoragePtr m_data;
    int m_rowsPerRecord = 1;
    int m_elementStride = 2;
    mutable Vtl15CestBirchDateTimeReader m_keys;
    bool m_attached = false;
    quint64 m_recordSize = 0;
    int m_subIndex = -1;
    // The key time of the record at the key cursor, kept as the cursor reaches it (invalid when
    // not known): the steps between the rows of one record need no look-up in the index.
    Vtl15CmtDateTime m_keyTime;
    // The duration of the record at m_durationPosition, read from its span field when a row of
    // it was reached (no position: ~0).
    quint64 m_durationPosition = ~quint64(0);
    quint64 m_durationNs = 0;
    mutable RecordWindow m_window;
};

} // namespace Vtl15
