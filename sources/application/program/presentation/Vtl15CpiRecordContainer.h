#pragma once

#include "RecordMerge.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>

namespace Vtl15 {

// A list of records of the connected analyzer that the import screens show, kept in ascending
// record number and refreshed by merge passes or by a clear-and-append collection. Record has
// recordNumber(), equality and a default value. The derived container names its own progress
// signals and emits them from progressStarted() and progressStopped().
template <typename Record>
class Vtl15CpiRecordContainer : public Vtl15Ipg
{
public:
    explicit Vtl15CpiRecordContainer(QObject* parent = nullptr)
        : Vtl15Ipg(parent)
    {
    }
    // A new object under the same parent with the same records and cursor; no connections.
    Vtl15CpiRecordContainer(const Vtl15CpiRecordContainer& other)
        : Vtl15Ipg(other)
        , m_records(other.m_records)
        , m_cursor(other.m_cursor)
    {
    }
    ~Vtl15CpiRecordContainer() override = default;

    int count() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const QList<Record>& records() const { return m_records; }
    // The record at an index; an empty record for an index outside the list.
    Record at(int index) const
    {
        if (index < 0 || index >= m_records.size())
            return Record();
        return m_records.at(index);
    }

    // Adds a record at the end of the list (a collection after a clear); signalDataChanged(). A
    // collection ends with endMerge(), which announces the complete list.
    void append(const Record& record)
    {
        m_records.append(record);
        m_cursor = m_records.size();
        emit signalDataChanged();
    }

    // Merge pass. beginMerge puts the cursor at the start. merge brings one record in at the
    // cursor (see mergeAtCursor): an insertion or removal is announced by progressStarted(), a
    // replaced record by signalDataChanged(). endMerge cuts the records after the cursor and
    // announces progressStopped().
    void beginMerge() { m_cursor = 0; }
    void merge(const Record& record)
    {
        switch (mergeAtCursor(m_records, m_cursor, record)) {
        case MergeResult::Structural: progressStarted(); break;
        case MergeResult::Replaced: emit signalDataChanged(); break;
        case MergeResult::Unchanged: break;
        }
    }
    void endMerge()
    {
        cutAfterCursor(m_records, m_cursor);
        m_cursor = m_records.size();
        progressStopped();
    }
    int cursor() const { return m_cursor; }

protected:
    // Copies the records and the cursor without a signal.
    void assignRecordsFrom(const Vtl15CpiRecordContainer& other)
    {
        m_records = other.m_records;
        m_cursor = other.m_cursor;
    }

    // Empties the list and puts the cursor at the start; progressStarted().
    void clearRecords()
    {
        m_records.clear();
        m_cursor = 0;
        progressStarted();
    }

    // Emit the derived container's progress start and stop signals.
    virtual void progressStarted() = 0;
    virtual void progressStopped() = 0;

private:
    QList<Record> m_records;
    int m_cursor = 0;
};

} // namespace Vtl15
