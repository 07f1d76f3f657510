#pragma once

#include "Vtl15CpiRecordContainer.h"
#include "Vtl15CpiRegistrationRecord.h"

namespace Vtl15 {

// The list of the recordings of the connected analyzer that the import screens show, kept in
// ascending record number and refreshed by merge passes or by a clear-and-append collection.
class Vtl15CpiRegistrationsInfoContainer
    : public Vtl15CpiRecordContainer<Vtl15CpiRegistrationRecord>
{
    Q_OBJECT

public:
    explicit Vtl15CpiRegistrationsInfoContainer(QObject* parent = nullptr);
    // A new object under the same parent with the same records and cursor; no connections.
    Vtl15CpiRegistrationsInfoContainer(const Vtl15CpiRegistrationsInfoContainer& other);
    ~Vtl15CpiRegistrationsInfoContainer() override = default;

    // Copies the records and the cursor without a signal.
    Vtl15CpiRegistrationsInfoContainer& operator=(const Vtl15CpiRegistrationsInfoContainer& other);

    // merge() announces an insertion or removal by signalRegistrationsProgressStart(); endMerge() emits
    // signalRegistrationsProgressStop().

signals:
    void signalRegistrationsProgressStart();
    void signalRegistrationsProgressStop();

public slots:
    // Empties the list and puts the cursor at the start; signalRegistrationsProgressStart().
    void slotClearRegistrations();

protected:
    void progressStarted() override;
    void progressStopped() override;
};

} // namespace Vtl15
