#pragma once

#include "Vtl15CpiScreanRecord.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>

namespace Vtl15 {

// The list of the screenshots of the connected analyzer that the import screens show, kept in
// ascending record number and refreshed by merge passes or by a clear-and-append collection.
class Vtl15CpiScreanInfoContainer : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpiScreanInfoContainer(QObject* parent = nullptr);
    // A new object under the same parent with the same records and cursor; no connections.
    Vtl15CpiScreanInfoContainer(const Vtl15CpiScreanInfoContainer& other);
    ~Vtl15CpiScreanInfoContainer() override = default;

    // Copies the records and the cursor without a signal.
    Vtl15CpiScreanInfoContainer& operator=(const Vtl15CpiScreanInfoContainer& other);

    int count() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const QList<Vtl15CpiScreanRecord>& records() const { return m_records; }
    // The record at an index; an empty record for an index outside the list.
    Vtl15CpiScreanRecord at(int index) const;

    // Adds a record at the end of the list (a collection after a clear); signalDataChanged(). A
    // collection ends with endMerge(), which announces the complete list.
    void append(const Vtl15CpiScreanRecord& record);

    // Merge pass. beginMerge puts the cursor at the start. merge brings one record in at the
    // cursor (see mergeAtCursor): an insertion or removal is announced by
    // signalScreansProgressStart(), a replaced record by signalDataChanged(). endMerge cuts the
    // records after the cursor and emits signalScreansProgressStop().
    void beginMerge();
    void merge(const Vtl15CpiScreanRecord& record);
    void endMerge();
    int cursor() const { return m_cursor; }

signals:
    void signalScreansProgressStart();
    void signalScreansProgressStop();

public slots:
    // Empties the list and puts the cursor at the start; signalScreansProgressStart().
    void slotClearScreans();

private:
    QList<Vtl15CpiScreanRecord> m_records;
    int m_cursor = 0;
};

} // namespace Vtl15
