#pragma once

#include "Vtl15CpiRegistrationRecord.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>

namespace Vtl15 {

// The list of the recordings of the connected analyzer that the import screens show, kept in
// ascending record number and refreshed by merge passes or by a clear-and-append collection.
class Vtl15CpiRegistrationsInfoContainer : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpiRegistrationsInfoContainer(QObject* parent = nullptr);
    // A new object under the same parent with the same records and cursor; no connections.
    Vtl15CpiRegistrationsInfoContainer(const Vtl15CpiRegistrationsInfoContainer& other);
    ~Vtl15CpiRegistrationsInfoContainer() override = default;

    // Copies the records and the cursor without a signal.
    Vtl15CpiRegistrationsInfoContainer& operator=(const Vtl15CpiRegistrationsInfoContainer& other);

    int count() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const QList<Vtl15CpiRegistrationRecord>& records() const { return m_records; }
    // The record at an index; an empty record for an index outside the list.
    Vtl15CpiRegistrationRecord at(int index) const;

    // Adds a record at the end of the list (a collection after a clear); signalDataChanged(). A
    // collection ends with endMerge(), which announces the complete list.
    void append(const Vtl15CpiRegistrationRecord& record);

    // Merge pass. beginMerge puts the cursor at the start. merge brings one record in at the
    // cursor (see mergeAtCursor): an insertion or removal is announced by
    // signalRegistrationsProgressStart(), a replaced record by signalDataChanged(). endMerge
    // cuts the records after the cursor and emits signalRegistrationsProgressStop().
    void beginMerge();
    void merge(const Vtl15CpiRegistrationRecord& record);
    void endMerge();
    int cursor() const { return m_cursor; }

signals:
    void signalRegistrationsProgressStart();
    void signalRegistrationsProgressStop();

public slots:
    // Empties the list and puts the cursor at the start; signalRegistrationsProgressStart().
    void slotClearRegistrations();

private:
    QList<Vtl15CpiRegistrationRecord> m_records;
    int m_cursor = 0;
};

} // namespace Vtl15
