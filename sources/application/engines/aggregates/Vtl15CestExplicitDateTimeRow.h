#pragma once

#include "RecordWindow.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IestRowReader.h"

namespace Vtl15 {

// The rows of an A1 data entry with one row per record: the time of a row is its record's key in
// the time index beside the entry. The record size is the entry's size over the number of keys;
// records are read through windows of up to 10 MB. Created detached; one thread.
class Vtl15CestExplicitDateTimeRow final : public Vtl15IestRowReader
{
public:
    Vtl15CestExplicitDateTimeRow(IedDataStoragePtr index, IedDataStoragePtr data,
                                 Vtl15CmtDateTimeSpan nominalSpan, quint8 flag);
    ~Vtl15CestExplicitDateTimeRow() override;

    // The index bytes: 0 while closed.
    qint64 storedSize() const override;
    // Status_OperationError for an index that did not open, an empty index or data entry, a
    // record too short for its span field or for the required record size, or a second open.
    Status open() override;
    Status close() override;
    int rowDataSize() const override;
    void keepRowBytes(bool keeping) override;
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime t) override;
    // At 100 us resolution: t when a record lies there (it becomes current), else invalid and no
    // row data.
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekIndex(quint32 index) override;
    Vtl15CmtDateTime previous() override;
    Vtl15CmtDateTime next() override;
    // Moves on without pointing at the row's data.
    Vtl15CmtDateTime advance() override;
    qint64 currentIndex() const override;
    Vtl15CmtDateTime current() const override;
    // The distance to the previous row, or the nominal span for the first row and after a gap
    // (a distance not below 1.5 nominal spans).
    Vtl15CmtDateTimeSpan currentSpan() const override;
    qint64 countInRange(const Vtl15CmtDateTimeRange& range) const override;
    // From the time index alone: the row's bytes are not read.
    qint64 indexAtOrAfter(Vtl15CmtDateTime t) override;
    QString className() const override;
    // A row's span is at most the distance to the row before.
    bool rowsAreDisjoint() const override { return true; }

    quint64 recordSize() const { return m_recordSize; }

private:
    // Points at the record at the cursor for the time t reached there; stepped tells that the
    // cursor moved there by next() from the row before, whose time is then known.
    Vtl15CmtDateTime reached(Vtl15CmtDateTime t, bool stepped = false);

    IedDataStoragePtr m_index;
    IedDataStoragePtr m_data;
    // Positioning in const queries restores the cursor before it returns.
    mutable Vtl15CestBirchDateTimeReader m_keys;
    bool m_attached = false;
    quint64 m_recordSize = 0;
    RecordWindow m_window;
    // The time of the row at the cursor and, when known, of the row before: a walk asks for the
    // current span at every row, and looking the keys up again took longer than the row.
    Vtl15CmtDateTime m_at;
    Vtl15CmtDateTime m_before;
    bool m_beforeKnown = false;
};

} // namespace Vtl15
